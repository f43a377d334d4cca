/*
 * Stands in for a phone's services by refusing, logging or doing nothing, so that the game can
 * make the same calls on a desktop. Each refusal takes the way its port offers: an event for
 * advertisements, an empty result or an exception for notifications, a result passed to the
 * callback for sharing.
 */
#pragma once

#include "engine/ports/AdMediation.h"
#include "engine/ports/Analytics.h"
#include "engine/ports/Device.h"
#include "engine/ports/Notifications.h"
#include "engine/ports/ShareSheet.h"
#include "engine/ports/Vibrator.h"

// What a desktop can honestly offer in place of a phone's services.
namespace Engine {

/// Starts, needs no consent and never has an advertisement.
class UnfilledMediation final : public IAdMediation {
public:
    void SetSdkKey(const std::string&) override {}
    void Initialize() override;
    bool initialized() const override { return _initialized; }
    void SetHasUserConsent(bool) override {}
    void ShowMediationDebugger() override;
    void Load(AdFormat format, const std::string& adUnitId) override;
    // Stays false even after Initialize, since each Load ends in a failure.
    bool IsReady(AdFormat, const std::string&) const override { return false; }
    void Show(AdFormat format, const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition) override;
    // No banner is ever made, so hiding or destroying one has nothing to undo.
    void HideBanner(const std::string&) override {}
    void DestroyBanner(const std::string&) override {}

private:
    // Raises the event for a failed load and a failed display alike; `kind` tells them apart.
    void Fail(AdFormat format, AdEvent::Kind kind, const std::string& adUnitId);

    bool _initialized = false;
};

/// Events become log lines and never leave the machine.
class LoggedAnalytics final : public IAnalytics {
public:
    void Initialize() override {}
    // Kept for the lines that SendProgression writes; until this is called they show an empty
    // build.
    void SetBuild(const std::string& build) override { _build = build; }
    void SendProgression(ProgressionStatus status, const std::string& name) override;

private:
    std::string _build;
};

class LoggedSocialEvents final : public ISocialEvents {
public:
    // Calls back before returning, so whatever `onInitialized` uses must be ready by then. It must
    // not be an empty function, which would throw.
    void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
    void LogAppEvent(const std::string& name, const Parameters& parameters) override;
};

// Since Schedule always throws, no number is ever handed out that Cancel would have to act on.
class NoNotifications final : public INotifications {
public:
    void Initialize(const std::vector<NotificationChannel>&) override {}
    std::optional<Notification> Create() override { return std::nullopt; }
    int Schedule(const Notification&) override;
    void Cancel(int) override {}
};

/// Copies the text; whether the user pastes it anywhere cannot be told.
class ClipboardShareSheet final : public IShareSheet {
public:
    explicit ClipboardShareSheet(IClipboard& clipboard) : _clipboard(clipboard) {}

    void Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) override;

private:
    // Not owned: the clipboard must outlive this sheet.
    IClipboard& _clipboard;
};

class NoVibrator final : public IVibrator {
public:
    VibratorFacts facts() const override { return {}; }
    void Play(const Vibration::Any&) override {}
    void Cancel() override {}
};

} // namespace Engine
