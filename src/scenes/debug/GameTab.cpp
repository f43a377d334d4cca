/*
 * Builds the page for what is particular to this game: theme, camera, background colour and player
 * highlight, one card for each. Where several controls do the same job, they either pass a number
 * to a shared handler or are stored in a list whose order identifies them.
 */
#include "game/TarquenDebugPanelTab.h"
#include "scenes/debug/DebugKit.h"

namespace Tarquen::DebugScreens {

namespace {

using Tab = TarquenDebugPanelTab;

void BuildGameTab(SceneObject& body, Tab& tab) {
    const auto theme = Card(body, "Theme");
    Note(theme, "Caption", "Theme set");
    const auto sets = Even(theme);
    for (const char* name : {"Dusk", "Day", "Night"}) {
        const auto button = Command(sets, name);
        LabelOf(button).color = Palette::Ink;
        // The position in this list is all that links a button to its theme set: Dusk is 0, Day 1
        // and Night 2.
        tab.skinSetButtons.push_back(button);
    }

    const auto camera = Captioned(Card(body, "Camera"), "Follow camera");
    // The number is a step and not an index: -1 goes back by one and 1 goes forward, both through
    // the same handler.
    Command(camera, "Previous", {{tab, &Tab::ChangeCameraIndex, -1}}).Width(110);
    tab.cameraIndex = Label(camera, "CameraIndex", "0", {.bold = true}).Width(40);
    Command(camera, "Next", {{tab, &Tab::ChangeCameraIndex, 1}}).Width(110);

    const auto background = Card(body, "Background");
    Note(background, "Caption", "Background colour");
    const auto swatches = Even(background);
    for (const std::uint32_t rgb : {0x4FB4FF, 0xFFB38A, 0x00FF00, 0x0047FF, 0xFFFFFF, 0x000000}) {
        // Read before the swatch is added, so it equals the position the swatch is about to take:
        // 0 for the first colour, 5 for the last. Moving the push_back above this line would shift
        // every index by one.
        const int index = static_cast<int>(tab.bgColors.size());
        const auto swatch =
            Panel(swatches, fmt::format("Background{0}", index), Color::Hex(rgb), 10).Height(44);
        // The swatch is a plain panel, and this component is what makes it respond to a press.
        swatch.With<Engine::Button>()->actions = {{tab, &Tab::SetBackgroundColor, index}};
        tab.bgColors.push_back(swatch);
    }

    const auto highlight = Card(body, "Highlight");
    Note(highlight, "Caption", "Player highlight");
    const auto first = Even(highlight);
    tab.highlightAll = Kit::Toggle(first, "All", "All");
    tab.highlightParticles = Kit::Toggle(first, "Particles", "Particles");
    const auto second = Even(highlight);
    tab.highlightText = Kit::Toggle(second, "Text", "Text");
    tab.highlightUnderAura = Kit::Toggle(second, "UnderAura", "Aura under it");
}

} // namespace

void RegisterGameTab() {
    RegisterItem(BuildGameTab);
}

} // namespace Tarquen::DebugScreens
