/*
 * Answers calls meant for a phone's services with events, log lines, an exception or the
 * clipboard. Load, Show and CreateBanner all end in Fail, so a caller that waits for an outcome
 * gets one.
 */
#include "platform/desktop/DesktopServices.h"

#include "engine/base/Log.h"

#include <fmt/ranges.h>

namespace Engine {

void UnfilledMediation::Initialize() {
    // The flag is set before the event goes out, so listeners already find initialized() true, and
    // a second call raises nothing.
    if (!std::exchange(_initialized, true))
        _started.Raise({ConsentDialogState::DoesNotApply});
}

void UnfilledMediation::ShowMediationDebugger() {
    Log::Warning("There is no mediation debugger on a desktop");
}

void UnfilledMediation::Load(AdFormat format, const std::string& adUnitId) {
    Fail(format, AdEvent::Kind::LoadFailed, adUnitId);
}

void UnfilledMediation::Show(AdFormat format, const std::string& adUnitId) {
    Fail(format, AdEvent::Kind::DisplayFailed, adUnitId);
}

// The position is ignored: nothing will be placed, and the caller hears of a failed load.
void UnfilledMediation::CreateBanner(const std::string& adUnitId, BannerPosition) {
    Load(AdFormat::Banner, adUnitId);
}

void UnfilledMediation::Fail(AdFormat format, AdEvent::Kind kind, const std::string& adUnitId) {
    _adEvent.Raise({format, kind, adUnitId, "NoFill", "no advertisements are served on a desktop"});
}

void LoggedAnalytics::SendProgression(ProgressionStatus status, const std::string& name) {
    Log::Info("Progression event: {0} {1} (build {2})", boost::describe::enum_to_string(status, "?"), name,
              _build);
}

void LoggedSocialEvents::LogAppEvent(const std::string& name, const Parameters& parameters) {
    Log::Info("App event: {0} {1}", name, parameters);
}

// Create gives no notification to fill in, so callers that heed its empty result never come here.
int NoNotifications::Schedule(const Notification&) {
    throw InvalidOperationError("notifications cannot be scheduled on a desktop");
}

void ClipboardShareSheet::Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) {
    const bool copied = _clipboard.SetText(request.text);
    if (!copied)
        Log::Warning("The clipboard refused the text to share");
    // Runs before Share returns, on success and on failure alike.
    onResult(copied ? ShareResult::Copied : ShareResult::NotShared);
}

} // namespace Engine
