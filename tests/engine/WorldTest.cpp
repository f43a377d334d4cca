#include "engine/entities/World.h"

#include "engine/base/Errors.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct Health {
    int points = 0;
};
struct Poisoned {};

TEST(World, VisitsInCreationOrderWhileEntitiesComeAndGo) {
    World world;
    std::vector<Entity> entities;
    for (int i = 0; i < 5; ++i)
        world.Add(entities.emplace_back(world.CreateEntity()), Poisoned{});
    for (int i : {4, 2, 0, 3, 1})
        world.Add(entities[i], Health{i});
    world.Remove(entities[3], TypeOf<Poisoned>());

    std::vector<int> visited;
    world.ForEach<Health, Poisoned>([&](Entity entity, Health& health, Poisoned&) {
        if (entity == entities[0])
            world.DestroyEntity(entities[1]);
        world.DestroyEntity(entity);
        const Entity born = world.CreateEntity();
        world.Add(born, Health{9});
        world.Add(born, Poisoned{});
        visited.push_back(health.points);
    });
    EXPECT_THAT(visited, testing::ElementsAre(0, 2, 4));
    EXPECT_EQ(world.First(TypeOf<Health>()), entities[3]);
}

TEST(World, AnOldHandleNeverReachesANewEntity) {
    World world;
    const Entity old = world.CreateEntity();
    world.Add(old, Health{1});
    world.DestroyAllEntities();
    const Entity fresh = world.CreateEntity();

    EXPECT_EQ(fresh.index, old.index);
    EXPECT_FALSE(world.Exists(old));
    EXPECT_FALSE(world.Exists(Entity()));
    EXPECT_THROW(world.Get<Health>(old), ArgumentError);
    EXPECT_THROW(world.Get<Health>(fresh), ArgumentError);
}

} // namespace
} // namespace Engine
