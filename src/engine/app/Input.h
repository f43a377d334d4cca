#pragma once

#include "engine/ports/InputEvents.h"

#include <span>

namespace Engine {

struct Finger {
    int id = 0;
    Vector2 position;
};

/// The state of the pointers and keys in this frame. Positions are pixels from the bottom-left corner.
namespace Input {

/// What has happened since the last frame, oldest first.
std::span<const InputEvent> events();

/// The fingers on the screen, in the order in which they came down.
std::span<const Finger> fingers();

// The primary mouse button. On a touch screen the first finger stands in for it.
Vector2 mousePosition();
bool mouseHeld();
bool mousePressed();
bool mouseReleased();

bool KeyHeld(Key key);
bool KeyPressed(Key key);
bool KeyReleased(Key key);

/// For the Application: takes this frame's events from the platform.
void BeginFrame();

} // namespace Input
} // namespace Engine
