/*
 * Holds the state of a badge that callers refresh through UpdateView: shown, closing or hidden,
 * told apart by two flags.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// The badge of a timed multiplier. When the multiplier ends it stays for its closing animation.
class MultiplierButtonView : public Component {
public:
    // These names must match the triggers that the animator knows.
    static constexpr std::string_view StartAnimTrigger = "activate";
    static constexpr std::string_view FinishAnimTrigger = "deactivate";

    Ref<Animator> animator;
    // Its length sets how long the closing lasts, so it must be set before a shown badge is
    // hidden.
    ClipPtr deactivationClip;
    Ref<Text> multiplier;
    /// May be unset.
    Ref<Image> remainingTimeFill;

    bool shown() const { return _shown; }
    bool isHiding() const { return _isHiding; }
    // Means something only while isHiding(): being shown again ends the countdown without
    // resetting this.
    float hidingRemainingTime() const { return _hidingRemainingTime; }
    float deactivationDuraton() const;

    virtual void UpdateView(bool shown, double factor, float elapsed, float duration);

private:
    void Update() override;

    bool _shown = false;
    bool _isHiding = false;
    float _hidingRemainingTime = 0;

    BOOST_DESCRIBE_CLASS(MultiplierButtonView, (Component),
                         (animator, deactivationClip, multiplier, remainingTimeFill), (), ())
};

} // namespace VantorelTools
