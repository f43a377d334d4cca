/*
 * Keeps a single counter entity per world from which persistent ids are drawn, and finds entities
 * again by scanning for the id they carry.
 */
#include "ECSGame/entities/IdsController.h"

#include "ECSGame/entities/ECSUtils.h"
#include "engine/base/Static.h"

#include <limits>

namespace VantorelTools {

namespace {
Static<IdsController*> created;
}

IdsController::IdsController() {
    created = this;
}

IdsController* IdsController::instance() {
    return *created;
}

void IdsController::CheckLoadedWorld() {
    Demand(manager().Count(TypeOf<Ids>()) <= 1, "there is one counter of ids");
}

Id IdsController::CreateId() {
    // The counter entity is made on first use, which is why CheckLoadedWorld accepts a world
    // without one.
    const Entity existing = ECSUtils::GetSingleEntity<Ids>(true);
    Ids& ids = manager().Get<Ids>(existing ? existing : ECSUtils::CreateEntity(Ids{}));
    // Tested before the increment, because overflowing a signed integer is undefined. A fresh
    // counter holds 0, so its first id is 1.
    if (ids.maxUsedId == std::numeric_limits<std::int64_t>::max())
        throw RangeError("every id has been used");
    return {++ids.maxUsedId};
}

Entity IdsController::GetEntity(std::int64_t id) {
    Entity last;
    if (id == NoId)
        return last;
    // The scan does not stop at a match, so among duplicates the last one visited is returned.
    manager().ForEach<Id>([&](Entity e, const Id& candidate) {
        if (candidate.id == id)
            last = e;
    });
    return last;
}

void IdsController::RemoveEntity(std::int64_t id) {
    if (const Entity e = GetEntity(id))
        ECSUtils::RemoveEntity(e);
}

std::int64_t IdsUtils::GetId(Entity e) {
    Id id;
    return e && ECSUtils::TryGet(e, id) ? id.id : IdsController::NoId;
}

} // namespace VantorelTools
