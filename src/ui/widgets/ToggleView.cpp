/*
 * A press flips the value, updates the view and only then raises the event.
 */
#include "ui/widgets/ToggleView.h"

#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

void ToggleView::Awake() {
    if (button)
        button->onClick().Subscribe(*this, &ToggleView::OnTogglePressed);
}

void ToggleView::UpdateView() {
    Utils::SetActiveSafe(onParent, value());
    Utils::SetActiveSafe(offParent, !value());
}

void ToggleView::OnTogglePressed() {
    SetValue(!value());
    UpdateView();
    // Read again, as SetValue need not take what it is given: SilentSettingsView stays false.
    _onValueChanged.Raise(value());
}

} // namespace VantorelTools
