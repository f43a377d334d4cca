/*
 * Brings up SDL video, one window and its OpenGL ES 3 context, and converts between SDL's units
 * and pixels. Construction runs in a fixed order: Video sets the hints and starts SDL, Open makes
 * the window, then the context is created on it; destruction runs backwards. Whatever fails on the
 * way throws, while later refusals of a screen mode or a refresh wait are only logged. Sizes are
 * asked from SDL anew each time, so nothing here needs telling when the user resizes the window.
 */
#include "platform/desktop/SdlWindow.h"

#include "engine/base/Log.h"

#include <SDL.h>

#include <cstdlib>

namespace Engine {

namespace {

/// Without a display SDL falls back to a driver that draws for nobody, and the game would run unseen for
/// ever. So unless the user chose a driver, such a fallback is an error that says what to do.
class NoDisplay : public Error {
public:
    explicit NoDisplay(std::string_view why)
        : Error("no display can be reached ({0}); set DISPLAY, or run it under xvfb-run (from the package "
                "xvfb), or choose a video driver with SDL_VIDEODRIVER",
                why) {}
};

// An empty value counts as no choice.
bool DriverWasChosen() {
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return chosen && *chosen;
}

bool ShowsNothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// In SDL's window units; it limits how far the user can shrink the window.
constexpr int SmallestSide = 200;
// Kept free because the size asked of SDL leaves out the window's frame.
constexpr int RoomForTitleBar = 64;

Vector2Int FitDesktop(Vector2Int wanted) {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return wanted;
    // The tighter side decides and 1 is the cap, so a window is never enlarged. For 1000 by 2000
    // on a usable 1920 by 1064, the room is 1.92 and 0.5, which gives 500 by 1000.
    const Vector2 room = Vector2(desktop.w, desktop.h - RoomForTitleBar) / Vector2(wanted);
    return glm::max(Vector2Int(Vector2(wanted) * std::min({room.x, room.y, 1.0f})), 1);
}

SDL_Window* Open(const std::string& title, Vector2Int size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        throw Error("cannot open a window for OpenGL ES 3: {}", SDL_GetError());
    SDL_SetWindowMinimumSize(window, SmallestSide, SmallestSide);
    return window;
}

} // namespace

SdlWindow::Video::Video() {
    // Fingers and the mouse are separate pointers here, so neither may imitate the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front also reach the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool chosen = DriverWasChosen();
    // Checked before SDL looks, so that its own probing prints nothing. A compositor that starts the game
    // may hand it a connected socket in WAYLAND_SOCKET instead of a display's name.
    if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("WAYLAND_SOCKET"))
        throw NoDisplay("none of DISPLAY, WAYLAND_DISPLAY and WAYLAND_SOCKET is set");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw Error("cannot reach a display: {}", SDL_GetError());
    if (const std::string_view driver = SDL_GetCurrentVideoDriver(); !chosen && ShowsNothing(driver)) {
        // The destructor does not run for a constructor that throws, so SDL has to be shut down
        // here.
        SDL_Quit();
        throw NoDisplay(
            fmt::format("none answers, and SDL would draw for nobody through its {0} driver", driver));
    }
}

SdlWindow::Video::~Video() {
    SDL_Quit();
}

// `_video`, `_window` and `_context` are built in the order the class declares them, and each
// needs the one before; keep that order. If the context fails, the window and SDL are still
// released.
SdlWindow::SdlWindow(const std::string& title, Vector2Int wantedSize)
    : _window(Open(title, FitDesktop(wantedSize)), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context)
        throw Error("cannot create an OpenGL ES 3 context: {}", SDL_GetError());
    // Matches the initial `_vSyncCount` of 0; otherwise SetVSyncCount(0) would return early with
    // waiting still on.
    SDL_GL_SetSwapInterval(0);
}

Vector2Int SdlWindow::size() const {
    Vector2Int pixels;
    SDL_GL_GetDrawableSize(_window.get(), &pixels.x, &pixels.y);
    // At least 1 on each side, so that callers can divide by it.
    return glm::max(pixels, 1);
}

ScreenOrientation SdlWindow::orientation() const {
    const Vector2Int pixels = size();
    // A square window counts as landscape.
    return pixels.x < pixels.y ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

Resolution SdlWindow::resolution() const {
    SDL_DisplayMode mode{};
    // If the query fails, the refresh rate stays 0.
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    const Vector2Int pixels = size();
    return {pixels.x, pixels.y, mode.refresh_rate};
}

std::vector<Resolution> SdlWindow::supportedResolutions() const {
    const int display = SDL_GetWindowDisplayIndex(_window.get());
    std::vector<Resolution> resolutions;
    // SDL lists the largest modes first, so going backwards puts the smallest first. A negative
    // count, given on failure, leaves the list empty.
    for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display, index, &mode) != 0)
            continue;
        const Resolution found{mode.w, mode.h, mode.refresh_rate};
        // Modes that differ only in their pixel format look the same here and are listed once.
        if (std::ranges::find(resolutions, found) == resolutions.end())
            resolutions.push_back(found);
    }
    return resolutions;
}

void SdlWindow::SetResolution(Resolution resolution, bool fullScreen) {
    // A monitor shows only its own modes; any other size is given to the window instead.
    const std::vector<Resolution> modes = supportedResolutions();
    if (fullScreen && std::ranges::find(modes, resolution) != modes.end()) {
        const SDL_DisplayMode mode{
            .w = resolution.width, .h = resolution.height, .refresh_rate = resolution.refreshRate};
        // The mode is set before the switch, since SDL takes it up when the window goes full
        // screen.
        if (SDL_SetWindowDisplayMode(_window.get(), &mode) == 0 &&
            SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN) == 0)
            return;
        Log::Warning("cannot fill the screen: {}", SDL_GetError());
    }
    // Also reached when filling the screen was refused or the monitor lacks the mode, so the
    // request still ends in a window of that size.
    SDL_SetWindowFullscreen(_window.get(), 0);
    SDL_SetWindowSize(_window.get(), std::max(resolution.width, 1), std::max(resolution.height, 1));
}

void SdlWindow::SetVSyncCount(int count) {
    if (count == _vSyncCount)
        return;
    // The count changes only when SDL agrees, so vSyncCount() tells what is in force and a refused
    // count is tried again at the next call.
    if (SDL_GL_SetSwapInterval(count) == 0)
        _vSyncCount = count;
    else
        Log::Warning("this display cannot wait for {} refreshes: {}", count, SDL_GetError());
}

Vector2 SdlWindow::ToPixels(Vector2 windowPoint) const {
    Vector2Int points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // Flipped in window units first, then scaled. In a window of 800 by 600 with 1600 by 1200
    // pixels, (100, 150) becomes (100, 450) and then (200, 900).
    const Vector2 fromBottom(windowPoint.x, points.y - windowPoint.y);
    return fromBottom * Vector2(size()) / Vector2(glm::max(points, 1));
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Engine
