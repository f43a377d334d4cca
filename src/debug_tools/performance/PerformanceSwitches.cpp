/*
 * Switches parts of the running scene off and on: cameras, root canvases, controllers and scripts.
 * For the layers, UpdateView lists them afresh from the scene and writes the selected one's state
 * to the switch, under a flag that tells such writes from a user's. For scripts, the ones switched
 * off are remembered, and only those are switched on again.
 */
#include "debug_tools/performance/PerformanceSwitches.h"

#include "debug_tools/panel/DebugPanel.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "utils/scene/Hierarchy.h"

namespace VantorelTools {

namespace {

/// Also the inactive ones, but none inside a template.
template <class T>
std::vector<Ref<T>> FindInScene(const std::function<bool(const T&)>& filter) {
    std::vector<Ref<T>> found;
    for (T* component : Utils::FindSceneObjectsWithInactive<T>()) {
        if (!component->object().isTemplate() && filter(*component))
            found.emplace_back(component);
    }
    return found;
}

} // namespace

void DebugLayersPerformance::Awake() {
    selector->onValueChanged().Subscribe(*this, &DebugLayersPerformance::OnIndChanged);
    selectedOn->onValueChanged().Subscribe(*this, &DebugLayersPerformance::OnEnabledChanged);
}

void DebugLayersPerformance::UpdateView() {
    _layers = FindInScene<ScreenLayer>([this](const ScreenLayer& layer) { return Lists(layer); });
    selector->SetOptions(Utils::ConvertAll(_layers, [](const Ref<ScreenLayer>& layer) {
        return layer->object().name() + (layer->activeAndEnabled() ? " on" : " off");
    }));
    status->SetText(fmt::format("{0} {1}, {2} enabled", _layers.size(), pluralName(),
                                std::ranges::count_if(_layers, &Component::activeAndEnabled)));

    // The selection is an index, so after a rebuild it means whatever layer now stands at that
    // place. With no layer there, the switch shows off.
    const Ref<ScreenLayer> selected = Utils::GetElementSafe(_layers, selector->value());
    // Marks the write as the program's own. If it raises the change event, OnEnabledChanged
    // returns at once instead of acting on the layer and calling back into this method.
    _programChange = true;
    selectedOn->SetIsOn(selected && selected->activeAndEnabled());
    _programChange = false;
}

void DebugLayersPerformance::OnIndChanged(int ind) {
    if (!_programChange && Utils::IndIsValid(_layers, ind))
        UpdateView();
}

void DebugLayersPerformance::OnEnabledChanged(bool on) {
    const Ref<ScreenLayer> selected = Utils::GetElementSafe(_layers, selector->value());
    if (_programChange || !selected)
        return;
    // Nothing could switch the canvas that shows this very switch on again.
    if (!object().IsUnder(selected->object())) {
        // Both are set, since a layer whose object is inactive would stay off even with its
        // component enabled.
        selected->SetEnabled(on);
        selected->object().SetActive(on);
    }
    // Runs after a refused change too, which puts the switch back to the layer's real state.
    UpdateView();
}

bool DebugCamerasPerformance::Lists(const ScreenLayer& layer) const {
    return dynamic_cast<const Camera*>(&layer) != nullptr;
}

bool DebugCanvasPerformance::Lists(const ScreenLayer& layer) const {
    const auto* canvas = dynamic_cast<const Canvas*>(&layer);
    // The name test heeds case and matches anywhere: "ItemTemplate" is left out, "item template"
    // is listed.
    return canvas && canvas->isRootCanvas() && canvas->object().name().find("Template") == std::string::npos;
}

void DebugControllersPerformance::Awake() {
    enableButton->onClick().Subscribe(*this, [this] { SetControllersEnabled(true); });
    disableButton->onClick().Subscribe(*this, [this] { SetControllersEnabled(false); });
    ShowEnabled(true);
}

void DebugControllersPerformance::SetControllersEnabled(bool enabled) {
    // Without a root the buttons stay unchanged too, so they do not show a state that was never
    // applied.
    if (!root())
        return;
    root()->runningType = enabled ? GameRunningType::Auto : GameRunningType::Manual;
    ShowEnabled(enabled);
}

void DebugControllersPerformance::ShowEnabled(bool enabled) {
    // Exactly one of the two buttons is active, the one that leads to the other state.
    enableButton->object().SetActive(!enabled);
    disableButton->object().SetActive(enabled);
}

void DebugBehavioursPerformance::Awake() {
    enableButton->onClick().Subscribe(*this, &DebugBehavioursPerformance::EnableAllScripts);
    disableButton->onClick().Subscribe(*this, &DebugBehavioursPerformance::DisableAllScripts);
    UpdateButtonsView();
}

void DebugBehavioursPerformance::DisableAllScripts() {
    const DebugPanel* panel = object().GetComponentInParent<DebugPanel>();
    // Scripts that are off already are left out, or they would be switched on with the others.
    const std::vector<Ref<Component>> scripts = FindInScene<Component>([panel](const Component& script) {
        // Spared are types with either name prefix and everything under the panel, so the panel's
        // own scripts keep running and can be used to switch the rest on. Outside a panel only the
        // prefixes count.
        const std::string& name = script.type().fullName;
        const bool exempt = name.starts_with("Engine.") || name.starts_with("VantorelTools.DebugTools");
        return script.enabled() && !exempt && !(panel && script.object().IsUnder(panel->object()));
    });
    // Starts only when the list is complete. Each reference is tested again, as switching one
    // script off may destroy another.
    for (const Ref<Component>& script : scripts) {
        if (script)
            script->SetEnabled(false);
    }
    // Appended, not assigned, so scripts from an earlier press are not forgotten.
    Utils::AddingRange(_disabled, scripts);
    UpdateButtonsView();
}

void DebugBehavioursPerformance::EnableAllScripts() {
    // The list is taken out first, so the member is already empty while the scripts come on, and
    // each is switched on only once for each time it was recorded.
    for (const Ref<Component>& script : std::exchange(_disabled, {})) {
        if (script)
            script->SetEnabled(true);
    }
    UpdateButtonsView();
}

void DebugBehavioursPerformance::UpdateButtonsView() {
    enableButton->object().SetActive(!monobehsEnabled());
    disableButton->object().SetActive(monobehsEnabled());
}

} // namespace VantorelTools
