/*
 * Builds the main menu: a title with a line of instructions, a pulsing play button and two smaller
 * buttons near the bottom. The text of the title's ribbon is returned, so that the caller can
 * connect it to the view that writes the level into it.
 */
#include "game/windows/TarquenWindows.h"
#include "scenes/screens/Screens.h"
#include "services/Settings/SettingsWindow.h"

namespace Tarquen::Screens {

using namespace Kit::Anchor;

namespace {

Text& BuildTitle(SceneObject& stage) {
    // A point without size. The ribbon and the strip 88 below its centre are both placed from it,
    // so they spring out together around that point.
    const auto title = Kit::Group(stage, "Title").Size(0, 0).AtPercent(50, 16);
    Kit::PopsIn(title);

    const auto strip = Kit::Rounded(title, "HowToPlay", Palette::Ink.WithAlpha(0.92f), 20)
                           .Size(456, 40)
                           .At(Center, {0, -88});
    // The strip is 456 wide and the margins take 14 at each end, so the line has to shrink into
    // 428.
    const Kit::LabelLook look{.size = 21, .bold = true, .shrinks = true};
    Kit::Label(strip, "Line", "Swim the water, run the road, jump the walls!", look).Inset({14, 0, 14, 0});

    const auto name = Kit::Ribbon(title, "LevelName", 440, 68);
    name->bottomColor = Palette::Gold.light;
    return *name;
}

} // namespace

Text& BuildMenu(SceneObject& windows) {
    const auto menu = NewWindow<TarquenMainMenuWindow>(windows, "Menu");
    const auto stage = Stage(menu);

    // The pulse scales this group rather than the button, whose own scale stays free for other
    // movements. At 1.04 the width of 330 swells to about 343, once in 1.4 seconds.
    const auto heartbeat = Kit::Group(stage, "PlayPulse").Size(0, 0).AtPercent(50, 75);
    Kit::Pulses(heartbeat, 1.04f, 1.4f);
    menu->_buttonPlay =
        Kit::Button(heartbeat, "Play", {.label = "PLAY", .icon = "icon-play", .size = {330, 116}});

    const Vector2 size{200, 72};
    menu->_buttonCustomization =
        Kit::Button(stage, "Skins", {"Skins", "icon-skins", Palette::Violet, size}).AtPercent(30, 90);
    const auto settings =
        Kit::Button(stage, "Settings", {"Settings", "icon-settings", Palette::Blue, size}).AtPercent(70, 90);
    // Opening the settings is the business of a component on the button itself, so the menu window
    // gets no reference to this button, unlike the other two.
    settings.With<OpenSettings>()->button = settings;
    return BuildTitle(stage);
}

} // namespace Tarquen::Screens
