/*
 * Fills the window that tells what is new: a title, a scrolling page of text and one button. Title
 * and text are left empty and handed to the window component.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/migration/NewVersionWindow.h"
#include "scenes/dialogs/Dialogs.h"

namespace Tarquen::Dialogs {

using namespace Kit;

void BuildWhatsNewWindow(SceneObject& root) {
    const auto window = Interruption<NewVersionWindow>(root);
    const DialogFrame dialog = Dialog(window, "");
    window->title = dialog.title;

    // The fixed height keeps the card from growing with the text; what does not fit is scrolled.
    const auto page = Rounded(dialog.body, "Page", Palette::Well, 22).Height(260);
    const auto list = ScrollList(page, "Scroll", {.padding = Margins::All(20), .alignment = Anchor::Top});
    window->whatsNew = Label(list, "WhatsNew", "", {.size = 24, .alignment = Anchor::TopLeft});

    // There is no cross on this card, so this button also serves the back key.
    PressedByBackKey(Kit::Button(Row(dialog.body, "Buttons"), "Close", {.label = "Great!"}))
        ->actions.emplace_back(*window, &Window::OnClosePressed);
}

} // namespace Tarquen::Dialogs
