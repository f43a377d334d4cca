#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A check box.
class Toggle final : public Selectable {
public:
    /// Active exactly while the toggle is on; may be unset.
    Ref<SceneObject> checkmark;

    bool isOn() const { return _isOn; }

    /// A change raises onValueChanged, whether the user made it or the program.
    void SetIsOn(bool on) {
        if (std::exchange(_isOn, on) == on)
            return;
        Show();
        _onValueChanged.Raise(on);
    }

    Event<bool>& onValueChanged() { return _onValueChanged; }

    void OnPointerClick(const PointerEvent&) override {
        if (usable())
            SetIsOn(!_isOn);
    }

private:
    void OnEnable() override { Show(); }

    void Show() {
        if (checkmark)
            checkmark->SetActive(_isOn);
    }

    bool _isOn = false;
    Signal<bool> _onValueChanged;

    BOOST_DESCRIBE_CLASS(Toggle, (Selectable), (checkmark), (), (_isOn))
};

} // namespace Engine
