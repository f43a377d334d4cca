#pragma once

#include "engine/ui/controls/Toggle.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Hands a toggle's state to `action`, at once and at every change.
class ToggleBind {
public:
    ToggleBind(Toggle& toggle, std::function<void(bool)> action) : _toggle(toggle) {
        action(toggle.isOn());
        toggle.onValueChanged().Subscribe(std::move(action));
    }

    bool isOn() const { return _toggle->isOn(); }

private:
    Ref<Toggle> _toggle;
};

} // namespace VantorelTools
