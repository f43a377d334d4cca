#pragma once

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace Testing {

using namespace std::chrono_literals;

/// Runs an application on a pretended device, frame by frame, as a player would. An error in the log
/// that the test does not take fails the test.
class Driver {
public:
    FakePlatform platform;

    /// How long each frame takes.
    std::chrono::duration<double> frameTime = 1s / 60.0;

    /// Every message so far, of every level.
    std::vector<std::string> messages;

    Driver() = default;
    Driver(const Driver&) = delete;
    ~Driver();

    /// Starts the application; no frame has run when this returns.
    void Start(ApplicationSetup setup);
    /// Starts one whose only scene is made by `build`.
    void StartScene(Scene::Builder build = [] {});

    void Step(int frames = 1);
    /// Runs as many frames as fill that time.
    void Step(std::chrono::duration<double> time);
    /// Runs a single frame of that length.
    void StepOnce(std::chrono::duration<double> length);
    /// Runs frames until the condition holds; false if it still does not after `limit`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition,
                                 std::chrono::duration<double> limit = 60s);

    /// Queues the event and runs the frame that receives it.
    void Send(InputEvent event);
    void PressKey(Key key);

    // These find the first active object of a name, canvases first. "Window/Close" is a Close anywhere under
    // a Window. What cannot be found or reached throws, and so fails the test.

    static bool IsShown(std::string_view path);
    static SceneObject& Shown(std::string_view path);
    /// The first text on or under the object.
    static std::string TextOf(std::string_view path);
    /// In screen pixels, as drawn: scaling included.
    static Rect RectOf(std::string_view path);
    static Vector2 CenterOf(std::string_view path) { return RectOf(path).center(); }

    /// Presses and releases the mouse on the object's centre, over two frames. Nothing may cover it.
    void Tap(std::string_view path);
    void TapAt(Vector2 point);
    /// Rests before letting go, so that nothing glides on.
    void Drag(Vector2 from, Vector2 to);
    /// Replaces the text of an input field through the keyboard.
    void TypeInto(std::string_view path, const std::string& text);

    bool running() const { return _application && !_application->finished(); }

    /// Ends the run as closing the window does.
    void Quit();
    /// Ends the run with no chance to save.
    void Kill();
    /// Quits, unless the run has ended already, and starts the same application again on the same device.
    void Restart();

    /// The errors, assertions and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();

private:
    ApplicationSetup _setup;
    std::optional<Application> _application;
    std::vector<std::string> _errors;
};

/// A fixture whose test body plays the driver.
class DriverTest : public testing::Test, public Driver {};

/// The same, already running an empty scene.
class SceneTest : public DriverTest {
protected:
    SceneTest() { StartScene(); }
};

} // namespace Testing
