#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <unordered_map>

namespace Engine {

/// The engine's own side of the scene: it owns the objects and calls their hooks. Games use Scene.
///
/// A destroyed object keeps its memory until the end of the frame, so the plain pointers used while hooks
/// run stay valid whatever those hooks destroy.
class Lifecycle {
public:
    static Lifecycle& current();

    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> templates;

    void Adopt(std::shared_ptr<Object> object);
    void Disown(Object& object);

    /// Runs whichever of Awake, OnEnable and OnDisable is due.
    void Synchronise(Component& component);
    /// The same for everything under `root`, by execution order and then hierarchy order.
    void Synchronise(SceneObject& root);

    /// Runs `build` with no hooks called, then wakes what it made.
    void BuildWhole(const std::function<void()>& build);

    /// Runs the last hooks of a component.
    void Finish(Component& component);
    /// Ends a component that is off its object.
    void Bury(Component& component);
    void DestroyLater(Object& object);

    void RunStarts();
    void RunFixedUpdates() { RunRound(Component::FixedUpdateHook, &Component::FixedUpdate); }
    void RunUpdates() { RunRound(Component::UpdateHook, &Component::Update); }
    void RunLateUpdates() { RunRound(Component::LateUpdateHook, &Component::LateUpdate); }
    void RunPauseHooks(bool paused);
    void RunQuitHooks();

    /// Carries out deferred destruction and frees what was destroyed. No hook may be running.
    void EndFrame();
    void DestroyEverything();

private:
    struct Round {
        std::vector<Ref<Component>> members;
        std::vector<Ref<Component>> joining;
    };

    void SynchroniseAll(std::span<SceneObject* const> objects);
    void Enlist(Component& component);
    void RunRound(Component::FrameHook hook, void (Component::*call)());
    void ForEachAwake(const std::function<void(Component&)>& action);

    std::unordered_map<const Object*, std::shared_ptr<Object>> _owned;
    std::vector<std::shared_ptr<Object>> _destroyed;
    std::vector<Ref<Object>> _doomed;
    std::vector<Ref<Component>> _unstarted;
    std::array<Round, Component::FrameHookCount> _rounds;
    /// A stack shared by nested wakings, so that switching objects on and off allocates nothing.
    std::vector<Component*> _waking;
    int _building = 0;
};

} // namespace Engine
