/*
 * Keeps each entity under a serial that only grows, and the components in one table per type,
 * sorted by that serial; walking a table therefore follows the order of creation. A handle is
 * first checked against its slot's version and turned into the serial, which then finds the row in
 * a table. Slots, free indices, the entity map and the tables describe the same entities, so
 * creation and destruction must change them together.
 */
#include "engine/entities/World.h"

#include "engine/base/Errors.h"
#include "engine/base/Guarded.h"
#include "engine/base/Static.h"
#include "engine/reflection/TypeRegistry.h"

#include <algorithm>

namespace Engine {

namespace {
Static<World> world;

/// Saves keep only the records that the game registers as component data or as buffer elements, so the
/// world takes nothing else: the next restart would lose it without a word.
void RequireSaved(const Type& type) {
    const std::vector<const Type*>& registered = TypeRegistry::game().types;
    const bool component = type.role == TypeRole::ComponentData && std::ranges::count(registered, &type) > 0;
    // A buffer's type is a list, while the game registers its element, so the search goes through
    // the elements' buffer types.
    const bool buffer = std::ranges::any_of(registered, [&](const Type* element) {
        return element->role == TypeRole::BufferElement && &element->bufferType() == &type;
    });
    if (component || buffer)
        return;
    if (type.kind == TypeKind::List)
        throw ArgumentError("{0} is not registered as a buffer element, so saves would leave out its buffers",
                            type.element().fullName);
    throw ArgumentError("{0} is not registered as component data, so saves would leave it out",
                        type.fullName);
}

} // namespace

World& World::current() {
    return world;
}

Entity World::CreateEntity() {
    // A new slot's index passes through the free list too, so both cases continue alike.
    if (_freeIndices.empty()) {
        _freeIndices.push_back(static_cast<int>(_slots.size()));
        _slots.emplace_back();
    }
    const int index = _freeIndices.back();
    _freeIndices.pop_back();

    Slot& slot = _slots[index];
    // The higher version makes older handles to this index fail: index 0 goes out as 0:1, then as
    // 0:2 after a destruction. It starts at 1, so no entity equals the null handle.
    slot = {slot.version + 1, _nextSerial++};
    return _entities.emplace_hint(_entities.end(), *slot.serial, Entity{index, slot.version})->second;
}

void World::DestroyEntity(Entity entity) {
    // Throws for a stale handle before anything is changed, so an index cannot enter the free list
    // twice.
    const Serial serial = SerialOf(entity);
    for (auto& [type, table] : _tables)
        table.erase(serial);
    _entities.erase(serial);
    // The version stays for the next creation to raise; until then the empty serial marks the
    // entity as gone.
    _slots[entity.index].serial.reset();
    _freeIndices.push_back(entity.index);
}

void World::DestroyAllEntities() {
    // Looks up the newest entity afresh each round, because the destruction erases its map entry.
    while (!_entities.empty())
        DestroyEntity(_entities.rbegin()->second);
}

bool World::Exists(Entity entity) const {
    if (entity.index < 0 || entity.index >= std::ssize(_slots))
        return false;
    const Slot& slot = _slots[entity.index];
    return slot.serial && slot.version == entity.version;
}

std::vector<Entity> World::entities() const {
    std::vector<Entity> result;
    result.reserve(_entities.size());
    for (const auto& [serial, entity] : _entities)
        result.push_back(entity);
    return result;
}

// False means that a living entity lacks the type; a destroyed entity throws.
bool World::Has(Entity entity, const Type& type) const {
    return Find(entity, type) != nullptr;
}

const Value& World::Get(Entity entity, const Type& type) const {
    if (const Row* row = Find(entity, type))
        return row->value;
    throw ArgumentError("entity {0}:{1} has no {2}", entity.index, entity.version, type.name);
}

const Value& World::Add(Entity entity, const Type& type) {
    if (const Row* row = Find(entity, type))
        return row->value;
    auto table = _tables.find(&type);
    // A table lasts as long as the world, so this is the first time that the type enters it.
    if (table == _tables.end()) {
        // Comes before the insertion, so a refused type leaves no table that would let it pass
        // next time.
        RequireSaved(type);
        table = _tables.try_emplace(&type).first;
    }
    auto& rows = table->second;
    // The end is only a hint: an older entity that gets its component late is still sorted in by
    // serial.
    return rows.emplace_hint(rows.end(), SerialOf(entity), Row{entity, type.Create()})->second.value;
}

void World::Remove(Entity entity, const Type& type) {
    // Called for its errors alone; once it returns, the table and the row exist.
    Get(entity, type);
    _tables.at(&type).erase(SerialOf(entity));
}

std::vector<const Type*> World::ComponentTypes(Entity entity) const {
    const Serial serial = SerialOf(entity);
    std::vector<const Type*> types;
    for (const auto& [type, table] : _tables) {
        if (table.contains(serial))
            types.push_back(type);
    }
    return types;
}

int World::Count(const Type& type) const {
    const auto table = _tables.find(&type);
    return table == _tables.end() ? 0 : static_cast<int>(table->second.size());
}

Entity World::First(const Type& type) const {
    const Row* row = FindFrom(type, 0, _nextSerial);
    return row ? row->entity : Entity();
}

System& World::GetOrCreateSystem(const Type& type) {
    for (const auto& [existingType, system] : _systems) {
        if (*existingType == type)
            return *system;
    }
    // Listed before OnCreate runs, so a system that asks for its own class there gets this object
    // and not a second one.
    System& system = *_systems.emplace_back(&type, type.Create().Share<System>()).second;
    system.OnCreate();
    return system;
}

void World::UpdateSystems() {
    // Goes by index because an update may create systems and so move the vector's contents; those
    // are updated in the same frame.
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        if (System& system = *_systems[i].second; system.enabled)
            Guarded([&] { system.OnUpdate(); });
    }
}

World::Serial World::SerialOf(Entity entity) const {
    if (!Exists(entity))
        throw ArgumentError("entity {0}:{1} does not exist", entity.index, entity.version);
    return *_slots[entity.index].serial;
}

const World::Row* World::Find(Entity entity, const Type& type) const {
    const Serial serial = SerialOf(entity);
    return FindFrom(type, serial, serial + 1);
}

// Finds the first row with a serial from `from` up to but not including `end`. With rows 2, 5 and
// 9, the range 3 to 9 gives 5, and 6 to 9 gives null.
const World::Row* World::FindFrom(const Type& type, Serial from, Serial end) const {
    const auto table = _tables.find(&type);
    if (table == _tables.end())
        return nullptr;
    const auto row = table->second.lower_bound(from);
    return row != table->second.end() && row->first < end ? &row->second : nullptr;
}

} // namespace Engine
