/*
 * Declares the tabs of the skins window in three layers: a base that lists slots, a template that
 * ties it to a kind of skin by its tag, and the concrete tabs with their texts. The window calls
 * SetActiveTab, which stores the flag and refreshes the tab through the virtual UpdateView.
 */
#pragma once

#include "ECSGame/skins/views/SkinItemViews.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

/// The slots of one kind of skin.
class SkinsTabView : public Component {
public:
    Ref<SceneObject> slotsParent;
    Ref<SkinItemView> slotPrefab;

    virtual std::string TabName() const = 0;
    virtual std::string TabHint() const = 0;
    virtual SkinsController& controller() const = 0;
    virtual SkinsController::ViewConfigs viewConfigs() const = 0;

    bool isActiveTab() const { return _isActiveTab; }
    // Refreshes even when the flag stays the same, which the window relies on to redraw its tabs.
    void SetActiveTab(bool isActiveTab);

    // An override has to call the base version, which fills the slots.
    virtual void UpdateView();

private:
    std::vector<Ref<SkinItemView>> _shownItems;
    bool _isActiveTab = false;

    BOOST_DESCRIBE_CLASS(SkinsTabView, (Component), (slotsParent, slotPrefab), (), ())
};

/// A tab for the kind of skin whose entity is tagged with T.
template <class T>
class SkinsTabViewOf : public SkinsTabView {
public:
    SkinsController& controller() const override { return Controller::Require<SkinsControllerOf<T>>(); }
    // Goes through the virtual controller(), so a tab that narrows it takes its configs from the
    // same object.
    SkinsController::ViewConfigs viewConfigs() const override { return controller().viewConfigs(); }

    BOOST_DESCRIBE_CLASS(SkinsTabViewOf, (SkinsTabView), (), (), ())
};

/// Also sells a random locked skin.
class MoneySkinTabView : public SkinsTabViewOf<MoneySkin> {
public:
    Ref<Button> unlockButton;
    Ref<Text> unlockPriceText;

    std::string TabName() const override { return "Skins"; }
    std::string TabHint() const override { return "Unlock random skin."; }
    // The narrower return type makes prices and purchases reachable without a cast.
    MoneySkinController& controller() const override { return Controller::Require<MoneySkinController>(); }
    bool enoughMoney() const { return controller().enoughMoney(); }

    void UpdateView() override;
    void OnUnlockRandomSkinPressed();

protected:
    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(MoneySkinTabView, (SkinsTabViewOf<MoneySkin>), (unlockButton, unlockPriceText), (),
                         ())
};

// Its slots show a fill only if slotPrefab is a ProgressSkinItemView, whose UpdateView draws it.
class ProgressSkinTabView : public SkinsTabViewOf<ProgressSkin> {
public:
    std::string TabName() const override { return "Backgrounds"; }
    std::string TabHint() const override { return "Unlock backgrounds by passing levels."; }

    BOOST_DESCRIBE_CLASS(ProgressSkinTabView, (SkinsTabViewOf<ProgressSkin>), (), (), ())
};

} // namespace VantorelTools
