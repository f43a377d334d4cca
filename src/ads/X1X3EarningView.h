#pragma once

#include "ads/WatchAdButtonView.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

/// Offers a reward as it is, or multiplied for watching an advertisement. Each reference may be unset.
class X1X3EarningView : public Component {
public:
    Ref<Text> x1Amount;
    Ref<Text> x3Amount;
    Ref<Text> x3Multiplier;
    Ref<WatchAdButtonView> x3Button;
    Ref<Button> x1Button;
    bool dollarSign = true;

    /// Either may be left out.
    struct Callbacks {
        /// Hears the multiplier that applies: 1 for the plain reward.
        std::function<void(double)> onPressedMultiplier;
        std::function<void(bool)> onPressedMultiplied;
    };

    void Show(double amount, Callbacks callbacks, double multiplier);

private:
    void Awake() override;
    void OnPressed(bool multiplied);

    Callbacks _callbacks;
    double _multiplier = 0;

    BOOST_DESCRIBE_CLASS(X1X3EarningView, (Component),
                         (x1Amount, x3Amount, x3Multiplier, x3Button, x1Button, dollarSign), (), ())
};

} // namespace VantorelTools
