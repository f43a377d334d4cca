#pragma once

#include "engine/ui/controls/Toggle.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// A group of toggles of which at most one is on. The index -1 stands for none.
class RadioButtons : public Component {
public:
    std::vector<Ref<Toggle>> toggles;
    int startInd = -1;

    int onToggleInd() const { return _onToggleInd; }
    /// Raises nothing.
    void SetOnToggleInd(int ind);

    /// Raised when the user has changed the choice.
    Event<int>& onToggleIndChanged() { return _onToggleIndChanged; }

    void OnToggleChanged(int ind, bool isOn);

private:
    void Awake() override { InitIfNeeded(); }

    void InitIfNeeded();
    void Choose(int ind);

    int _onToggleInd = 0;
    bool _programChange = false;
    bool _inited = false;
    Signal<int> _onToggleIndChanged;

    BOOST_DESCRIBE_CLASS(RadioButtons, (Component), (toggles, startInd), (), ())
};

} // namespace VantorelTools
