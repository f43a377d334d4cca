#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

/// An authored call of a component's method, such as what a button does. Unlike a listener it survives
/// the copying of a template, and then calls the copy of its target.
class SceneCall {
public:
    SceneCall() = default;

    template <std::derived_from<Component> T, class Method, class... Args>
    SceneCall(T& target, Method method, Args... args)
        : _target(target),
          _call([method, args...](Component& self) { std::invoke(method, static_cast<T&>(self), args...); }) {
    }

    /// Does nothing when the target is gone.
    void operator()() const {
        if (_target)
            _call(*_target);
    }

private:
    Ref<Component> _target;
    std::function<void(Component&)> _call;

    BOOST_DESCRIBE_CLASS(SceneCall, (), (), (), (_target, _call))
};

} // namespace Engine
