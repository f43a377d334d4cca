#pragma once

#include "engine/app/Application.h"
#include "game/Tarquen.h"
#include "platform/ArtDecoder.h"
#include "support/FakePlatform.h"

namespace Benchmarks {

using namespace Tarquen;

/// The real scene on a pretended device at 60 frames a second, played without a mistake.
class Race {
public:
    /// Without a renderer, the draw list is filled and then dropped.
    explicit Race(IRenderer* renderer = nullptr);

    /// Starts the level, counted from 1, and runs until the menu has gone and the racers are under way.
    void Begin(int level);

    /// Has the player's racer take the type that suits its ground, and runs a frame.
    void Step();

    /// Whether the level begun last is still being raced: not won yet.
    static bool racing();

    /// Takes the player's racer to the finish, and goes on through the win window to the menu.
    void Finish();

    Testing::FakePlatform device;

private:
    Ports Connect(IRenderer* renderer);

    ArtDecoder _artDecoder;
    Application _application;
};

} // namespace Benchmarks
