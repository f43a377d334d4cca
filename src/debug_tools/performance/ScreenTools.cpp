/*
 * Fills dropdowns with resolutions and applies the chosen one through the display port, and
 * refreshes readouts of the current size and device model. Both dropdowns map the chosen index
 * back to a stored list, so options and list must keep the same order.
 */
#include "debug_tools/performance/ScreenTools.h"

#include "engine/app/Screen.h"
#include "engine/ports/Device.h"
#include "utils/Collections.h"

namespace VantorelTools {

namespace {

constexpr int ResolutionSteps = 8;

std::string Describe(Resolution resolution) {
    return fmt::format("{0} x {1} @ {2}Hz", resolution.width, resolution.height, resolution.refreshRate);
}

} // namespace

void ResolutonView::Awake() {
    Resolution step = ports().display->resolution();
    for (int i = 0; i < ResolutionSteps; ++i) {
        // Stored before shrinking, so index 0 is the current resolution. Integer division rounds
        // down: 1920 x 1080 leads to 1280 x 720, then 853 x 480.
        _resolutions.push_back(step);
        step.width = 2 * step.width / 3;
        step.height = 2 * step.height / 3;
    }
    view->SetOptions(Utils::ConvertAll(_resolutions, Describe));
    // Selected before subscribing, so that the initial choice is not taken for a change.
    view->SetValue(0);
    view->onValueChanged().Subscribe(*this, &ResolutonView::OnChanged);
}

void ResolutonView::OnChanged(int ind) {
    const Resolution chosen = Utils::At(_resolutions, ind);
    // Logged before the switch, because the old resolution is read from the display itself.
    Log::Info("change resolution from {0} to {1}", Describe(ports().display->resolution()), Describe(chosen));
    ports().display->SetResolution(chosen, true);
}

std::string ResolutionsDropdown::GetResolutionString(Resolution resolution) {
    return fmt::format("{0}x{1} {2}Hz", resolution.width, resolution.height, resolution.refreshRate);
}

void ResolutionsDropdown::Awake() {
    _resolutions = ports().display->supportedResolutions();
    dropdown->SetOptions(Utils::ConvertAll(_resolutions, GetResolutionString));
    dropdown->onValueChanged().Subscribe(*this, &ResolutionsDropdown::OnChanged);
}

void ResolutionsDropdown::OnChanged(int ind) {
    const Resolution chosen = Utils::At(_resolutions, ind);
    ports().display->SetResolution(chosen, true);
    Log::Info("Resolution changed to {0}", GetResolutionString(chosen));
}

void DebugShowResolution::Update() {
    const Vector2Int size = canvas ? Vector2Int(canvas->pixelRect().size()) : Screen::size();
    text->SetText(fmt::format("{0}x{1}", size.x, size.y));
}

void DebugShowDeviceModel::Update() {
    deviceModel = ports().device->facts().model;
}

} // namespace VantorelTools
