/*
 * Builds the performance page, a single frame rate item for use elsewhere, and the tree used for
 * simulated load. The page is one scrolling list of cards: figures, switches, frame pacing and
 * budgets. Most tools are components on their own row, so the page's view itself gets nothing to
 * hold. The one link between cards is made at the end, when the budgets view receives the frame
 * counter and the scripts switch.
 */
#include "debug_tools/performance/FramePacing.h"
#include "debug_tools/performance/PerformanceBudgetDebugView.h"
#include "debug_tools/performance/PerformanceDebugView.h"
#include "debug_tools/performance/PerformanceStatsView.h"
#include "debug_tools/performance/ScreenTools.h"
#include "engine/render/Renderer.h"
#include "scenes/debug/DebugKit.h"
#include "scenes/world/art/SceneryMeshes.h"

namespace Tarquen::DebugScreens {

namespace {

constexpr float ButtonWidth = 90;
constexpr float ListWidth = 270;

// Makes a row with a caption, an input and a button for any view that has the fields curr, input
// and set. Those names are the whole contract, checked when the template is instantiated.
template <class View>
void BuildNumberView(SceneObject& parent, const std::string& name) {
    const auto view = Captioned(parent, name).With<View>();
    // The caption doubles as the display of the current value; there is no separate label for it.
    // It has to be taken before the input and the button add labels of their own.
    view->curr = LabelOf(view);
    view->input = Kit::Input(view, "Value").Size(110, 44);
    view->set = Command(view, "Set").Width(ButtonWidth);
}

// For tools that choose one of several targets in a dropdown and switch that one on or off. The
// status line spans the full width above the controls.
template <class Switch>
void BuildLayerSwitch(SceneObject& parent, std::string name) {
    const auto tool = Column(parent, std::move(name), {.spacing = 2}).With<Switch>();
    tool->status = Note(tool, "Status");
    const auto row = Row(tool, "Row");
    tool->selector = Kit::Dropdown(row, "Selector").Wide();
    tool->selectedOn = Kit::Toggle(row, "On", "On").Width(ButtonWidth);
}

// For tools that switch everything of a kind at once. Two buttons are used instead of a toggle, so
// either command can be given again whatever the present state. The node is returned for callers
// that need to link to the tool.
template <class Switch>
Node<Switch> BuildOnOffSwitch(SceneObject& parent, const std::string& caption) {
    const auto tool = Captioned(parent, caption).With<Switch>();
    tool->disableButton = Command(tool, "Disable").Width(130);
    tool->enableButton = Command(tool, "Enable", {}, Palette::Go.deep).Width(130);
    return tool;
}

Node<ShowFPS> BuildFigures(SceneObject& list) {
    const auto card = Card(list, "Figures");
    const auto counter = Even(card).With<ShowFPS>();
    counter->fpsToggle = Kit::Toggle(counter, "ShowFPS", "Frame counter");
    // Ticked from the start, to agree with the label below, which is created visible.
    counter->fpsToggle->SetIsOn(true);
    const auto rate = Label(counter, "FPS", "", {.size = 26, .alignment = Anchor::Right, .bold = true});
    counter->text._text = rate;
    // Only the label is what gets hidden, not the row, so the toggle stays within reach to bring
    // the counter back.
    counter->showFPSParent = rate;

    const auto statistics = Note(card, "Statistics");
    // The component is placed on the very label it writes to.
    statistics.With<PerformanceStatsView>()->text._text = statistics;
    return counter;
}

void BuildPacing(SceneObject& list) {
    Title(list, "Frames");
    const auto card = Card(list, "Frames");
    // The name given here is both the name of the row and its first caption.
    BuildNumberView<DebugSleepsView>(card, "Sleep");
    BuildNumberView<TargetFrameRateView>(card, "FrameRate");

    const auto vSync = Captioned(card, "Vertical sync").With<VSyncView>();
    // These tools have a dropdown or a label in place of the number input, so they are put
    // together by hand. The common width keeps their controls in one column.
    vSync->view = Kit::Dropdown(vSync, "VSync").Width(ListWidth);
    const auto smaller = Captioned(card, "Resolution").With<ResolutonView>();
    smaller->view = Kit::Dropdown(smaller, "Resolutions").Width(ListWidth);
    const auto modes = Captioned(card, "Screen mode").With<ResolutionsDropdown>();
    modes->dropdown = Kit::Dropdown(modes, "Modes").Width(ListWidth);
    const auto size = Captioned(card, "Screen size").With<DebugShowResolution>();
    size->text = Note(size, "Size").Width(ListWidth);
}

Node<PerformanceBudgetDebugView> BuildBudgets(SceneObject& list) {
    using View = PerformanceBudgetDebugView;
    Title(list, "Budgets");
    const auto view = Card(list, "Budgets").With<View>();
    view->stateLabel = Note(view, "State");

    const auto count = Even(view);
    // The hint lists the names that can be entered. The first one has to match the prefabName that
    // BuildSimulatedTree sets.
    view->prefabNameInput = Kit::Input(count, "PrefabName", "Tree or CPU");
    view->prefabSimulatedCountInput = Kit::Input(count, "SimulatedCount", "Count");
    Command(count, "Simulate", {{*view, &View::OnApplySimulatedCountPressed}});

    const auto distance = Even(view);
    view->prefabSimulatedDistanceInput = Kit::Input(distance, "Distance", "Distance");
    Command(distance, "Set distance", {{*view, &View::OnApplySimulatedPrefabsDist}});
    Command(distance, "Fill budgets", {{*view, &View::OnSimulateAllBudgetPrefabs}});
    return view;
}

// The view is left unnamed because the tools below hold their own references.
void BuildPerformanceTab(SceneObject& body, PerformanceDebugView&) {
    const auto list = ScrollList(body, "Tools", {.spacing = 4, .alignment = Anchor::Top});
    const auto counter = BuildFigures(list);

    Title(list, "Switches");
    const auto switches = Card(list, "Switches");
    BuildLayerSwitch<DebugCamerasPerformance>(switches, "Cameras");
    BuildLayerSwitch<DebugCanvasPerformance>(switches, "Canvases");
    BuildOnOffSwitch<DebugControllersPerformance>(switches, "Controllers");
    // This switch is kept, unlike the one for controllers, because the budgets view needs it
    // further down.
    const auto scripts = BuildOnOffSwitch<DebugBehavioursPerformance>(switches, "Scripts");

    BuildPacing(list);
    const auto budgets = BuildBudgets(list);
    // The links can only be made once both ends exist, and the budgets card comes last in the
    // list.
    budgets->fps = counter;
    budgets->scripts = scripts;
}

// The same row as on the performance page, offered as an item that can stand on another tab.
void BuildFrameRateItem(SceneObject& body, TargetFrameRateDebugView&) {
    BuildNumberView<TargetFrameRateView>(body, "FrameRate");
}

/// What the simulation fills the view with.
void BuildSimulatedTree(SceneObject& root) {
    root.AddComponent<PerformancePrefab>().prefabName = "Tree";
    auto& renderer = root.AddComponent<MeshRenderer>();
    // Mesh and material are set in code, so the tree depends on no asset. The material is made
    // anew on each call and is not shared with the scenery.
    renderer.mesh = SceneryArt::RoundTree();
    renderer.sharedMaterial = std::make_shared<Material>(Material{.color = WorldColors::Go});
}

} // namespace

void RegisterPerformanceTab() {
    RegisterItem(BuildPerformanceTab);
    RegisterItem(BuildFrameRateItem);
    // Registered directly, since this is no panel item: it has no view class to take a name from,
    // and RegisterItem would turn its root into a layout column.
    Templates::Register("SimulatedTree", BuildSimulatedTree);
}

} // namespace Tarquen::DebugScreens
