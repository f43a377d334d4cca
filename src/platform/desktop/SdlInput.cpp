/*
 * Turns SDL's event queue into the engine's input events. Poll drains the queue in order and
 * passes each event through Translate, which drops what has no counterpart; fingers and pauses go
 * on to helpers that remember earlier events. Pointer positions leave here in pixels counted from
 * the bottom left, while SDL counts from the top. The window must outlive this object, which asks
 * it for its size at each position.
 */
#include "platform/desktop/SdlInput.h"

#include <SDL.h>

namespace Engine {

namespace {

using Action = PointerInput::Action;

constexpr std::pair<SDL_Keycode, Key> NamedKeys[] = {
    {SDLK_SPACE, Key::Space},   {SDLK_RETURN, Key::Return},  {SDLK_KP_ENTER, Key::Return},
    {SDLK_ESCAPE, Key::Escape}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
    {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},  {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},  {SDLK_LEFT, Key::LeftArrow}, {SDLK_RIGHT, Key::RightArrow},
    {SDLK_UP, Key::UpArrow},    {SDLK_DOWN, Key::DownArrow}};

// Relies on the digits, and likewise the letters, standing in unbroken order in Key.
Key After(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// SDL numbers the row 1 to 9 and then 0, so the remainder brings the last key round: 1 gives 1,
// and 0 gives 10 % 10 = 0.
Key ToKey(const SDL_Keysym& key) {
    // The number row goes by position, since some layouts need Shift for its digits.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0)
        return After(Key::Alpha0, (key.scancode - SDL_SCANCODE_1 + 1) % 10);
    // Letters go by the layout's symbol, not by position, so A is the key that types an a.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return After(Key::A, key.sym - SDLK_a);
    const auto named = std::ranges::find(NamedKeys, key.sym, &std::pair<SDL_Keycode, Key>::first);
    return named != std::end(NamedKeys) ? named->second : Key::None;
}

} // namespace

SdlInput::SdlInput(const SdlWindow& window) : _window(window) {
    // SDL may start with text input on; without this, text events would come before SetTyping asks
    // for them.
    SDL_StopTextInput();
}

void SdlInput::Poll(std::vector<InputEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (auto translated = Translate(event))
            events.push_back(std::move(*translated));
    }
}

void SdlInput::SetTyping(bool typing) {
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return QuitInput{};
    case SDL_MOUSEMOTION:
        return PointerInput{Action::Move, MousePointerId, _window.ToPixels({event.motion.x, event.motion.y})};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return {};
        return PointerInput{event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up, MousePointerId,
                            _window.ToPixels({event.button.x, event.button.y})};
    case SDL_MOUSEWHEEL:
        return ScrollInput{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return TranslateFinger(event);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key repeats as further key-down events, which are passed on as they come.
        if (const Key key = ToKey(event.key.keysym); key != Key::None)
            return KeyInput{key, event.type == SDL_KEYDOWN};
        return {};
    case SDL_TEXTINPUT:
        return TextInput{event.text.text};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            return ChangePause(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
            event.window.event == SDL_WINDOWEVENT_RESTORED)
            return ChangePause(false);
        return {};
    default:
        return {};
    }
}

std::optional<InputEvent> SdlInput::TranslateFinger(const SDL_Event& event) {
    const Finger finger{event.tfinger.touchId, event.tfinger.fingerId};
    // A finger's index in `_fingers` is its pointer id, so entries are emptied and reused but
    // never erased. If fingers 0 and 1 are down and 0 lifts, the next to land becomes 0 while the
    // other stays 1.
    auto slot = std::ranges::find(_fingers, std::optional(finger));
    Action action = Action::Move;
    if (slot == _fingers.end()) {
        // A finger whose landing was not seen has no id, so its moves and its lifting are dropped.
        if (event.type != SDL_FINGERDOWN)
            return {};
        slot = std::ranges::find(_fingers, std::optional<Finger>());
        if (slot == _fingers.end())
            slot = _fingers.emplace(slot);
        *slot = finger;
        action = Action::Down;
    } else if (event.type == SDL_FINGERUP) {
        // Only the slot's content goes; the iterator stays valid for working out the id below.
        slot->reset();
        action = Action::Up;
    }
    // SDL gives fingers as fractions of the window from the top left: (0.25, 0.1) in 800 by 600
    // pixels becomes (200, 540).
    const Vector2 position = Vector2(event.tfinger.x, 1 - event.tfinger.y) * Vector2(_window.size());
    return PointerInput{action, static_cast<int>(slot - _fingers.begin()), position};
}

std::optional<InputEvent> SdlInput::ChangePause(bool paused) {
    // Minimising can bring both a lost focus and a minimised event; only a change of state is
    // passed on, so the game gets one pause.
    if (std::exchange(_paused, paused) == paused)
        return {};
    return PauseInput{paused};
}

} // namespace Engine
