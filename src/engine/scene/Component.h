#pragma once

#include "engine/base/Ref.h"
#include "engine/reflection/Type.h"

#include <boost/describe.hpp>

#include <array>
#include <bitset>
#include <optional>

namespace Engine {

class SceneObject;

/// A piece of behaviour or data on a scene object. The fields in a component's BOOST_DESCRIBE_CLASS line
/// are its authored state: a copy of the object takes those, and starts with fresh values for all others.
class Component : public Object {
public:
    /// Throws NullError once the component is destroyed.
    SceneObject& object() const;
    const Type& type() const { return *_type; }

    /// This component as a T, which may be an interface; null when it is none.
    template <class T>
    T* As() {
        // The interface asks this of every component in every frame, and a cast that fails compares the names
        // of all bases. The answer depends on the class alone, so it is remembered, and never goes stale.
        struct Answer {
            const Type* asker = nullptr;
            std::optional<std::ptrdiff_t> offset;
        };
        constexpr std::size_t Remembered = 251;
        static std::array<Answer, Remembered> answers;

        Answer& answer = answers[reinterpret_cast<std::uintptr_t>(_type) % Remembered];
        char* const self = reinterpret_cast<char*>(this);
        if (answer.asker != _type) {
            T* const cast = dynamic_cast<T*>(this);
            answer = {_type, cast ? std::optional(reinterpret_cast<const char*>(cast) - self) : std::nullopt};
        }
        return answer.offset ? reinterpret_cast<T*>(self + *answer.offset) : nullptr;
    }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Between OnEnable and OnDisable.
    bool activeAndEnabled() const { return _running; }

    /// Components of a lower order wake, start and update first. It is one number per class.
    virtual int executionOrder() const { return 0; }

    /// Removes the component at the end of the frame.
    void Destroy();
    void DestroyImmediate();

protected:
    Component() = default;

    /// Once, when the object is first active in the hierarchy, also if the component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first per-frame hook.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// These three reach every component whose Awake has run, also one that is switched off.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // For components that cache something about their place. They reach running components only, and
    // must do no more than take note.

    /// The world placement has changed for the first time since it was last read.
    virtual void OnMoved() {}
    /// This object or one above it has a new parent.
    virtual void OnParentChanged() {}
    /// A child was added, removed or reordered.
    virtual void OnChildrenChanged() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    enum FrameHook { FixedUpdateHook, UpdateHook, LateUpdateHook, FrameHookCount };

    // A class that does not override one of these drops out of that round the first time it is visited.
    // They are private so that an override cannot drop out by calling its base.
    virtual void FixedUpdate() { _unusedHooks.set(FixedUpdateHook); }
    virtual void Update() { _unusedHooks.set(UpdateHook); }
    virtual void LateUpdate() { _unusedHooks.set(LateUpdateHook); }

    SceneObject* _object = nullptr;
    const Type* _type = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    std::bitset<FrameHookCount> _unusedHooks;
    std::bitset<FrameHookCount> _listedHooks;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), ())
};

} // namespace Engine
