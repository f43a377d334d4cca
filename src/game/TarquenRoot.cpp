#include "game/TarquenRoot.h"

#include "ECSGame/levels/MainMenuWindow.h"

namespace Tarquen {

void TarquenRoot::OnWorldInited() {
    GameRootOf::OnWorldInited();
    MainMenuWindow::Show();
}

void TarquenRoot::Update() {
    GameRootOf::Update();
    // TODO: GDPRWindow::ShowIfNeeded(), while the level is in the menu.
}

} // namespace Tarquen
