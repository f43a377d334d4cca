#include "game/config/EconomyConfigs.h"

#include "engine/scene/Scene.h"
#include "game/config/TarquenMoneySkinsViewConfig.h"
#include "utils/collections/Indexing.h"

namespace Tarquen {

namespace {

/// The fewest and the most skins that a player can own as they buy one of the game's list: those that start
/// unlocked, and all but one. Nothing when there is no list, or nothing in it to buy.
std::optional<std::pair<int, int>> OwnedWhenBuying() {
    // The balance wakes before the rest of the scene, which is built whole by then.
    const TarquenMoneySkinsViewConfig* list = Scene::Find<TarquenMoneySkinsViewConfig>(Inactive::Include);
    if (!list)
        return std::nullopt;
    const auto fewest =
        static_cast<int>(std::ranges::count(list->skins, true, &SkinViewConfig::startUnlocked));
    const int most = Utils::CountSafe(list->skins) - 1;
    return fewest <= most ? std::optional(std::pair(fewest, most)) : std::nullopt;
}

} // namespace

int TarquenMoneySkinConfig::SkinPrice(int unlockedSkinsCount) const {
    return std::max(Utils::TruncateToInt(priceBase + priceMul * (unlockedSkinsCount - 1.0)), 0);
}

void TarquenMoneySkinConfig::Validate() {
    KeepWithin("priceBase", priceBase, 0, std::numeric_limits<int>::max());
    const std::optional<std::pair<int, int>> owned = OwnedWhenBuying();
    if (!owned)
        return;
    // The price is a straight line over the skins owned, so its ends bound it. Each end pays priceBase and
    // priceMul once for each skin owned past the first: below the first, when no skin starts unlocked, it
    // takes priceMul away once.
    int lowest = std::numeric_limits<int>::min();
    int highest = std::numeric_limits<int>::max();
    for (const int end : {owned->first, owned->second}) {
        const int steps = end - 1;
        if (steps > 0)
            lowest = std::max(lowest, -(priceBase / steps));
        else if (steps < 0)
            highest = priceBase;
    }
    KeepWithin("priceMul", priceMul, lowest, highest);
}

} // namespace Tarquen
