/*
 * Records what the application asks of outside services and answers from fields that a test can
 * set. Nothing leaves the process. Social events and the share sheet call back before their method
 * returns, whereas ad events come only when the test raises them. A mail submission is polled, and
 * reads its answer from the shared fake each time.
 */
#pragma once

#include "engine/ports/AdMediation.h"
#include "engine/ports/Analytics.h"
#include "engine/ports/Mail.h"
#include "engine/ports/Notifications.h"
#include "engine/ports/ShareSheet.h"
#include "engine/ports/Vibrator.h"

#include <set>

namespace Testing {

using namespace Engine;

struct FakeMail : IMail {
    std::vector<std::pair<MailServer, MailMessage>> submitted;
    /// How every submission ends; absent: not yet.
    std::optional<MailOutcome> outcome = MailOutcome{};

    // Refers to the fake instead of copying the outcome, so a test can clear the outcome, submit,
    // and set it later to end the pending submission. It must not outlive the fake.
    struct Submission : IMailSubmission {
        FakeMail& mail;

        explicit Submission(FakeMail& mail) : mail(mail) {}
        std::optional<MailOutcome> Poll() override { return mail.outcome; }
    };

    std::unique_ptr<IMailSubmission> Submit(const MailServer& server, const MailMessage& message) override {
        submitted.emplace_back(server, message);
        return std::make_unique<Submission>(*this);
    }
};

/// Does nothing by itself: the test starts it and raises its events.
struct FakeAdMediation : IAdMediation {
    std::string key;
    bool initializeCalled = false;
    bool started = false;
    bool debuggerShown = false;
    std::vector<bool> consents;
    // Repeats are kept: two loads of one format count as two.
    std::multiset<AdFormat> loads;
    std::multiset<AdFormat> shows;
    std::set<AdFormat> ready;
    std::vector<std::string> bannerCalls;

    void Start(ConsentDialogState consent = ConsentDialogState::DoesNotApply) {
        // Set before the event, so that a listener that asks initialized() already gets true.
        started = true;
        _started.Raise({consent});
    }

    void Raise(AdFormat format, AdEvent::Kind kind) {
        // The ad becomes ready before the event goes out, so a listener may show it right away.
        // Other kinds leave readiness alone.
        if (kind == AdEvent::Kind::Loaded)
            ready.insert(format);
        _adEvent.Raise({format, kind, "unit", "Code", "message"});
    }

    void SetSdkKey(const std::string& value) override { key = value; }
    void Initialize() override { initializeCalled = true; }
    bool initialized() const override { return started; }
    void SetHasUserConsent(bool consent) override { consents.push_back(consent); }
    void ShowMediationDebugger() override { debuggerShown = true; }
    // Only notes the request; the ad is not ready until the test raises Loaded.
    void Load(AdFormat format, const std::string&) override { loads.insert(format); }
    bool IsReady(AdFormat format, const std::string&) const override { return ready.contains(format); }
    void Show(AdFormat format, const std::string&) override {
        // Showing uses the ad up, so another must be loaded before IsReady holds again. No event
        // follows by itself.
        ready.erase(format);
        shows.insert(format);
    }
    // Banner calls share one list, so that a test can check their order.
    void CreateBanner(const std::string&, BannerPosition) override { bannerCalls.push_back("create"); }
    void HideBanner(const std::string&) override { bannerCalls.push_back("hide"); }
    void DestroyBanner(const std::string&) override { bannerCalls.push_back("destroy"); }
};

struct FakeAnalytics : IAnalytics {
    bool initialized = false;
    std::string build;
    std::vector<std::pair<ProgressionStatus, std::string>> events;

    void Initialize() override { initialized = true; }
    void SetBuild(const std::string& value) override { build = value; }
    void SendProgression(ProgressionStatus status, const std::string& name) override {
        events.emplace_back(status, name);
    }
};

struct FakeSocialEvents : ISocialEvents {
    std::vector<std::pair<std::string, Parameters>> events;

    // Calls back before returning, so the caller must be ready for it by then and must pass a
    // callable function.
    void Initialize(std::function<void()> onInitialized) override { onInitialized(); }
    void LogAppEvent(const std::string& name, const Parameters& parameters) override {
        events.emplace_back(name, parameters);
    }
};

struct FakeNotifications : INotifications {
    bool supported = true;
    std::vector<NotificationChannel> channels;
    std::map<int, Notification> scheduled;
    int lastId = 0;

    void Initialize(const std::vector<NotificationChannel>& value) override { channels = value; }
    std::optional<Notification> Create() override {
        return supported ? std::optional(Notification{}) : std::nullopt;
    }
    int Schedule(const Notification& notification) override {
        // Ids start at 1 and grow with each call; cancelling one does not free its number.
        scheduled[++lastId] = notification;
        return lastId;
    }
    void Cancel(int id) override { scheduled.erase(id); }
};

struct FakeShareSheet : IShareSheet {
    std::vector<ShareRequest> requests;
    ShareResult result = ShareResult::Shared;

    void Share(const ShareRequest& request, std::function<void(ShareResult)> onResult) override {
        // Recorded before the callback runs, so the callback can already find the request here.
        requests.push_back(request);
        onResult(result);
    }
};

struct FakeVibrator : IVibrator {
    VibratorFacts pretended;
    std::vector<Vibration::Any> played;
    int cancels = 0;

    VibratorFacts facts() const override { return pretended; }
    void Play(const Vibration::Any& vibration) override { played.push_back(vibration); }
    void Cancel() override { ++cancels; }
};

} // namespace Testing
