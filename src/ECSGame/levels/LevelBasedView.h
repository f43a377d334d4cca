#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "core/scene/ExecutionOrder.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

/// The label with the level's name.
class LevelBasedView : public BehaviourHasInstance<LevelBasedView> {
public:
    Ref<Text> levelText;

    /// Does nothing in a scene without the label.
    static void SetLevelText(std::string_view text) {
        if (instance())
            Utils::SetTextSafe(instance()->levelText, text);
    }

    int executionOrder() const override { return ExecutionOrder::BeforeRoot; }

    BOOST_DESCRIBE_CLASS(LevelBasedView, (BehaviourHasInstance<LevelBasedView>), (levelText), (), ())
};

} // namespace VantorelTools
