/*
 * Builds the page that switches parts of the scene on and off, either object by object in a
 * browser or by whole groups. Both halves work from a row template: the builder makes the
 * template, stores it in the component that owns the list, and leaves the list itself empty. The
 * rows carry their own view components, whose fields are filled here.
 */
#include "debug_tools/chroma_key/ObjectGroups.h"
#include "debug_tools/chroma_key/SceneDisablingView.h"
#include "scenes/debug/DebugKit.h"

namespace Tarquen::DebugScreens {

namespace {

Node<TransformView> ObjectRowPrefab() {
    const auto row = AsRow(Prefab("Object")).With<TransformView>();
    const auto checkbox = Kit::Toggle(row, "Enabled", "").Wide();
    row->enabledCheckbox = checkbox;
    // The name is the checkbox's own label, so the checkbox is created without text and the row
    // needs no second label.
    row->nameLabel = LabelOf(checkbox);
    row->childCountLabel = Note(row, "ChildCount");
    // The field holds the button itself, so hiding it for an object without children leaves the
    // rest of the row in place.
    row->toChildrenParent =
        Command(row, "Open", {{*row, &TransformView::OnToChildrenPressed}}).Width(90).Height(38);
    return row;
}

Node<SceneDisablingView> BuildBrowser(SceneObject& body) {
    const auto browser = Card(body, "Browser").Tall().With<SceneDisablingView>();
    const auto header = Row(browser, "Header").MinHeight(44);
    Note(header, "Caption", "Depth");
    browser->depthLabel = Note(header, "Depth");
    browser->pathLabel =
        Label(header, "Path", "", {.size = 18, .alignment = Anchor::Left, .bold = true}).Wide();
    browser->backParent =
        Command(header, "Up", {{*browser, &SceneDisablingView::OnToParentPressed}}).Width(90);
    browser->viewsParent = ScrollList(browser, "Objects", {.spacing = 2, .alignment = Anchor::Top});
    browser->transformPrefab = ObjectRowPrefab();
    return browser;
}

Node<DebugDisablerToggleView> GroupRowPrefab() {
    const auto row = AsRow(Prefab("Group")).With<DebugDisablerToggleView>();
    const auto toggle = Kit::Toggle(row, "Enabled", "").Wide();
    // A group's row starts ticked, as its objects are taken to be enabled until someone unticks
    // it.
    toggle->SetIsOn(true);
    row->toggle = toggle;
    row->nameLabel = LabelOf(toggle);
    row->countLabel = Note(row, "Counts");
    return row;
}

void BuildChromaKeyTab(SceneObject& body, ChromaKeyDebugView& tab) {
    Title(body, "Scene");
    tab.sceneDisabling = BuildBrowser(body);

    Title(body, "Groups");
    const auto column = Card(body, "Groups");
    const auto groups = column.With<DebugSceneObjectsDisabling>();
    // The card plays two parts: it carries the component and is also the layout given to it for
    // the rows.
    groups->layout = column;
    groups->prefab = GroupRowPrefab();
}

} // namespace

void RegisterChromaKeyTab() {
    RegisterItem(BuildChromaKeyTab);
}

} // namespace Tarquen::DebugScreens
