#pragma once

#include "engine/ports/Display.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// The program's one window, with an OpenGL ES 3 context that is current for as long as it lives.
class SdlWindow final : public IDisplay {
public:
    /// Opens at `wantedSize`, or smaller in the same shape where the desktop has no room for that.
    /// Throws an Error that says what is missing when there is no display or no OpenGL ES 3.
    SdlWindow(const std::string& title, Vector2Int wantedSize);

    Vector2Int size() const override;
    ScreenOrientation orientation() const override;
    Rect safeArea() const override { return {{}, size()}; }
    Resolution resolution() const override;
    std::vector<Resolution> supportedResolutions() const override;
    void SetResolution(Resolution resolution, bool fullScreen) override;
    int vSyncCount() const override { return _vSyncCount; }
    void SetVSyncCount(int count) override;

    /// From the system's coordinates, which start at the top and on a dense display are not pixels.
    Vector2 ToPixels(Vector2 windowPoint) const;

    void SwapBuffers();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    int _vSyncCount = 0;
};

} // namespace Engine
