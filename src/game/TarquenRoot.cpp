#include "game/TarquenRoot.h"

#include "ECSGame/levels/MainMenuWindow.h"
#include "services/GDPR/GDPRWindow.h"

namespace Tarquen {

void TarquenRoot::OnWorldInited() {
    GameRootOf::OnWorldInited();
    MainMenuWindow::Show();
}

void TarquenRoot::Update() {
    GameRootOf::Update();
    // The window closes all others, so it must not break into a race or a payout.
    if (levels->state() == Level::State::inMenu)
        GDPRWindow::ShowIfNeeded();
}

} // namespace Tarquen
