/*
 * Runs the application one frame at a time against the fake platform and keeps what it logs. Every
 * frame goes through StepOnce, which moves the clock before the application steps, so a frame sees
 * its own time. Start must come first, because stepping without an application throws.
 */
#include "support/Driver.h"

#include <cmath>

namespace Testing {

Driver::~Driver() {
    Kill();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged that the test did not expect";
}

void Driver::Start(ApplicationSetup setup) {
    if (_application)
        Kill();
    // Kept so that Restart can start again; Restart passes a copy, so this move never reads from
    // itself.
    _setup = std::move(setup);
    // Listens before the application is built, so that messages from its construction are kept
    // too.
    Log::onMessage().Subscribe([this](const std::string& message, const std::string&, LogType type) {
        messages.push_back(message);
        if (type != LogType::Log && type != LogType::Warning)
            _errors.push_back(message);
    });
    _application.emplace(platform.Connect(), _setup);
}

void Driver::StartScene(Scene::Builder build) {
    Start({.scenes = {std::move(build)}});
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        StepOnce(frameTime);
}

void Driver::Step(std::chrono::duration<double> time) {
    // Rounds to the nearest frame: 250ms at 1/60 s is 15 frames.
    Step(static_cast<int>(std::lround(time / frameTime)));
}

void Driver::StepOnce(std::chrono::duration<double> length) {
    platform.clock.Advance(length.count());
    _application.value().Step();
}

bool Driver::StepUntil(const std::function<bool()>& condition, std::chrono::duration<double> limit) {
    // A condition that already holds, or a zero limit, runs no frame.
    for (; !condition() && limit > 0s; limit -= frameTime)
        Step();
    return condition();
}

void Driver::Send(InputEvent event) {
    platform.input.queued.push_back(std::move(event));
    Step();
}

void Driver::PressKey(Key key) {
    Send(KeyInput{key, true});
    Send(KeyInput{key, false});
}

void Driver::Quit() {
    if (running())
        Send(QuitInput{});
    Kill();
}

void Driver::Kill() {
    _application.reset();
}

void Driver::Restart() {
    Quit();
    Start(_setup);
}

std::vector<std::string> Driver::TakeErrors() {
    return std::exchange(_errors, {});
}

} // namespace Testing
