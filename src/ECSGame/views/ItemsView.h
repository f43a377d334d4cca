/*
 * Matches views to entities once per Update. The entities with TFlag that pass Filter are
 * collected by visual key and compared with the views already held, which creates, updates or
 * retires views. A retired view may linger for a while, and is then destroyed or parked in a pool
 * for its prefab. Subclasses supply UpdateView and can override the other hooks.
 */
#pragma once

#include "ECSGame/entities/ECSUtils.h"
#include "core/scene/BehaviourHasInstance.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "utils/Hash.h"
#include "utils/scene/ViewRecyclers.h"

#include <deque>
#include <memory_resource>

namespace VantorelTools {

/// Keeps one view, a copy of a template, for every entity that carries TFlag.
template <class TFlag, class TView, class TSelf>
class ItemsView : public BehaviourHasInstance<TSelf> {
public:
    /// By the index that GetPrefabInd gives.
    std::vector<Ref<TView>> prefabs;

    Ref<TView> GetView(Entity e) const {
        const auto found = _itemViews.find(GetVisualKey(e));
        return found == _itemViews.end() ? nullptr : found->second;
    }

    /// The live views, as Refs.
    auto views() const { return _itemViews | std::views::values | std::views::filter(&RefBase::target); }

    // Walks the map of views directly, so the action must not add or remove entries in it.
    void ForEachView(std::invocable<TView&> auto action) const {
        for (const Ref<TView>& view : views())
            action(*view);
    }

protected:
    virtual void UpdateView(Entity e, TView& view) = 0;
    virtual int GetPrefabInd(Entity) const { return 0; }
    /// What binds an entity to its view from frame to frame.
    virtual std::int64_t GetVisualKey(Entity e) const {
        // The version is part of the key so that a new entity which reuses an old index does not
        // inherit the old one's view.
        return Utils::ToHash(Utils::ToHash(e.index), e.version);
    }
    virtual bool usePool() const { return true; }
    /// Pooled views stay active, parked out of sight.
    virtual Vector3 poolPosition() const { return Vector3(30000); }
    virtual bool Filter(Entity) const { return true; }
    // Runs for pooled views as well as new ones, so an override has to reset whatever the previous
    // entity left behind.
    virtual void OnCreateView(Entity newEntity, TView& newView) { UpdateView(newEntity, newView); }
    virtual void OnDestroyView(TView& /*oldView*/) {}
    /// How long a view lingers, no longer updated, after its entity has gone.
    virtual float GetDestroyingDuration(const TView&) const { return -1; }

    /// The first pass has run.
    bool inited() const { return _inited; }

    void Update() override {
        CollectEntities();
        Utils::UpdatePrefabsDictionary(
            _itemViews, _itemsData, [this](Entity e) { return CreateView(e); },
            [this](const Ref<TView>& view) { BeginRemoving(view); },
            [this](Entity e, TView& view) { UpdateView(e, view); });
        // Comes after the matching, so a view that starts to linger in this frame already loses
        // this frame's time.
        UpdateLingering();
        // Set last, so hooks called during the first pass still see false and can tell initial
        // views from later arrivals.
        _inited = true;
    }

private:
    struct Lingering {
        Ref<TView> view;
        float secondsLeft = 0;
    };

    void CollectEntities() {
        _itemsData.clear();
        ECSUtils::ForEachEntityWith<TFlag>([this](Entity e) {
            if (!Filter(e))
                return;
            // emplace leaves an existing entry alone: on a collision the first entity keeps the
            // key, and the second is logged and gets no view of its own. GetView for the second
            // then returns the first one's view.
            const auto [entry, added] = _itemsData.emplace(GetVisualKey(e), e);
            if (added)
                return;
            const auto& [key, holder] = *entry;
            Log::Error(
                "ItemsView keys collision visualKey = {0}, TFlag = {1}, item1 = {2}:{3}, item2 = {4}:{5}",
                key, TypeOf<TFlag>().name, holder.index, holder.version, e.index, e.version);
        });
    }

    Ref<TView> CreateView(Entity e) {
        const int prefabInd = GetPrefabInd(e);
        Ref<TView> view = usePool() ? TakeFromPool(prefabInd) : nullptr;
        if (!view) {
            view = Instantiate(*Utils::At(prefabs, prefabInd), &this->object());
            // Remove needs this index to put the view back into the pool of its own prefab. A
            // reused view keeps its entry.
            if (usePool())
                _prefabIndByView[view.identity()] = prefabInd;
        }
        OnCreateView(e, *view);
        return view;
    }

    Ref<TView> TakeFromPool(int prefabInd) {
        std::deque<Ref<TView>>& pool = _poolByPrefabInd[prefabInd];
        Ref<TView> view;
        // Pooled views can be destroyed from outside, so dead Refs are dropped until a live one
        // turns up. The step after the body also pops the view that was found, so it cannot be
        // handed out twice.
        for (; !view && !pool.empty(); pool.pop_front())
            view = pool.front();
        return view;
    }

    void BeginRemoving(const Ref<TView>& view) {
        // The default of -1 means removal at once, without lingering. A view that has already been
        // destroyed gets 0 and ends in Remove, which ignores it.
        const float duration = view ? GetDestroyingDuration(*view) : 0;
        if (duration > 0)
            _destroyAfterTime.push_back({view, duration});
        else
            Remove(view);
    }

    void UpdateLingering() {
        for (Lingering& lingering : _destroyAfterTime | std::views::reverse) {
            lingering.secondsLeft -= Time::deltaTime();
            if (lingering.secondsLeft <= 0)
                Remove(lingering.view);
        }
        // Erased in a second pass because erasing inside the loop would invalidate its iterators.
        // Both passes must use the same test, or a view would be removed twice or dropped without
        // Remove.
        std::erase_if(_destroyAfterTime,
                      [](const Lingering& lingering) { return lingering.secondsLeft <= 0; });
    }

    void Remove(const Ref<TView>& view) {
        if (!view)
            return;
        // Called before the view is destroyed or parked, while it is still in place, and after any
        // lingering.
        OnDestroyView(*view);
        if (!usePool())
            return view->object().Destroy();
        _poolByPrefabInd[_prefabIndByView[view.identity()]].push_back(view);
        // Nothing in this class moves a reused view back, so OnCreateView or UpdateView has to set
        // its position.
        view->object().SetPosition(poolPosition());
    }

    std::map<std::int64_t, Ref<TView>> _itemViews;
    /// The map is refilled every frame, from nodes that this keeps.
    std::pmr::unsynchronized_pool_resource _nodes;
    // Must stay declared after _nodes: members are destroyed in reverse order, and the map returns
    // its nodes to that resource when it goes.
    std::pmr::map<std::int64_t, Entity> _itemsData{&_nodes};
    std::map<int, std::deque<Ref<TView>>> _poolByPrefabInd;
    std::map<const void*, int> _prefabIndByView;
    std::vector<Lingering> _destroyAfterTime;
    bool _inited = false;

    BOOST_DESCRIBE_CLASS(ItemsView, (BehaviourHasInstance<TSelf>), (prefabs), (), ())
};

} // namespace VantorelTools
