#include "game/Migrations.h"

namespace Tarquen {

namespace {

constexpr std::string_view LevelType = "VantorelTools.ECSGame.Level";
constexpr std::string_view PaymentType = "VantorelTools.ECSGame.Player.Money.MoneySoaking";
constexpr std::string_view IdType = "VantorelTools.ECSGame.Id";
constexpr std::string_view IdsType = "VantorelTools.ECSGame.Ids";

bool Won(const UnversionedWorldData& world) {
    const UnversionedEntity* level = world.GetSingleEntityWithComponent(LevelType);
    return level && level->components.find(LevelType)->second.At("state").As<std::string>() == "win";
}

std::vector<UnversionedEntity*> Payments(const UnversionedWorldData& world) {
    std::vector<UnversionedEntity*> payments;
    for (const UnversionedWorldData::EntityPtr& entity : world.entities)
        if (entity->components.contains(PaymentType))
            payments.push_back(entity.get());
    return payments;
}

} // namespace

void MigrationV1V2::OnAfterMigration(const UnversionedWorldData& /*oldWorld*/,
                                     UnversionedWorldData& newWorld) {
    // Only a build that marks the win's payment hands out ids, so a world with none is from before it.
    if (!Won(newWorld) || newWorld.GetSingleEntityWithComponent(IdsType))
        return;
    const std::vector<UnversionedEntity*> payments = Payments(newWorld);
    if (payments.empty())
        return;
    // Of several, the newest is taken for the win's: saved entities keep the order in which they were made.
    const std::int64_t id = 1;
    newWorld.AddEntity({std::string(IdsType)}).components.find(IdsType)->second.Set("maxUsedId", id);
    newWorld.AddComponent(IdType, *payments.back()).Set("id", id);
}

} // namespace Tarquen
