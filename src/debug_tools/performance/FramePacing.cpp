/*
 * Backs the controls that change how frames are paced: a sleep in each frame, the target frame
 * rate and the display's vsync count. The two number views share one path: a press parses the
 * field, the subclass's Change applies the value, and Show redraws the caption from the value now
 * in force. The sleep length is a single file-level value, written by the setter and read by the
 * sleeper's Update.
 */
#include "debug_tools/performance/FramePacing.h"

#include "debug_tools/panel/ParseNumber.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Display.h"

namespace VantorelTools {

namespace {
Static<int> sleepPerFrame;
}

int DebugSleeps::sleepMS() {
    return sleepPerFrame;
}

void DebugSleeps::SetSleepMS(int ms) {
    // Thrown before anything is stored, so a refused value leaves the former sleep in force: 1000
    // passes, 1001 does not.
    if (ms > MaxSleepMS)
        throw RangeError("a sleep of {0} ms is too long; the most is {1}", ms, MaxSleepMS);
    sleepPerFrame = ms;
    // Zero needs no sleeper. One that exists already stays and skips its sleep.
    if (ms > 0 && !instance())
        SceneObject::Create("DebugSleeps").AddComponent<DebugSleeps>();
}

void DebugSleeps::Update() {
    if (sleepMS() > 0)
        ports().clock->Sleep(sleepMS() / 1000.0);
}

void DebugNumberView::OnSetPressed() {
    if (const std::optional<int> value = TypedNumber<int>(input->text())) {
        Change(*value);
        Show();
    }
}

std::string DebugSleepsView::caption() const {
    return fmt::format("sleep = {0}", DebugSleeps::sleepMS());
}

void DebugSleepsView::Change(int value) {
    const int before = DebugSleeps::sleepMS();
    DebugSleeps::SetSleepMS(value);
    Log::Info("change sleep from {0} to {1}", before, value);
}

std::string TargetFrameRateView::caption() const {
    return fmt::format("TgtFrameRate = {0}", Time::targetFrameRate());
}

void TargetFrameRateView::Change(int value) {
    Log::Info("change targetFrameRate from {0} to {1}", Time::targetFrameRate(), value);
    Time::SetTargetFrameRate(value);
}

void VSyncView::Awake() {
    // The position of an option is the vsync count itself, so the order must not change.
    view->SetOptions({"Don't VSync", "VSync 1", "VSync 2", "VSync 3", "VSync 4"});
    view->SetValue(ports().display->vSyncCount());
    view->onValueChanged().Subscribe(*this, &VSyncView::OnChanged);
}

void VSyncView::OnChanged(int count) {
    IDisplay& display = *ports().display;
    if (count == display.vSyncCount())
        return;
    Log::Info("change vSyncCount from {0} to {1}", display.vSyncCount(), count);
    display.SetVSyncCount(count);
    // A display may refuse.
    view->SetValue(display.vSyncCount());
}

} // namespace VantorelTools
