#pragma once

#include "engine/entities/Entity.h"
#include "engine/entities/System.h"

#include <map>
#include <unordered_map>

namespace Engine {

/// The entities with their components and buffers, and the systems. Entities are always visited in the
/// order of their creation. A reference to a component stays valid until that component is removed.
/// Using a destroyed entity, or a component that it does not have, is an ArgumentError; so is adding a
/// component whose type the game has not registered as component data, or a buffer whose element it
/// has not registered as a buffer element, since saves would leave them out.
class World {
public:
    /// The one world of the running application.
    static World& current();

    Entity CreateEntity();
    void DestroyEntity(Entity entity);
    void DestroyAllEntities();
    bool Exists(Entity entity) const;
    std::vector<Entity> entities() const;

    // By a type chosen at run time. A buffer is a component of the element type's `bufferType`.

    bool Has(Entity entity, const Type& type) const;
    /// The component in place.
    const Value& Get(Entity entity, const Type& type) const;
    /// Adds a default value unless there is one already, and returns it in place.
    const Value& Add(Entity entity, const Type& type);
    void Remove(Entity entity, const Type& type);
    std::vector<const Type*> ComponentTypes(Entity entity) const;
    int Count(const Type& type) const;
    /// The null entity when no entity has the type.
    Entity First(const Type& type) const;

    // By static type.

    template <class T>
    bool Has(Entity entity) const {
        return Has(entity, TypeOf<T>());
    }

    template <class T>
    T& Get(Entity entity) const {
        return *static_cast<T*>(Get(entity, TypeOf<T>()).address());
    }

    template <class T>
    T& Add(Entity entity, T data) {
        return *static_cast<T*>(Add(entity, TypeOf<T>()).address()) = std::move(data);
    }

    /// Calls `visit(entity, component, others...)` for each entity that has all these types. The callback
    /// may create and destroy entities; those it creates are not visited.
    template <class T, class... Others, class Visit>
    void ForEach(Visit&& visit) {
        const Serial end = _nextSerial;
        for (Serial from = 0; const Row* row = FindFrom(TypeOf<T>(), from, end);) {
            const Entity entity = row->entity;
            from = SerialOf(entity) + 1;
            // The copies keep the components in memory should the callback destroy their entity.
            if ((Has<Others>(entity) && ...))
                visit(entity, Value(row->value).As<T>(),
                      Value(Get(entity, TypeOf<Others>())).template As<Others>()...);
        }
    }

    /// The same object on every call for one class.
    System& GetOrCreateSystem(const Type& type);
    void UpdateSystems();

private:
    /// Counts creations; unlike an index it is never used again.
    using Serial = std::uint64_t;

    struct Slot {
        int version = 0;
        std::optional<Serial> serial;
    };

    struct Row {
        Entity entity;
        Value value;
    };

    Serial SerialOf(Entity entity) const;
    const Row* Find(Entity entity, const Type& type) const;
    const Row* FindFrom(const Type& type, Serial from, Serial end) const;

    std::vector<Slot> _slots;
    std::vector<int> _freeIndices;
    Serial _nextSerial = 0;
    std::map<Serial, Entity> _entities;
    std::unordered_map<const Type*, std::map<Serial, Row>> _tables;
    std::vector<std::pair<const Type*, std::shared_ptr<System>>> _systems;
};

} // namespace Engine
