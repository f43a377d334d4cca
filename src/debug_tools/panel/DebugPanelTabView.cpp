/*
 * Builds one page of the panel the first time it is enabled with items. SetItems only stores and
 * sorts the templates; OnEnable then chooses between one item that fills the page and a list of
 * items under headings. It has to be given its items before it is enabled.
 */
#include "debug_tools/panel/DebugPanelTabView.h"

#include "debug_tools/panel/LanscapeDebugPanelView.h"
#include "ui/layout/FillParentRect.h"
#include "utils/text/PrintCollection.h"

namespace VantorelTools {

void DebugPanelTabView::SetItems(Prefabs prefabs) {
    _prefabs = std::move(prefabs);
    Utils::SortBy(_prefabs, &DebugPanelItemView::sortPriority);
}

void DebugPanelTabView::OnEnable() {
    // Emptiness is tested first, so being enabled without items does not use up the one build.
    if (_prefabs.empty() || std::exchange(_built, true))
        return;
    // The first item after sorting decides the layout for the whole page.
    const bool whole = _prefabs.front()->wholeTab();
    multipleItemsParentSceneObject->SetActive(!whole);
    singleItemParent->SetActive(whole);
    if (whole)
        BuildWholeTab();
    else
        BuildHeadedItems();
    // Comes after the build, as it looks through the children that exist by then.
    LanscapeDebugPanelView::Init(object());
}

void DebugPanelTabView::BuildWholeTab() {
    const DebugPanelItemView& prefab = *_prefabs.front();
    // The extra items are reported and left out; the page still shows the first.
    if (_prefabs.size() > 1) {
        const auto name = [](const Ref<DebugPanelItemView>& item) { return item->object().name(); };
        Log::Error("Debug panel tab {0} should have only one tab, but has {1}", prefab.whereToShow().tab,
                   Utils::PrintCollection(_prefabs, {.toString = name}));
    }
    FillParentRect::Fill(RectTransform::Of(Instantiate(prefab, singleItemParent.get()).object()));
}

void DebugPanelTabView::BuildHeadedItems() {
    for (const Ref<DebugPanelItemView>& prefab : _prefabs) {
        Instantiate(*headerPrefab, multipleItemsParentTransform.get())
            .header->SetText(prefab->whereToShow().module);
        Instantiate(*prefab, multipleItemsParentTransform.get());
    }
}

} // namespace VantorelTools
