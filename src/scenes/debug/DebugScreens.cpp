/*
 * Assembles the debug tools: the templates of the panel's items, and the overlay canvas with the
 * play-pause button, the panel and its keypad. The panel's component lives on the canvas, while
 * the menu it shows is a hidden child, so the component is there even when nothing is visible. The
 * builders only create objects and fill the component's fields. The items themselves are not
 * created here; they are registered by class name for the panel to look up.
 */
#include "scenes/debug/DebugScreens.h"

#include "core/build/BuildMode.h"
#include "debug_tools/items/PlayPauseView.h"
#include "debug_tools/panel/DebugPanel.h"
#include "debug_tools/panel/LanscapeDebugPanelView.h"
#include "scenes/debug/DebugKit.h"

namespace Tarquen::DebugScreens {

namespace {

// A page has two places for content, a scrolling list for several items and a plain group for a
// single one that takes the whole page.
Node<DebugPanelTabView> PagePrefab() {
    const auto page = Prefab("Page").With<DebugPanelTabView>();
    const auto items = ScrollList(page, "Items", {.spacing = 4, .alignment = Anchor::Top});
    page->multipleItemsParentTransform = items;
    // The list's node is where the items go, inside the scroll view. Its parent is kept as well,
    // so that more than the content alone can be hidden.
    page->multipleItemsParentSceneObject = items.object().parent();
    page->singleItemParent = Group(page, "Whole");

    // The headers' template has a root of its own, apart from the page, so a copy of the page does
    // not bring a stray header along.
    const auto header = Title(Prefab("Headers"), "");
    page->headerPrefab = header.With<DebugPanelItemHeader>();
    page->headerPrefab->header = header;
    return page;
}

Node<PasswordView> BuildKeypad(SceneObject& parent) {
    const auto keypad = Panel(parent, "Keypad", Palette::Night).With<PasswordView>().Hidden();
    Heading(keypad, "Title", "Access code", 40).Size(400, 60).At(Anchor::Center, {0, 260});
    // The size follows from the cells: three columns of 104 with two gaps of 14 make 340, and four
    // rows of 92 with three gaps make 410. Change them together.
    const auto keys = Grid(keypad, "Keys", 3, {104, 92}, 14).Size(340, 410).At(Anchor::Center, {0, -10});
    // Zero comes last, as on a telephone.
    for (const int digit : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        // Nine keys fill three rows, so the next cell is the left one of the fourth. An empty
        // group takes it and moves the zero to the middle column.
        if (digit == 0)
            Group(keys, "Gap");
        const std::string label = std::to_string(digit);
        const auto key =
            Kit::Button(keys, label, {.label = label, .swatch = Palette::Slate, .size = {104, 92}});
        // The digit is stored with the call, which lets all ten keys share one handler.
        key->actions = {{*keypad, &PasswordView::OnDigitPressed, digit}};
    }
    return keypad;
}

void BuildPanel(SceneObject& canvas, DebugPanel& panel) {
    const auto menu = Panel(canvas, "DebugMenu", Palette::Night).Hidden();
    // Everything in the menu hangs from this frame, which keeps it within the safe area, while the
    // menu's background still covers the full canvas.
    const auto frame = Group(menu, "Frame").With<SafeRect>();
    frame.With<LanscapeDebugPanelView>()->safeRect = frame;
    panel.debugMenuParent = menu;

    // The tabs and the close button keep to the bottom, away from the corner that toggles the panel.
    const auto column = Column(frame, "Column", {.spacing = 10, .padding = Margins::All(12)});
    Heading(column, "Title", "Debug panel", 30).Height(44);
    panel.tabsParent = Group(column, "Pages").Tall();
    panel.tabView = TabRows(column, "Tabs");
    // No action is given here; the panel gets the button through its field. The back key is tied
    // to the same button, so both ways of closing take one path.
    panel.closeButton = PressedByBackKey(Command(column, "Close", {}, Palette::Pink.deep));
    panel.tabButtonPrefab = TabButtonPrefab(Palette::Violet);
    panel.tabPrefab = PagePrefab();
    // Built after the column and under the same frame, so it is the later sibling and lies over
    // the pages and tabs.
    panel.passwordView = BuildKeypad(frame);
}

void BuildPlayPause(SceneObject& canvas) {
    const auto view = Group(canvas, "PlayPause").With<SafeRect>().With<PlayPauseView>();
    // Narrow enough to stay in the margin beside the windows' cards.
    const auto overlay = Group(view, "Overlay").Size(32, 32).At({0, 0.67f}, {20, 0});
    // The action is a member of the view, and the view is captured by reference, so the helper
    // must not be kept beyond this function.
    const auto button = [&](const char* name, const char* icon, void (PlayPauseView::*action)()) {
        const auto control = Panel(overlay, name, Palette::Ink.WithAlpha(0.45f), 12).With<Engine::Button>();
        control->actions = {{*view, action}};
        Icon(control, "Icon", icon, 16);
        return control;
    };
    view->parent = overlay;
    // Only one of the two buttons starts visible: the game begins running, so it is Pause.
    view->playParent = button("Resume", "icon-play", &PlayPauseView::OnPlayPressed).Hidden();
    view->pauseParent = button("Pause", "icon-pause", &PlayPauseView::OnPausePressed);
}

} // namespace

void RegisterTemplates() {
    RegisterGameTab();
    RegisterShellItems();
    RegisterCommonItems();
    RegisterConfigTab();
    RegisterLogsTab();
    RegisterPerformanceTab();
    RegisterChromaKeyTab();
    RegisterAdsTab();
}

void BuildDebugTools() {
    const auto canvas = Overlay(SceneObject::Create("Debug"), Depth::DebugPanel);
    canvas->turnsWithScreen = true;
    // A released game has no play-pause button to show why it has stopped.
    if (!BuildMode::release())
        canvas.With<DebugStopTime>();
    BuildPlayPause(canvas);
    // The component is added first and then filled, because the builder writes into its fields.
    BuildPanel(canvas, *canvas.With<DebugPanel>());
}

} // namespace Tarquen::DebugScreens
