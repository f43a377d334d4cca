#pragma once

#include "engine/ui/controls/Button.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// An on-off switch for a value that the subclass keeps. Each of the references may be unset.
class ToggleView : public Component {
public:
    Ref<Button> button;
    Ref<SceneObject> onParent;
    Ref<SceneObject> offParent;

    virtual bool value() const = 0;
    virtual void SetValue(bool value) = 0;

    /// Raised after a press, with the value that it led to.
    Event<bool>& onValueChanged() { return _onValueChanged; }

    void UpdateView();
    virtual void OnTogglePressed();

protected:
    void Awake() override;
    void OnEnable() override { UpdateView(); }

private:
    Signal<bool> _onValueChanged;

    BOOST_DESCRIBE_CLASS(ToggleView, (Component), (button, onParent, offParent), (), ())
};

} // namespace VantorelTools
