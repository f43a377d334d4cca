#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneCall.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

class Button final : public Selectable {
public:
    /// What a click does before the listeners hear of it. Unlike them, these are copied with a template.
    std::vector<SceneCall> actions;

    Event<>& onClick() { return _onClick; }

    void OnPointerClick(const PointerEvent&) override {
        if (!usable())
            return;
        const auto keepInMemory = shared_from_this();
        for (std::size_t i = 0; i < actions.size(); ++i)
            Guarded(actions[i]);
        _onClick.Raise();
    }

private:
    Signal<> _onClick;

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (actions), (), ())
};

} // namespace Engine
