/*
 * Brings the engine up, runs its frame loop and tears it down. Construction registers types and
 * content before building the first scene. Each step then takes in system events, and runs either
 * a full frame or, when paused, just a redraw. A quit request is honoured after that, so the
 * current frame is completed first.
 */
#include "engine/app/Application.h"

#include "engine/app/Input.h"
#include "engine/app/Time.h"
#include "engine/async/Waits.h"
#include "engine/base/Static.h"
#include "engine/entities/World.h"
#include "engine/ports/Clock.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/resources/Preferences.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScreenLayer.h"
#include "engine/ui/events/EventSystem.h"

namespace Engine {

namespace {

constexpr int PausedFrameRate = 10;

// Static because Quit has no instance at hand; End resets it, so a later application does not quit
// at once.
Static<bool> quitRequested;

} // namespace

Application::Application(const Ports& given, const ApplicationSetup& setup) {
    ports() = given;
    try {
        Begin(setup);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the cleanup must happen here.
        End();
        throw;
    }
}

Application::~Application() {
    End();
}

void Application::Begin(const ApplicationSetup& setup) {
    Time::StartClock();
    TypeScope("Engine", TypeRegistry::EngineAssembly).Add<SceneObject, Component, System>();
    if (setup.registerContent)
        setup.registerContent();
    if (setup.beforeFirstScene)
        setup.beforeFirstScene();
    Scene::SetBuilders(setup.scenes);
    Scene::Load(0);
    Scene::FinishLoading();
    if (setup.afterFirstScene)
        setup.afterFirstScene();
    Time::SkipFrame();
}

void Application::End() {
    // Objects go first, while the statics they may use in their last hooks still exist.
    Lifecycle::current().DestroyEverything();
    Detail::AbandonPendingTasks();
    StaticBase::ResetAll();
}

void Application::Quit() {
    quitRequested = true;
}

void Application::Run() {
    IClock& clock = *ports().clock;
    double due = clock.realSeconds();
    while (!_finished) {
        Step();
        const int rate = _paused ? PausedFrameRate : Time::targetFrameRate();
        const double now = clock.realSeconds();
        // Counting from when the last frame was due evens out sleeps that ran long; a late frame is not
        // made up for.
        due = std::max(due + (rate > 0 ? 1.0 / rate : 0), now);
        // At 10 frames a second, a frame due at 5.0 is followed by one due at 5.1; at 5.04 this
        // sleeps 0.06 s. A rate of zero or less never sleeps.
        if (due > now && !_finished)
            clock.Sleep(due - now);
    }
}

void Application::Step() {
    if (_finished)
        return;
    Input::BeginFrame();
    HandleSystemEvents();
    if (_paused) {
        Time::SkipFrame();
        Draw();
    } else {
        RunFrame();
    }
    if (quitRequested) {
        _finished = true;
        Lifecycle::current().RunQuitHooks();
        Preferences::Save();
    }
}

void Application::HandleSystemEvents() {
    for (const InputEvent& event : Input::events()) {
        const auto* pointer = std::get_if<PointerInput>(&event);
        if (const auto* pause = std::get_if<PauseInput>(&event))
            SetPaused(pause->paused);
        else if (std::holds_alternative<QuitInput>(event))
            Quit();
        // Whoever presses on the game is playing it, even if no window manager says so.
        else if (pointer && pointer->action == PointerInput::Action::Down)
            SetPaused(false);
    }
}

void Application::SetPaused(bool paused) {
    // Repeated events with the same state end here, so the hooks run on real changes alone.
    if (std::exchange(_paused, paused) == paused)
        return;
    Lifecycle::current().RunPauseHooks(paused);
    // Paused steps skip the saving at the end of RunFrame.
    if (paused)
        Preferences::Save();
}

void Application::RunFrame() {
    Lifecycle& lifecycle = Lifecycle::current();
    Time::BeginFrame();
    EventSystem::DispatchInput();
    lifecycle.RunStarts();
    // Runs as often as fixed steps are pending, possibly not at all.
    while (Time::TakeFixedStep())
        lifecycle.RunFixedUpdates();
    lifecycle.RunUpdates();
    World::current().UpdateSystems();
    Wait::RunPhase(Wait::Phase::AfterUpdate);
    lifecycle.RunLateUpdates();
    Draw();
    Wait::RunPhase(Wait::Phase::EndOfFrame);
    lifecycle.EndFrame();
    // Scenes change after the frame's other phases, so none of them sees its objects replaced
    // midway.
    Guarded(Scene::FinishLoading);
    Preferences::SaveChanges();
}

void Application::Draw() {
    ScreenLayer::DrawAll();
}

} // namespace Engine
