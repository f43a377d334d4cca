#pragma once

#include "ECSGame/skins/SkinViewConfigs.h"
#include "engine/render/Material.h"
#include "game/race/RaceTypes.h"

namespace Tarquen {

/// A racer's skin: one material for each of its types.
struct TarquenMoneySkinViewConfig : SkinViewConfig {
    std::shared_ptr<Material> runnerMaterial;
    std::shared_ptr<Material> jumperMaterial;
    std::shared_ptr<Material> swimmerMaterial;

    std::shared_ptr<Material> GetMaterial(PlayerType playerType) const;

    BOOST_DESCRIBE_CLASS(TarquenMoneySkinViewConfig, (SkinViewConfig),
                         (runnerMaterial, jumperMaterial, swimmerMaterial), (), ())
};

class TarquenMoneySkinsViewConfig : public BehaviourHasInstance<TarquenMoneySkinsViewConfig> {
public:
    std::vector<TarquenMoneySkinViewConfig> skins;

    /// The first skin stands in for an index outside the list.
    const TarquenMoneySkinViewConfig& GetSkin(int skinInd) const;

    const SpritePtr& playerIcon() const;
    const SpritePtr& npc1Icon() const;
    const SpritePtr& npc2Icon() const;

    int executionOrder() const override { return ExecutionOrder::BeforeRoot; }

    BOOST_DESCRIBE_CLASS(TarquenMoneySkinsViewConfig, (BehaviourHasInstance<TarquenMoneySkinsViewConfig>),
                         (skins), (), ())
};

} // namespace Tarquen
