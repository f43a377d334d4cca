/*
 * Plays whole races of the real game for the benchmarks. Frames run through Step, which first
 * chooses the player's type, then moves the pretended clock on by a sixtieth of a second and steps
 * the application. A race goes from Begin, through as many steps as wanted, to Finish, which ends
 * in the menu.
 */
#include "support/Race.h"

#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/levels/MainMenuWindow.h"
#include "ECSGame/levels/end/WinLevelWindow.h"
#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "game/race/PlayerInLevelController.h"
#include "game/race/TarquenLevelsController.h"
#include "game/views/TarquenLevelsView.h"
#include "scenes/MainScene.h"

namespace Benchmarks {

namespace {
constexpr int FramesPerSecond = 60;
}

// Connect uses device and _artDecoder, which are declared before _application and so exist by now.
Race::Race(IRenderer* renderer) : _application(Connect(renderer), GameSetup()) {
    Random::Seed(1);
    Step();
}

void Race::Begin(int level) {
    // Locations count from 0: level 10 is location 9.
    PlayerInLevelController::levelsController().SetLocation(level - 1);
    MainMenuWindow::Show();
    Step();
    Scene::Find<MainMenuWindow>()->OnPlayPressed();
    for (int frame = 0; frame < FramesPerSecond; ++frame)
        Step();
}

void Race::Step() {
    auto& racers = Controller::Require<PlayerInLevelController>();
    racers.OnTypeChangePressed(LevelSegmentTypeUtils::GetCorrectPlayerType(racers.GetZoneType()), 0);
    device.clock.Advance(1.0 / FramesPerSecond);
    _application.Step();
}

bool Race::racing() {
    return PlayerInLevelController::levelsController().isPlaying();
}

void Race::Finish() {
    const auto view = TarquenLevelsView::instance()->shownLocationView();
    // The racers are put just short of the finish, so that ordinary frames end the race.
    ECSUtils::ForEachEntityWith<PlayerInLevel>([&](Entity e) {
        ECSUtils::ModifyComponent<PlayerInLevel>(
            e, [&](PlayerInLevel& racer) { racer.x = view->finishPos - 2; });
    });
    const auto& next = Scene::Find<WinLevelWindow>(Inactive::Include)->nextLevelButton;
    const auto& menu = *Scene::Find<MainMenuWindow>(Inactive::Include);
    // Gives up after about 60 * 60 frames, a minute of game time, rather than loop forever.
    for (int frame = 0; !menu.activeAndEnabled(); ++frame) {
        if (frame > 60 * FramesPerSecond)
            throw Error("the race did not lead back to the menu");
        if (next->activeAndEnabled())
            next->OnPointerClick({});
        Step();
    }
}

Ports Race::Connect(IRenderer* renderer) {
    Ports ports = device.Connect();
    ports.artDecoder = &_artDecoder;
    if (renderer)
        ports.renderer = renderer;
    return ports;
}

} // namespace Benchmarks
