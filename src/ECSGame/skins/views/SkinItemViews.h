#pragma once

#include "ECSGame/skins/MoneySkinController.h"
#include "ECSGame/skins/ProgressSkinController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"

namespace VantorelTools {

/// One slot of the skins window. It puts on its skin without testing the lock, so its button belongs under
/// `unlockedParent`.
class SkinItemView : public Component {
public:
    Ref<Image> ico;
    Ref<Button> activateButton;
    Ref<SceneObject> selectionParent;
    Ref<SceneObject> unlockedParent;
    Ref<SceneObject> lockedParent;
    /// May be unset.
    Ref<ParticleSystem> unlockParticles;

    virtual SkinsController& controller() const = 0;

    /// -1 for a config that is not among the controller's; such a slot counts as locked.
    int skinInd() const { return _skinInd; }
    bool locked() const { return _skinInd < 0 || controller().IsLocked(_skinInd); }
    bool selected() const { return controller().activeSkinInd() == _skinInd; }

    void Show(const SkinViewConfig& config);
    virtual void UpdateView();
    virtual void ActivateSkin();
    void PlayUnlockEffect();

protected:
    void Awake() override;

private:
    SkinViewConfig _config;
    int _skinInd = -1;

    BOOST_DESCRIBE_CLASS(SkinItemView, (Component),
                         (ico, activateButton, selectionParent, unlockedParent, lockedParent,
                          unlockParticles),
                         (), ())
};

/// A slot for the kind of skin whose entity is tagged with T.
template <class T>
class SkinItemViewOf : public SkinItemView {
public:
    SkinsController& controller() const override { return Controller::Require<SkinsControllerOf<T>>(); }

    BOOST_DESCRIBE_CLASS(SkinItemViewOf, (SkinItemView), (), (), ())
};

class MoneySkinItemView : public SkinItemViewOf<MoneySkin> {
    BOOST_DESCRIBE_CLASS(MoneySkinItemView, (SkinItemViewOf<MoneySkin>), (), (), ())
};

class ProgressSkinItemView : public SkinItemViewOf<ProgressSkin> {
public:
    /// Filled as far as the skin has been earned.
    Ref<Image> icoFilled;

    ProgressSkinController& controller() const override {
        return Controller::Require<ProgressSkinController>();
    }

    /// Shows a progress skin in whichever of the images are set; nothing for the index -1.
    static void Show(const Ref<Image>& ico, const Ref<Image>& icoFilled, int skinInd, float progress);
    using SkinItemView::Show;

    void UpdateView() override;

    BOOST_DESCRIBE_CLASS(ProgressSkinItemView, (SkinItemViewOf<ProgressSkin>), (icoFilled), (), ())
};

} // namespace VantorelTools
