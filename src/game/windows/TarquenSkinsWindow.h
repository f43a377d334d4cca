/*
 * Ties the preview camera to the skins window: each refresh of the window switches it on, and the
 * close button switches it off after the base has handled the press.
 */
#pragma once

#include "ECSGame/skins/views/SkinsWindow.h"
#include "engine/render/Camera.h"
#include "game/Tarquen.h"
#include "ui/windows/Windows.h"

namespace Tarquen {

/// Also shows the racer in the chosen skin.
class TarquenSkinsWindow : public SkinsWindow {
public:
    Ref<Camera> previewCamera;

    void UpdateView() override {
        SkinsWindow::UpdateView();
        Utils::SetActiveSafe(previewCamera, true);
    }

    void OnClosePressed() override {
        SkinsWindow::OnClosePressed();
        Utils::SetActiveSafe(previewCamera, false);
    }

    BOOST_DESCRIBE_CLASS(TarquenSkinsWindow, (SkinsWindow), (previewCamera), (), ())
};

// Activates the skin first and then refreshes the window, so that the refresh already sees the new
// choice.
class TarquenMoneySkinItemView : public MoneySkinItemView {
public:
    void ActivateSkin() override {
        controller().ActivateSkin(skinInd());
        Window::Get<TarquenSkinsWindow>()->UpdateView();
    }

    BOOST_DESCRIBE_CLASS(TarquenMoneySkinItemView, (MoneySkinItemView), (), (), ())
};

} // namespace Tarquen
