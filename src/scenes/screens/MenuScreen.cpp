#include "game/windows/TarquenWindows.h"
#include "scenes/screens/Screens.h"

namespace Tarquen::Screens {

using namespace Kit::Anchor;

namespace {

Text& BuildTitle(SceneObject& stage) {
    const auto title = Kit::Group(stage, "Title").Size(460, 100).AtPercent(50, 14.5f);
    Kit::PopsIn(title);
    const auto name = Kit::Heading(title, "LevelName", "", 88);
    name->bottomColor = Palette::Gold.light;

    const auto strip = Kit::Rounded(title, "HowToPlay", Palette::Ink.WithAlpha(0.72f), 20)
                           .Size(452, 40)
                           .At(Bottom, {0, -22});
    Kit::Label(strip, "Line", "Swim the water, run the road, jump the walls!",
               {.size = 21, .bold = true, .shrinks = true})
        .Inset({14, 0, 14, 0});
    return *name;
}

} // namespace

Text& BuildMenu(SceneObject& windows) {
    const auto menu = NewWindow<TarquenMainMenuWindow>(windows, "Menu");
    const auto stage = Stage(menu);

    const auto heartbeat = Kit::Group(stage, "PlayPulse").Size(0, 0).AtPercent(50, 75);
    Kit::Pulses(heartbeat, 1.04f, 1.4f);
    menu->_buttonPlay =
        Kit::Button(heartbeat, "Play", {.label = "PLAY", .icon = "icon-play", .size = {330, 116}});

    const Vector2 size{200, 72};
    menu->_buttonCustomization =
        Kit::Button(stage, "Skins", {"Skins", "icon-skins", Palette::Violet, size}).AtPercent(30, 90);
    Kit::Button(stage, "Settings", {"Settings", "icon-settings", Palette::Blue, size}).AtPercent(70, 90);
    return BuildTitle(stage);
}

} // namespace Tarquen::Screens
