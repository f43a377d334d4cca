#pragma once

#include "engine/ports/InputEvents.h"
#include "platform/desktop/SdlWindow.h"

#include <optional>

union SDL_Event;

namespace Engine {

/// The window's events. Losing the focus or being minimised is a pause; closing it, SIGTERM and SIGINT
/// are a quit.
class SdlInput final : public IInput {
public:
    explicit SdlInput(const SdlWindow& window);

    void Poll(std::vector<InputEvent>& events) override;
    void SetTyping(bool typing) override;

private:
    /// The system's numbers for a touch screen and for a finger on it.
    using Finger = std::pair<std::int64_t, std::int64_t>;

    std::optional<InputEvent> Translate(const SDL_Event& event);
    std::optional<InputEvent> TranslateFinger(const SDL_Event& event);
    std::optional<InputEvent> ChangePause(bool paused);

    const SdlWindow& _window;
    /// By pointer id.
    std::vector<std::optional<Finger>> _fingers;
    bool _paused = false;
};

} // namespace Engine
