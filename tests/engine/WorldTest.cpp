/*
 * Tests the entity store: which entities a visit reaches while others are created and destroyed,
 * how handles behave once their entity is gone, and which record types are accepted. A type must
 * be registered for the way it is used, as a single record or as the element of a buffer. The
 * fixture gives every test a fresh world.
 */
#include "engine/entities/World.h"

#include "engine/base/Errors.h"
#include "engine/reflection/TypeRegistry.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

struct Health {
    int points = 0;
};
struct Poisoned {};
struct Note {};
struct Loose {};

/// A world over records that the test registers as a game would.
class EntityWorld : public testing::Test {
protected:
    EntityWorld() {
        // Each type covers a different case: Health and Poisoned are single records, Note is
        // allowed only inside a buffer, and Loose is serializable but neither of the two.
        TypeScope("Test")
            .AddComponentData<Health, Poisoned>()
            .AddBufferElement<Note>()
            .AddSerializable<Loose>();
    }

    World world;
};

TEST_F(EntityWorld, VisitsInCreationOrderWhileEntitiesComeAndGo) {
    std::vector<Entity> entities;
    for (int i = 0; i < 5; ++i)
        world.Add(entities.emplace_back(world.CreateEntity()), Poisoned{});
    // Health is added out of order, with the entity's position as its points, so a visit in order
    // of insertion would show up as 4, 2, 0.
    for (int i : {4, 2, 0, 3, 1})
        world.Add(entities[i], Health{i});
    world.Remove(entities[3], TypeOf<Poisoned>());

    std::vector<int> visited;
    world.ForEach<Health, Poisoned>([&](Entity entity, Health& health, Poisoned&) {
        if (entity == entities[0])
            world.DestroyEntity(entities[1]);
        world.DestroyEntity(entity);
        // Created during the visit with both records, so it matches, yet it must not be visited;
        // otherwise a 9 would appear and the loop would keep feeding itself.
        const Entity born = world.CreateEntity();
        world.Add(born, Health{9});
        world.Add(born, Poisoned{});
        // The entity is already destroyed and new records have been added, so the visited record
        // must stay readable until the callback returns.
        visited.push_back(health.points);
    });
    // Entity 1 is destroyed before its turn, and entity 3 no longer has Poisoned.
    EXPECT_THAT(visited, testing::ElementsAre(0, 2, 4));
    // Entity 3 is older than the three born during the visit and comes first, even if those took
    // over lower slots that had become free.
    EXPECT_EQ(world.First(TypeOf<Health>()), entities[3]);
}

TEST_F(EntityWorld, AnOldHandleNeverReachesANewEntity) {
    const Entity old = world.CreateEntity();
    world.Add(old, Health{1});
    world.DestroyAllEntities();
    const Entity fresh = world.CreateEntity();

    // The slot is reused, so the index alone cannot tell the two handles apart.
    EXPECT_EQ(fresh.index, old.index);
    EXPECT_FALSE(world.Exists(old));
    EXPECT_FALSE(world.Exists(Entity()));
    EXPECT_THROW(world.Get<Health>(old), ArgumentError);
    // The new entity must not inherit the Health that its slot held before; a missing record fails
    // with the same error type as a dead handle.
    EXPECT_THROW(world.Get<Health>(fresh), ArgumentError);
}

TEST_F(EntityWorld, TakesNoRecordThatSavesWouldLeaveOut) {
    using Add = void (*)(World&, Entity);
    const std::pair<Add, const char*> refused[]{
        {[](World& world, Entity e) { world.Add(e, Loose{}); }, "Loose is not registered as component data"},
        {[](World& world, Entity e) { world.Add(e, std::vector<Loose>()); },
         "Loose is not registered as a buffer element"},
        {[](World& world, Entity e) { world.Add(e, std::vector<Health>()); },
         "Health is not registered as a buffer element"},
        {[](World& world, Entity e) { world.Add(e, Note{}); }, "Note is not registered as component data"}};
    const Entity entity = world.CreateEntity();
    for (const auto& [add, message] : refused) {
        EXPECT_THAT([&] { add(world, entity); },
                    testing::ThrowsMessage<ArgumentError>(testing::HasSubstr(message)));
    }
    // A refused Add must leave nothing behind on the entity.
    EXPECT_THAT(world.ComponentTypes(entity), testing::IsEmpty());

    // The whole vector is one component, accepted because its element type is registered for
    // buffers.
    world.Add(entity, std::vector<Note>(2));
    EXPECT_EQ(world.Get<std::vector<Note>>(entity).size(), 2u);
}

} // namespace
} // namespace Engine
