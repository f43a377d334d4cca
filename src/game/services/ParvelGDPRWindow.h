#pragma once

#include "ECSGame/levels/MainMenuWindow.h"
#include "engine/app/Application.h"
#include "game/Tarquen.h"
#include "services/GDPR/GDPRWindow.h"

namespace Tarquen {

/// The game's consent window: the player accepts and plays, or leaves and is asked again next time.
class ParvelGDPRWindow : public GDPRWindow {
public:
    void OnClosePressed() override {
        GDPRWindow::OnClosePressed();
        MainMenuWindow::Show();
    }

    void OnDenyPressed() override {
        SetShown(false);
        Application::Quit();
    }

    BOOST_DESCRIBE_CLASS(ParvelGDPRWindow, (GDPRWindow), (), (), ())
};

} // namespace Tarquen
