#pragma once

#include "ECSGame/money/PlayerMoneyController.h"
#include "utils/scene/SafeSetters.h"
#include "utils/text/ShownText.h"

namespace VantorelTools {

/// Shows the running income multiplier and the time it has left. Each of the references may be unset.
class IncomeMultiplierView : public Component {
public:
    Ref<SceneObject> activeParent;
    Ref<Text> multiplierLabel;
    Ref<Text> remainingTime;

private:
    void FixedUpdate() override {
        const auto [multiplier, remaining] =
            Controller::Require<PlayerMoneyController>().GetIncomeMultiplierDuration();
        const bool running = remaining < std::numeric_limits<float>::max();
        Utils::SetActiveSafe(activeParent, running);
        if (!running)
            return;
        Utils::SetTextSafe(multiplierLabel, "x" + Utils::ToString(multiplier, 0));
        Utils::SetTextSafe(remainingTime, fmt::format("({0})", Utils::ToShownTime(remaining)));
    }

    BOOST_DESCRIBE_CLASS(IncomeMultiplierView, (Component), (activeParent, multiplierLabel, remainingTime),
                         (), ())
};

} // namespace VantorelTools
