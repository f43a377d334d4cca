#pragma once

#include "engine/ports/Ports.h"

#include <functional>
#include <vector>

namespace Engine {

/// What makes an application one particular game.
struct ApplicationSetup {
    /// Registers the types, templates and assets that can be found by name or by kind.
    std::function<void()> registerContent;
    /// Each creates the objects of one scene; by build index. The first is loaded at the start.
    std::vector<std::function<void()>> scenes;
    /// Runs once the content is registered, before the first scene is built. What it makes and keeps across
    /// scenes is there from the start.
    std::function<void()> beforeFirstScene;
    /// Runs when the objects of the first scene have woken.
    std::function<void()> afterFirstScene;
};

/// One run of the game: the frame loop and the lifetime of everything global. One exists at a time.
class Application {
public:
    /// Loads the first scene.
    Application(const Ports& ports, const ApplicationSetup& setup);
    Application(const Application&) = delete;

    /// Destroys the scene, frees pending tasks and resets every Static. It does not run the quit hooks.
    ~Application();

    /// Runs frames, sleeping to keep to the target frame rate, until the application has quit.
    void Run();

    /// Runs one frame. While the application is paused, that only listens and redraws.
    void Step();

    /// The quit hooks have run, and no further frame will.
    bool finished() const { return _finished; }

    /// Quits at the end of the frame.
    static void Quit();

private:
    void Begin(const ApplicationSetup& setup);
    static void End();
    void HandleSystemEvents();
    void SetPaused(bool paused);
    void RunFrame();
    void Draw();

    bool _paused = false;
    bool _finished = false;
};

} // namespace Engine
