#pragma once

#include "engine/base/Math.h"
#include "engine/ports/Ports.h"

#include <string>
#include <variant>
#include <vector>

namespace Engine {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Tab, Backspace, Delete, Home, End, Control, Shift,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Count
};
// clang-format on

/// The pointer id of the mouse; fingers count up from 0, each taking the lowest free id.
inline constexpr int MousePointerId = -1;

/// The primary mouse button or one finger, in pixels from the bottom-left corner.
struct PointerInput {
    enum class Action { Down, Move, Up };

    Action action = Action::Move;
    int id = MousePointerId;
    Vector2 position;
};

struct ScrollInput {
    /// In notches of the wheel; positive y is away from the user.
    Vector2 delta;
};

/// A held key sends further presses at the system's repeat rate.
struct KeyInput {
    Key key = Key::None;
    bool down = false;
};

/// Typed characters, as UTF-8.
struct TextInput {
    std::string text;
};

/// The application went to the background, or came back.
struct PauseInput {
    bool paused = false;
};

struct QuitInput {};

using InputEvent = std::variant<PointerInput, ScrollInput, KeyInput, TextInput, PauseInput, QuitInput>;

class IInput {
public:
    virtual ~IInput() = default;

    /// Appends what has happened since the last call, oldest first.
    virtual void Poll(std::vector<InputEvent>& events) = 0;

    /// Whether a text field has the focus; a phone shows its keyboard meanwhile.
    virtual void SetTyping(bool typing) = 0;
};

} // namespace Engine
