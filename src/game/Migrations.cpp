#include "game/Migrations.h"

#include "game/config/EconomyConfigs.h"
#include "utils/collections/Searching.h"

#include <array>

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

/// The index of the level that the world has won and not yet settled.
std::optional<int> WonLevel(const UnversionedWorldData& world) {
    const UnversionedStruct* level = SingleComponent(world, LevelType);
    const UnversionedStruct* locations = SingleComponent(world, LocationsType);
    if (!level || !locations || level->At("state").As<std::string>() != "win")
        return std::nullopt;
    return locations->At("currLocationInd").As<int>();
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

/// Whether it pays what the win pays: the level's reward, or twice or three times that for an advertisement.
bool CanBeTheWinsPayment(const UnversionedEntity& payment, int level) {
    const UnversionedStruct& soaking = payment.components.find(PaymentType)->second;
    const double reward = MoneyConfig::instance()->LevelWinMoney(level);
    const double total = soaking.At("totalIncome").As<double>();
    return soaking.At("currency").As<std::string>() == "Soft" &&
           std::ranges::any_of(std::array{1, 2, 3}, [&](int multiple) { return total == multiple * reward; });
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
    // which they were made. So the newest payment is the win's, unless it pays what no win of this level
    // does: then the win has not been paid yet, and is settled as a fresh one is.
    const std::vector<UnversionedEntity*> payments = Holders(newWorld, PaymentType);
    if (payments.empty() || !CanBeTheWinsPayment(*payments.back(), *level))
        return;
    const std::int64_t id = 1;
    AddCounter(newWorld, id);
    newWorld.AddComponent(IdType, *payments.back()).Set("id", id);
}

} // namespace Tarquen
