/*
 * Mirrors one index into a group of toggles and raises the event only for changes that arrive
 * through OnToggleChanged.
 */
#include "ui/widgets/RadioButtons.h"

namespace VantorelTools {

void RadioButtons::SetOnToggleInd(int ind) {
    InitIfNeeded();
    if (ind != _onToggleInd)
        Choose(ind);
}

void RadioButtons::OnToggleChanged(int ind, bool isOn) {
    if (_programChange || isOn == (ind == _onToggleInd))
        return;
    // With 0 chosen, switching 2 on gives 2; switching 2 off again gives -1.
    SetOnToggleInd(isOn ? ind : -1);
    _onToggleIndChanged.Raise(_onToggleInd);
}

void RadioButtons::InitIfNeeded() {
    if (std::exchange(_inited, true))
        return;
    Choose(startInd);
    for (int i = 0; i < std::ssize(toggles); ++i)
        toggles[i]->onValueChanged().Subscribe(*this, [this, i](bool isOn) { OnToggleChanged(i, isOn); });
}

void RadioButtons::Choose(int ind) {
    _onToggleInd = ind;
    // If SetIsOn calls back into OnToggleChanged, this flag makes it return at once.
    _programChange = true;
    for (int i = 0; i < std::ssize(toggles); ++i)
        toggles[i]->SetIsOn(i == ind);
    _programChange = false;
}

} // namespace VantorelTools
