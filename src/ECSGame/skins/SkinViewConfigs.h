/*
 * Lists the skins that this build offers, one list for those bought and one for those earned, each
 * held by a component that is reached through instance(). The controllers append lock flags to the
 * save by position in these lists. Inserting or reordering items would therefore attach saved
 * flags to other skins, while adding at the end is harmless to them.
 */
#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "core/scene/ExecutionOrder.h"
#include "engine/ui/art/Sprite.h"

namespace VantorelTools {

/// How one skin looks in lists. Its position in its list is the skin's index everywhere.
struct SkinViewConfig {
    SpritePtr ico;
    // Read only when the skin's flag is first appended, so a later change does not reach existing
    // saves.
    bool startUnlocked = false;

    BOOST_DESCRIBE_CLASS(SkinViewConfig, (), (ico, startUnlocked), (), ())
};

struct MoneySkinViewConfig : SkinViewConfig {
    BOOST_DESCRIBE_CLASS(MoneySkinViewConfig, (SkinViewConfig), (), (), ())
};

struct ProgressSkinViewConfig : SkinViewConfig {
    /// Shown as the fill of the progress.
    SpritePtr icoFilled;

    BOOST_DESCRIBE_CLASS(ProgressSkinViewConfig, (SkinViewConfig), (icoFilled), (), ())
};

class MoneySkinsViewConfig : public BehaviourHasInstance<MoneySkinsViewConfig> {
public:
    // Controllers hand out pointers to these elements, and slots find their index by address.
    std::vector<MoneySkinViewConfig> items;

    int executionOrder() const override { return ExecutionOrder::BeforeRoot; }

    BOOST_DESCRIBE_CLASS(MoneySkinsViewConfig, (BehaviourHasInstance<MoneySkinsViewConfig>), (items), (), ())
};

class ProgressSkinsViewConfig : public BehaviourHasInstance<ProgressSkinsViewConfig> {
public:
    std::vector<ProgressSkinViewConfig> items;

    int executionOrder() const override { return ExecutionOrder::BeforeRoot; }

    BOOST_DESCRIBE_CLASS(ProgressSkinsViewConfig, (BehaviourHasInstance<ProgressSkinsViewConfig>), (items),
                         (), ())
};

} // namespace VantorelTools
