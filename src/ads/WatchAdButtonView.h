#pragma once

#include "ads/AdsManager.h"
#include "engine/ui/controls/Button.h"

namespace VantorelTools {

/// A button that offers an advertisement, and is disabled while none can be shown. Each of the references
/// may be unset.
class WatchAdButtonView : public Component {
public:
    /// Anything but Interstitial is a rewarded video.
    AdType type = AdType::RewardedVideo;
    Ref<Button> button;
    Ref<SceneObject> availableParent;
    Ref<SceneObject> notAvailableParent;
    std::string nameInAnalytics;

    static const Ref<AdsManager>& ads() { return AdsManager::instance(); }
    virtual bool available() const;

    void OnWatchPressed();

    // The listeners end with `owner`.

    /// Hears of successes only.
    void SubscribeAdWatched(const Object& owner, std::function<void()> onWatched);
    void SubscribeAdWatched(const Object& owner, std::function<void(bool)> onWatchFinished);

    /// Hears of every press, also when nothing is available.
    void SubscribeWatchAdPressed(const Object& owner, std::function<void()> onWatchAdPressed);

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }

    /// Not the fixed step, which stops while game time is paused.
    void Update() override { Refresh(); }

    virtual void Refresh();
    virtual void InterstitialShow();
    virtual void RewardedShow();

    /// A callback that tells the listeners of that result, if the button is still there by then.
    std::function<void()> Reporting(bool success);

private:
    Signal<bool> _onWatchFinished;
    Signal<> _onWatchAdPressed;

    BOOST_DESCRIBE_CLASS(WatchAdButtonView, (Component),
                         (type, button, availableParent, notAvailableParent, nameInAnalytics), (), ())
};

} // namespace VantorelTools
