/*
 * Decides when component hooks run and when destroyed objects are freed. Changes of activity
 * arrive through Synchronise, which wakes a component, switches it on or off and enlists it for
 * the frame rounds. A round first runs the starts that are due, then calls its hook on the members
 * that are running. Destroyed objects pass from _owned to _destroyed, and EndFrame lets go of them
 * once no hook can be holding a plain pointer to them.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Guarded.h"
#include "engine/base/Static.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

Static<Lifecycle> lifecycle;

template <class Range>
void SortByExecutionOrder(Range&& components) {
    const auto order = [](const auto& component) { return component->executionOrder(); };
    // Equal orders keep their sequence, so hierarchy order decides between them: A, B, C with
    // orders 0, 5, 0 become A, C, B. A list already in order is only checked, which spares the
    // buffer that stable_sort may allocate.
    if (!std::ranges::is_sorted(components, {}, order))
        std::ranges::stable_sort(components, {}, order);
}

bool Destroyed(const Ref<Component>& component) {
    return !component;
}

} // namespace

Lifecycle& Lifecycle::current() {
    return lifecycle;
}

void Lifecycle::Adopt(std::shared_ptr<Object> object) {
    const Object* key = object.get();
    _owned.emplace(key, std::move(object));
}

void Lifecycle::Disown(Object& object) {
    // The object must be adopted and not yet disowned, since extracting an unknown key gives an
    // empty node without a mapped value.
    _destroyed.push_back(std::move(_owned.extract(&object).mapped()));
}

void Lifecycle::Synchronise(Component& component) {
    const auto active = [&] {
        return !component._dying && component._object && component._object->activeInHierarchy();
    };
    // During a build nothing is switched on, but a component that already runs goes on, so that it
    // can still be switched off.
    if (_building > 0 && !component._running)
        return;
    // The flag is set before the call, so a nested Synchronise from inside Awake cannot call Awake
    // again.
    if (active() && !std::exchange(component._awake, true))
        Guarded([&] { component.Awake(); });

    // Activity is asked for a second time because Awake may have deactivated or destroyed its
    // object; then OnEnable is not called.
    const bool running = active() && component._enabled;
    if (std::exchange(component._running, running) == running)
        return;
    if (running)
        Enlist(component);
    Guarded([&] { running ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::Synchronise(SceneObject& root) {
    SynchroniseAll(std::array{&root});
}

void Lifecycle::SynchroniseAll(std::span<SceneObject* const> objects) {
    // Nested calls push their components above this mark and cut the list back to it. If an outer
    // waking holds 3 entries, a nested one works from index 3 and leaves 3 behind. Indices are
    // used because a nested push may reallocate the list.
    const std::size_t first = _waking.size();
    for (const SceneObject* object : objects)
        object->CollectInChildren(_waking, Inactive::Include);
    const std::size_t end = _waking.size();
    SortByExecutionOrder(std::span(_waking).subspan(first));
    for (std::size_t i = first; i < end; ++i)
        Synchronise(*_waking[i]);
    _waking.resize(first);
}

void Lifecycle::BuildWhole(const std::function<void()>& build) {
    ++_building;
    try {
        build();
    } catch (...) {
        --_building;
        throw;
    }
    // Only the outermost of nested builds wakes anything. It walks all roots, but a component
    // whose state is already right is left alone by Synchronise.
    if (--_building == 0)
        SynchroniseAll(roots);
}

void Lifecycle::Enlist(Component& component) {
    // A component switched off and on again before its start can be listed here twice; RunStarts
    // checks _started, so Start still runs once.
    if (!component._started)
        _unstarted.emplace_back(component);
    for (std::size_t hook = 0; hook < _rounds.size(); ++hook) {
        if (!component._unusedHooks[hook] && !component._listedHooks[hook]) {
            component._listedHooks.set(hook);
            _rounds[hook].joining.emplace_back(component);
        }
    }
}

void Lifecycle::Finish(Component& component) {
    // With _dying set the component counts as inactive, so Synchronise calls OnDisable if it was
    // running. OnDestroy follows only if it ever woke.
    if (std::exchange(component._dying, true))
        return;
    Synchronise(component);
    if (component._awake)
        Guarded([&] { component.OnDestroy(); });
}

void Lifecycle::Bury(Component& component) {
    component._dying = true;
    component._running = false;
    component._object = nullptr;
    component.MarkDestroyed();
    Disown(component);
}

void Lifecycle::DestroyLater(Object& object) {
    _doomed.emplace_back(object);
}

void Lifecycle::RunStarts() {
    while (!_unstarted.empty()) {
        // The batch is taken out because a Start may enlist further components; the outer loop
        // repeats until none are left. A component that is not running at its turn is dropped
        // unstarted, and Enlist adds it again when it is next enabled.
        std::vector<Ref<Component>> batch = std::exchange(_unstarted, {});
        std::erase_if(batch, Destroyed);
        SortByExecutionOrder(batch);
        for (const Ref<Component>& component : batch) {
            if (component && component->_running && !std::exchange(component->_started, true))
                Guarded([&] { component->Start(); });
        }
    }
}

void Lifecycle::RunRound(Component::FrameHook hook, void (Component::*call)()) {
    RunStarts();
    Round& round = _rounds[hook];
    // Newcomers wait in joining so that members does not change while hooks run. One enlisted by a
    // hook of this round gets its first call in the next round of the same kind.
    if (!round.joining.empty()) {
        std::ranges::move(round.joining, std::back_inserter(round.members));
        round.joining.clear();
        std::erase_if(round.members, Destroyed);
        SortByExecutionOrder(round.members);
    }

    for (const Ref<Component>& member : round.members) {
        if (Component* component = member.get(); component && component->_running) {
            Guarded([&] { (component->*call)(); });
            // Whatever that hook enabled is started before the next member has its turn.
            RunStarts();
        }
    }

    // Weeding waits until the calls are over. Clearing the listed bit lets Enlist add the
    // component again later; one that was disabled and re-enabled in the meantime simply keeps its
    // place.
    std::erase_if(round.members, [hook](const Ref<Component>& member) {
        const bool leaves = !member || !member->_running || member->_unusedHooks[hook];
        if (leaves && member)
            member->_listedHooks.reset(hook);
        return leaves;
    });
}

void Lifecycle::ForEachAwake(const std::function<void(Component&)>& action) {
    std::vector<Component*> components;
    for (const SceneObject* root : roots)
        root->CollectInChildren(components, Inactive::Include);
    SortByExecutionOrder(components);
    for (Component* component : components) {
        // An earlier action may have destroyed this component, but its memory lasts until
        // EndFrame, so it can still be asked.
        if (component->_awake && component->alive())
            Guarded([&] { action(*component); });
    }
}

void Lifecycle::RunPauseHooks(bool paused) {
    ForEachAwake([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::RunQuitHooks() {
    ForEachAwake([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::EndFrame() {
    // Hooks run by these destructions may doom more objects, so this repeats until the list stays
    // empty.
    while (!_doomed.empty()) {
        for (const Ref<Object>& doomed : std::exchange(_doomed, {})) {
            if (const Ref<Component> component = doomed.As<Component>())
                component->DestroyImmediate();
            else if (const Ref<SceneObject> object = doomed.As<SceneObject>())
                object->DestroyImmediate();
        }
    }
    _destroyed.clear();

    // While time stands still no fixed step comes to weed its round.
    std::erase_if(_rounds[Component::FixedUpdateHook].joining, Destroyed);
}

void Lifecycle::DestroyEverything() {
    // The lists are read afresh on each turn, since the hooks of a dying object may add or remove
    // roots.
    while (!roots.empty() || !templates.empty())
        (roots.empty() ? templates : roots).back()->DestroyImmediate();
    EndFrame();
}

} // namespace Engine
