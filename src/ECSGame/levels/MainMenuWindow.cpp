/*
 * Switches between menu and play: showing the menu puts the controller into its menu state, and
 * pressing play hides the window and starts the level.
 */
#include "ECSGame/levels/MainMenuWindow.h"

#include "ECSGame/levels/LevelBasedView.h"
#include "ECSGame/levels/WinnableLocationsController.h"
#include "ECSGame/locations/LocationsView.h"
#include "ECSGame/skins/views/SkinsWindow.h"
#include "engine/ui/events/EventTrigger.h"
#include "ui/windows/Windows.h"

namespace VantorelTools {

void MainMenuWindow::Show() {
    Controller::Require<WinnableLocationsController>().GoToMenu();
    Window::Show<MainMenuWindow>();
    // Comes after the opening, because ShowLevelName leaves the label alone unless the menu is
    // shown.
    ShowLevelName();
}

void MainMenuWindow::ShowLevelName() {
    const Ref<MainMenuWindow> menu = Windows::Get<MainMenuWindow>({}, true);
    if (menu && menu->shown())
        LevelBasedView::SetLevelText(LocationsView::instance()->LocationName().value_or(""));
}

void MainMenuWindow::Awake() {
    if (playOnButtonDown) {
        // A button's click is raised on release, so reacting to the touch itself takes a separate
        // trigger on the same object.
        auto& trigger = _buttonPlay->object().AddComponent<EventTrigger>();
        trigger.onPointerDown().Subscribe(*this, [this](const PointerEvent&) { OnPlayPressed(); });
    } else {
        _buttonPlay->onClick().Subscribe(*this, &MainMenuWindow::OnPlayPressed);
    }
    if (_buttonCustomization)
        _buttonCustomization->onClick().Subscribe(*this, [] { SkinsWindow::Show(); });
}

void MainMenuWindow::OnPlayPressed() {
    SetShown(false);
    // Play acts only in the menu state, so a second press starts nothing more.
    Controller::Require<WinnableLocationsController>().Play();
}

} // namespace VantorelTools
