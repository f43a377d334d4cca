/*
 * Binds UI controls to values through pairs of getter and setter. The setter is subscribed to the
 * control's change event, while the getter is stored with the control and read again each time the
 * item is enabled. Number fields and radio groups are built on these two basic bindings, so they
 * are refreshed the same way.
 */
#include "debug_tools/panel/DebugPanelItemView.h"

#include "core/settings/DefinesSettings.h"
#include "debug_tools/panel/ParseNumber.h"

namespace VantorelTools {

void DebugPanelItemView::UpdateTogglesView() {
    std::ranges::for_each(_toggles, &ToggleSetup::UpdateView);
}

void DebugPanelItemView::UpdateInputsView() {
    std::ranges::for_each(_inputs, &TextFieldSetup::UpdateView);
}

void DebugPanelItemView::OnEnablePlaying() {
    UpdateTogglesView();
    UpdateInputsView();
}

void DebugPanelItemView::AddToggle(Toggle& toggle, std::function<bool()> get, std::function<void(bool)> set) {
    toggle.onValueChanged().Subscribe(*this, std::move(set));
    _toggles.push_back({toggle, std::move(get)});
}

void DebugPanelItemView::AddInput(InputField& input, std::function<std::string()> get,
                                  std::function<void(const std::string&)> set) {
    input.onValueChanged().Subscribe(*this, std::move(set));
    _inputs.push_back({input, std::move(get)});
}

template <class Number>
void DebugPanelItemView::AddNumberInput(InputField& input, std::function<Number()> get,
                                        std::function<void(Number)> set) {
    // The parse comes before the setter, so a text that makes it throw never reaches the value.
    AddInput(
        input, [get] { return fmt::to_string(get()); },
        [set](const std::string& text) { set(ParseNumber<Number>(text)); });
}

// The template's body is visible only here, so a further number type needs its own line or its
// callers will not link.
template void DebugPanelItemView::AddNumberInput(InputField&, std::function<int()>, std::function<void(int)>);
template void DebugPanelItemView::AddNumberInput(InputField&, std::function<float()>,
                                                 std::function<void(float)>);

void DebugPanelItemView::AddRadioGroup(int count, std::function<int()> get, std::function<void(int)> set,
                                       std::vector<Ref<Toggle>> toggles) {
    // Checked before anything is bound, so a failure leaves no half-bound group. Toggles beyond
    // `count` are left unbound.
    if (Utils::CountSafe(toggles) < count)
        throw RangeError("{0} values cannot be bound to {1} toggles", count, toggles.size());
    // Captures copies, since the callbacks run long after this call has returned.
    const auto refreshGroup = [=] {
        for (int position = 0; position < count; ++position)
            toggles[position]->SetIsOn(get() == position);
    };
    for (int position = 0; position < count; ++position) {
        // With value 1 chosen, pressing toggle 2 calls set(2), and the refresh turns toggle 1 off.
        // Pressing toggle 1 itself turns it off without a call to `set`, and the refresh turns it
        // on again, so the group keeps its choice.
        const auto onChanged = [=](bool on) {
            if (on)
                set(position);
            refreshGroup();
        };
        AddToggle(
            *toggles[position], [=] { return get() == position; }, onChanged);
    }
}

bool KVZModuleDebugPanel::showInDebugPanel() const {
    return DefinesSettings::Exists(module());
}

} // namespace VantorelTools
