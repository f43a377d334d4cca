#pragma once

#include "engine/scene/SceneObject.h"
#include "utils/Collections.h"

/// Keeping one view for each data item. The caller keeps `views` from call to call.
namespace VantorelTools::Utils {

/// Shows the first `count` views, copying `prefab` under `parent` (by default its own) when there are too
/// few, and hides the rest. A prefab that lies under that parent serves as a view itself.
template <class TView>
void UpdatePrefabsList(std::vector<Ref<TView>>& views, int count, TView& prefab, SceneObject* parent,
                       const std::function<void()>& updateViews, bool findExistingItems = false) {
    if (!parent)
        parent = prefab.object().parent();
    if (findExistingItems && views.empty() && parent)
        AddingRange(views, parent->GetComponentsInChildren<TView>(Inactive::Include));
    if (prefab.object().parent() == parent && !prefab.object().isTemplate())
        AddIfNotExists(views, prefab);
    while (CountSafe(views) < count)
        views.push_back(Instantiate(prefab, parent));

    for (int i = 0; i < count; ++i)
        views[i]->object().SetActive(true);
    if (updateViews)
        updateViews();
    for (int i = std::max(count, 0); i < CountSafe(views); ++i)
        views[i]->object().SetActive(false);
}

/// Calls `updateView(item, view)` for each item.
template <class TView>
void UpdatePrefabsList(std::vector<Ref<TView>>& views, const std::ranges::sized_range auto& data,
                       TView& prefab, SceneObject* parent, auto updateView, bool findExistingItems = false) {
    const auto updateViews = [&] {
        ForEachWithInd(data, [&](const auto& item, int i) { updateView(item, *At(views, i)); });
    };
    UpdatePrefabsList(views, CountSafe(data), prefab, parent, std::cref(updateViews), findExistingItems);
}

template <class TView>
void UpdatePrefabsList(std::vector<Ref<TView>>& views, const std::ranges::sized_range auto& data,
                       TView& prefab, auto updateView) {
    UpdatePrefabsList(views, data, prefab, nullptr, updateView);
}

/// Leaves `views`, a map to Refs, with exactly the keys of `data`. `destroyView` may be null, and may be
/// handed a view that is already gone.
template <class Views>
void UpdatePrefabsDictionary(Views& views, const auto& data, auto createView,
                             const std::function<void(const typename Views::mapped_type&)>& destroyView,
                             auto updateView) {
    std::erase_if(views, [&](const auto& entry) {
        const auto item = data.find(entry.first);
        const bool dropped = item == data.end() || !entry.second;
        if (!dropped)
            updateView(item->second, *entry.second);
        else if (destroyView)
            destroyView(entry.second);
        return dropped;
    });
    for (const auto& [key, item] : data) {
        if (!views.contains(key))
            updateView(item, *views.emplace(key, createView(item)).first->second);
    }
}

/// Copies the view that `getPrefab(item)` refers to, and destroys the objects of dropped views.
void UpdatePrefabsDictionary(auto& views, const auto& data, auto getPrefab, SceneObject& parent,
                             auto updateView) {
    const auto createView = [&](const auto& item) { return Ref(Instantiate(*getPrefab(item), &parent)); };
    const auto destroyView = [](const auto& view) {
        if (view)
            view->object().Destroy();
    };
    UpdatePrefabsDictionary(views, data, createView, destroyView, updateView);
}

} // namespace VantorelTools::Utils
