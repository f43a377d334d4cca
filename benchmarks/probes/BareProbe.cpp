// The least that SDL2 and OpenGL ES need to draw in the game's window.

#include "probes/Report.h"
#include "support/BareFrame.h"

#include <SDL.h>

int main() {
    using namespace Benchmarks;
    SDL_Init(SDL_INIT_VIDEO);
    // The attributes come before the window, because SDL applies them when it creates the window
    // and its context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 540, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!window || !SDL_GL_CreateContext(window))
        return EXIT_FAILURE;
    // Frames do not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);

    // Its constructor already calls OpenGL, so it has to follow SDL_GL_CreateContext, which makes
    // the new context current.
    const BareFrame frame;
    for (int count = 1; count <= Report::Frames; ++count) {
        SDL_PumpEvents();
        frame.Draw();
        SDL_GL_SwapWindow(window);
        if (count == 1)
            Report::FirstFrame();
    }
    Report::PeakMemory();
}
