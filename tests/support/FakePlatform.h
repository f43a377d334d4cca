/*
 * Pretends to be a whole device, with state in plain fields that a test sets beforehand or reads
 * afterwards. FakePlatform owns one fake of each kind, and Connect hands the application pointers
 * to them. Input flows from the queue through Poll, and drawn frames end in Present. Time moves
 * only through the clock's Advance, apart from the separate stopwatch in the statistics.
 */
#pragma once

#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/ports/Display.h"
#include "engine/ports/InputEvents.h"
#include "engine/ports/Renderer.h"
#include "engine/ports/Statistics.h"
#include "support/FakeArtDecoder.h"
#include "support/FakeFiles.h"
#include "support/FakeServices.h"

#include <functional>

namespace Testing {

using namespace Engine;

/// Stands still until a test, or a sleep, moves it.
struct FakeClock : IClock {
    double real = 0;
    // A fixed midnight, so that anything that depends on the calendar behaves the same on each
    // run.
    std::chrono::system_clock::time_point utc = std::chrono::sys_days(std::chrono::June / 5 / 2021);
    double slept = 0;

    // Moves both clocks together, so that game time and calendar time agree.
    void Advance(double seconds) {
        real += seconds;
        // The calendar clock counts in whole units, so the step is rounded: 1/60 s becomes
        // 16,666,667 nanoseconds.
        utc += std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
    }

    double realSeconds() const override { return real; }
    std::chrono::system_clock::time_point utcNow() const override { return utc; }
    std::chrono::seconds utcOffset() const override { return {}; }
    // Returns at once but moves the clock, so a caller that waits for a moment finds it reached
    // without real waiting.
    void Sleep(double seconds) override {
        slept += seconds;
        Advance(seconds);
    }
};

struct FakeDevice : IDevice {
    DeviceFacts pretended{.model = "Test Phone",
                          .locale = "en",
                          .productName = "Tarquen",
                          .version = "1.0",
                          .bundleIdentifier = "com.example.tarquen"};
    bool online = true;

    const DeviceFacts& facts() const override { return pretended; }
    bool networkReachable() const override { return online; }
};

struct FakeDisplay : IDisplay {
    Vector2Int pixels{540, 960};
    /// Absent: follows the shape of `pixels`.
    std::optional<ScreenOrientation> pretendedOrientation;
    /// Absent: the whole screen.
    std::optional<Rect> pretendedSafeArea;
    int vSync = 0;

    Vector2Int size() const override { return pixels; }
    ScreenOrientation orientation() const override {
        // A square screen counts as landscape, since only a width below the height is upright.
        const bool upright = pixels.x < pixels.y;
        return pretendedOrientation.value_or(upright ? ScreenOrientation::Portrait
                                                     : ScreenOrientation::LandscapeLeft);
    }
    Rect safeArea() const override { return pretendedSafeArea.value_or(Rect{{}, pixels}); }
    Resolution resolution() const override { return {pixels.x, pixels.y, 60}; }
    std::vector<Resolution> supportedResolutions() const override {
        return {{540, 960, 60}, {1080, 1920, 60}};
    }
    // Takes effect at once: size, and unless pretended otherwise orientation and safe area, follow
    // from the new pixels.
    void SetResolution(Resolution resolution, bool) override {
        pixels = {resolution.width, resolution.height};
    }
    int vSyncCount() const override { return vSync; }
    void SetVSyncCount(int count) override { vSync = count; }
};

struct FakeInput : IInput {
    /// Delivered with the next frame.
    std::vector<InputEvent> queued;
    bool typing = false;

    // Appends in the order queued and then empties the queue, so each event is delivered once.
    // Events already in the list stay in front.
    void Poll(std::vector<InputEvent>& events) override {
        events.insert(events.end(), queued.begin(), queued.end());
        queued.clear();
    }
    void SetTyping(bool value) override { typing = value; }
};

struct FakeRenderer : IRenderer {
    int frames = 0;
    /// Of the last frame.
    std::size_t drawCalls = 0;
    /// Sees each frame's list while it is valid.
    std::function<void(const DrawList&)> inspect;

    // The counters are updated before the callback, so inspect already sees the numbers of the
    // frame it is given.
    void Present(const DrawList& list) override {
        ++frames;
        drawCalls = list.drawCalls();
        if (inspect)
            inspect(list);
    }
    std::string apiName() const override { return "Fake"; }
};

struct FakeClipboard : IClipboard {
    std::optional<std::string> content;
    /// True: the system refuses every text.
    bool refuses = false;

    std::optional<std::string> text() const override { return content; }
    // A refused text leaves the earlier content in place, and the caller learns of it from the
    // result.
    bool SetText(const std::string& text) override {
        if (!refuses)
            content = text;
        return !refuses;
    }
};

struct FakeUrlOpener : IUrlOpener {
    std::vector<std::string> opened;
    /// False: no program takes an address, and none is opened.
    bool opens = true;

    bool Open(const std::string& url) override {
        if (opens)
            opened.push_back(url);
        return opens;
    }
};

struct FakeStatistics : IStatistics {
    MemoryStatistics pretendedMemory;
    // Absent until a test sets it, which stands for a system that cannot tell.
    std::optional<double> processorSeconds;
    bool profiling = false;
    /// How far the stopwatch moves between two readings.
    double stopwatchStep = 1.0 / 64;
    double stopwatch = 0;

    bool debugBuild() const override { return true; }
    bool profilerEnabled() const override { return profiling; }
    void SetProfilerEnabled(bool enabled) override { profiling = enabled; }
    MemoryStatistics memory() const override { return pretendedMemory; }
    int processorCount() const override { return 4; }
    std::optional<double> totalProcessorSeconds() const override { return processorSeconds; }
    // Advances before it answers, so the first reading is 1/64 and the second 2/64, and code timed
    // between two readings always seems to take one step. The default is a power of two, which
    // keeps the sums exact. The fake clock has no part in this.
    double stopwatchSeconds() override { return stopwatch += stopwatchStep; }
};

/// A pretended device. It outlives the applications that run on it, as a real one does.
struct FakePlatform {
    FakeClock clock;
    FakeDevice device;
    FakeDisplay display;
    FakeInput input;
    FakeRenderer renderer;
    FakeFiles files;
    FakeArtDecoder artDecoder;
    FakeClipboard clipboard;
    FakeUrlOpener urlOpener;
    FakeMail mail;
    FakeAdMediation adMediation;
    FakeAnalytics analytics;
    FakeSocialEvents socialEvents;
    FakeNotifications notifications;
    FakeShareSheet shareSheet;
    FakeVibrator vibrator;
    FakeStatistics statistics;

    // The ports point into this object, so it must neither move nor die while an application uses
    // them. Connecting again hands out the same fakes, which is how files, clipboard and time
    // carry over a restart.
    Ports Connect() {
        Ports ports;
        ports.clock = &clock;
        ports.device = &device;
        ports.display = &display;
        ports.input = &input;
        ports.renderer = &renderer;
        ports.files = &files;
        ports.artDecoder = &artDecoder;
        ports.clipboard = &clipboard;
        ports.urlOpener = &urlOpener;
        ports.mail = &mail;
        ports.adMediation = &adMediation;
        ports.analytics = &analytics;
        ports.socialEvents = &socialEvents;
        ports.notifications = &notifications;
        ports.shareSheet = &shareSheet;
        ports.vibrator = &vibrator;
        ports.statistics = &statistics;
        return ports;
    }
};

} // namespace Testing
