#include "game/Migrations.h"

#include "game/config/EconomyConfigs.h"
#include "game/race/TarquenLevelsController.h"
#include "utils/collections/Searching.h"

#include <array>
#include <cmath>

namespace Tarquen {

namespace {

constexpr std::string_view LevelType = "VantorelTools.ECSGame.Level";
constexpr std::string_view LocationsType = "VantorelTools.ECSGame.Locations.LocationsData";
constexpr std::string_view PaymentType = "VantorelTools.ECSGame.Player.Money.MoneySoaking";
constexpr std::string_view IdType = "VantorelTools.ECSGame.Id";
constexpr std::string_view IdsType = "VantorelTools.ECSGame.Ids";

const UnversionedStruct* SingleComponent(const UnversionedWorldData& world, std::string_view componentType) {
    const UnversionedEntity* holder = world.GetSingleEntityWithComponent(componentType);
    return holder ? &holder->components.find(componentType)->second : nullptr;
}

/// The index of the level that the world has won and not yet settled, by the rule that settles it.
std::optional<int> WonLevel(const UnversionedWorldData& world) {
    const UnversionedStruct* level = SingleComponent(world, LevelType);
    const UnversionedStruct* locations = SingleComponent(world, LocationsType);
    if (!level || !locations || level->At("state").As<std::string>() != "win")
        return std::nullopt;
    return TarquenLevelsController::LevelOfLoadedWorld(locations->At("currLocationInd").As<int>(),
                                                       level->At("levelsPlayed").As<int>(), true);
}

std::vector<UnversionedEntity*> Holders(const UnversionedWorldData& world, std::string_view componentType) {
    std::vector<UnversionedEntity*> holders;
    for (const UnversionedWorldData::EntityPtr& entity : world.entities)
        if (entity->components.contains(componentType))
            holders.push_back(entity.get());
    return holders;
}

std::int64_t SavedId(const UnversionedEntity* entity) {
    return entity->components.find(IdType)->second.At("id").As<std::int64_t>();
}

/// What the builds of data version 1 paid for winning a level, as a base and an amount per level index: at
/// first the reward that the code gives by default, later the one that the game was tuned to. It is their
/// history, so it stays as it is whatever the balance becomes.
struct EarlierReward {
    int base = 0;
    int perLevel = 0;
};
constexpr std::array VersionOneRewards{EarlierReward{50, 0}, EarlierReward{20, 5}};

/// The multiples of a win's reward: without an advertisement, and with each one that it offers.
constexpr std::array WinMultiples{1, 2, 3};

/// Whether some version-1 build paid that total for winning a level of an index in [first, last], once or
/// with an advertisement's multiple.
bool PaysTheWinOfALevelIn(double total, int first, int last) {
    const auto pays = [&](const EarlierReward& reward, int multiple) {
        if (reward.perLevel == 0)
            return first <= last && total == multiple * static_cast<double>(reward.base);
        // Any level that can pay it lies at that index; the formula itself decides whether it does.
        const double index = std::round((total / multiple - reward.base) / reward.perLevel);
        return index >= first && index <= last &&
               total == multiple * static_cast<double>(MoneyConfig::LevelWinMoney(
                                       reward.base, reward.perLevel, static_cast<int>(index)));
    };
    return std::ranges::any_of(VersionOneRewards, [&](const EarlierReward& reward) {
        return std::ranges::any_of(WinMultiples, [&](int multiple) { return pays(reward, multiple); });
    });
}

/// Whether the save shows that the payment is not the won level's: it pays another currency, or what a
/// version-1 build paid for an earlier level and never for this one. Otherwise it can be the win's, and a
/// quit during the win's coins is the common way to leave such a save.
bool CannotBeTheWinsPayment(const UnversionedEntity& payment, int wonLevel) {
    const UnversionedStruct& soaking = payment.components.find(PaymentType)->second;
    if (soaking.At("currency").As<std::string>() != "Soft")
        return true;
    const double total = soaking.At("totalIncome").As<double>();
    return wonLevel > 0 && PaysTheWinOfALevelIn(total, 0, wonLevel - 1) &&
           !PaysTheWinOfALevelIn(total, wonLevel, wonLevel);
}

void AddCounter(UnversionedWorldData& world, std::int64_t maxUsedId) {
    world.AddEntity({std::string(IdsType)}).components.find(IdsType)->second.Set("maxUsedId", maxUsedId);
}

} // namespace

void MigrationV1V2::OnAfterMigration(const UnversionedWorldData& /*oldWorld*/,
                                     UnversionedWorldData& newWorld) {
    const std::optional<int> level = WonLevel(newWorld);
    // Only a build that marks the win's payment hands out ids, so a world with none is from before it.
    if (!level || newWorld.GetSingleEntityWithComponent(IdsType))
        return;
    // Ids without their counter come from an edited or damaged save. The payment with one is the win's, as
    // it was for the build that wrote it; the counter starts past them all, so that none is handed out twice.
    const std::vector<UnversionedEntity*> identified = Holders(newWorld, IdType);
    if (!identified.empty()) {
        AddCounter(newWorld, Utils::Max(identified, SavedId));
        return;
    }
    // The win pays after every payment of an earlier one has begun, and saved entities keep the order in
    // which they were made. So the newest payment is the win's, unless the save shows that it is an earlier
    // level's: then the win has not been paid yet, and is settled as a fresh one is.
    const std::vector<UnversionedEntity*> payments = Holders(newWorld, PaymentType);
    if (payments.empty() || CannotBeTheWinsPayment(*payments.back(), *level))
        return;
    const std::int64_t id = 1;
    AddCounter(newWorld, id);
    newWorld.AddComponent(IdType, *payments.back()).Set("id", id);
}

} // namespace Tarquen
