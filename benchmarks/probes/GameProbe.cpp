// The game as it ships, but reporting its first frame and leaving after a stretch of a race.

#include "ECSGame/levels/MainMenuWindow.h"
#include "engine/scene/Scene.h"
#include "platform/DesktopPlatform.h"
#include "probes/Report.h"
#include "scenes/MainScene.h"

int main() {
    using namespace Benchmarks;
    using namespace Tarquen;
    DesktopPlatform platform({.company = "Vantorel", .name = "Tarquen"}, {540, 960});
    Application game(platform.Connect(), GameSetup());
    game.Step();
    Report::FirstFrame();

    Scene::Find<MainMenuWindow>()->OnPlayPressed();
    for (int count = 1; count < Report::Frames; ++count)
        game.Step();
    Report::PeakMemory();
}
