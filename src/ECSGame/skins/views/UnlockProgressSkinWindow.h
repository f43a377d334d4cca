#pragma once

#include "ECSGame/levels/WinnableLocationsController.h"
#include "ECSGame/skins/ProgressSkinController.h"
#include "ads/WatchAdButtonView.h"
#include "engine/ui/Image.h"
#include "ui/windows/Window.h"

namespace VantorelTools {

/// Offers a fully earned progress skin for an advertisement. Either answer leads on to the next level.
class UnlockProgressSkinWindow : public Window {
public:
    Ref<Image> ico;
    Ref<Image> icoFilled;
    Ref<WatchAdButtonView> unlockButton;
    /// Never shown.
    Ref<Button> unlockFreeButton;

    static void Show() { Window::Show<UnlockProgressSkinWindow>(); }
    static ProgressSkinController& progressSkin() { return Controller::Require<ProgressSkinController>(); }
    static WinnableLocationsController& levels() {
        return Controller::Require<WinnableLocationsController>();
    }

    void ReceiveAnswer(bool unlock) { _answer = unlock; }
    void OnAdWatched() { ReceiveAnswer(true); }
    void OnClosePressed() override { ReceiveAnswer(false); }

protected:
    void Awake() override;
    void OnEnable() override;

    /// The wait for the answer, which so ends when something else closes the window.
    void LateUpdate() override;

private:
    std::optional<bool> _answer;

    BOOST_DESCRIBE_CLASS(UnlockProgressSkinWindow, (Window), (ico, icoFilled, unlockButton, unlockFreeButton),
                         (), ())
};

} // namespace VantorelTools
