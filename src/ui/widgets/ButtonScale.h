#pragma once

#include "engine/app/Time.h"
#include "engine/ui/events/PointerHandlers.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Scales its object while it is pressed, in game time.
class ButtonScale : public Component, public IPressHandler {
public:
    float scale = 1.2f;
    /// Of scale a second.
    float speed = 5;

    void OnPointerDown(const PointerEvent&) override { _targetScale = scale; }
    void OnPointerUp(const PointerEvent&) override { _targetScale = 1; }

private:
    // A button that is hidden while pressed never hears of the release.
    void OnDisable() override { _targetScale = _currScale = 1; }

    void Update() override {
        _currScale = Math::MoveTowards(_currScale, _targetScale, speed * Time::deltaTime());
        object().SetLocalScale(_currScale);
    }

    float _targetScale = 1;
    float _currScale = 1;

    BOOST_DESCRIBE_CLASS(ButtonScale, (Component), (scale, speed), (), ())
};

} // namespace VantorelTools
