/*
 * Builds the page that edits the game's configurations, together with the row templates it needs.
 * The templates nest: the tab holds a page template, the page holds a set of row templates, and
 * that set has one row for each kind of value plus a plain label. Nothing is listed here, because
 * pages and rows depend on the configurations. The buttons for the balance text work on a
 * component of their own and not on the tab.
 */
#include "core/balance/ConfigExportImport.h"
#include "debug_tools/config/ConfigDebugView.h"
#include "scenes/debug/DebugKit.h"

namespace Tarquen::DebugScreens {

namespace {

template <class Editor>
Node<Editor> EditorRow(SceneObject& templates) {
    const auto row = Captioned(templates, "").With<Editor>();
    // The caption is still the only label in the row, so it is the one found. Controls with labels
    // of their own have to be added after this line.
    row->title = LabelOf(row);
    return row;
}

// Serves the int, float and double editors, which differ only in the component; the input looks
// the same for all three.
template <class Editor>
Node<Editor> NumberRow(SceneObject& templates) {
    const auto row = EditorRow<Editor>(templates);
    row->input = Kit::Input(row, "Value").Size(150, 40);
    return row;
}

Node<ConfigEditorPrefabs> RowPrefabs() {
    const auto prefabs = Prefab("Config rows").With<ConfigEditorPrefabs>();
    prefabs->intPrefab = NumberRow<DebugPanelIntEditor>(prefabs);
    prefabs->floatPrefab = NumberRow<DebugPanelFloatEditor>(prefabs);
    prefabs->doublePrefab = NumberRow<DebugPanelDoubleEditor>(prefabs);

    prefabs->boolPrefab = EditorRow<DebugPanelBoolEditor>(prefabs);
    // The toggle is parented to the row's object, so the row has to exist and be stored before
    // this line.
    prefabs->boolPrefab->toggle = Kit::Toggle(prefabs->boolPrefab->object(), "Value", "").Width(150);

    const auto label = Note(prefabs, "Label").Height(26);
    prefabs->labelPrefab = label.With<DebugPanelParamEditorLabel>();
    // The label is both the object that carries the component and the title the component points
    // to, so this row has no container.
    prefabs->labelPrefab->title = label;
    return prefabs;
}

Node<ConfigEditorFromMonoBeh> PagePrefab() {
    const auto page = Prefab("Config page").With<ConfigEditorFromMonoBeh>();
    page->prefabs = RowPrefabs();
    page->parent =
        ScrollList(page, "Rows", {.spacing = 4, .padding = Margins::All(8), .alignment = Anchor::Top});
    return page;
}

void BuildConfigTab(SceneObject& body, ConfigDebugView& tab) {
    tab.tabsView = TabRows(body, "Configurations");
    tab.tabsParent = Panel(body, "Pages", Palette::White.WithAlpha(0.08f), 12).Tall();
    tab.tabButtonPrefab = TabButtonPrefab(Palette::Blue);
    tab.tabPrefab = PagePrefab();

    // The component sits on the row of buttons, and the five calls below are bound to it.
    const auto text = Even(body, "BalanceText").With<ConfigExportImport>();
    Command(text, "Save", {{*text, &ConfigExportImport::OnSavePressed}}, Palette::Go.deep);
    Command(text, "Load", {{*text, &ConfigExportImport::OnLoadPressed}});
    Command(text, "Copy", {{*text, &ConfigExportImport::OnCopyPressed}});
    Command(text, "Paste", {{*text, &ConfigExportImport::OnApplyFromClipboardPressed}});
    Command(text, "Delete", {{*text, &ConfigExportImport::OnClearSavePressed}});
}

} // namespace

void RegisterConfigTab() {
    RegisterItem(BuildConfigTab);
}

} // namespace Tarquen::DebugScreens
