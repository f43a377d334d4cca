#pragma once

#include "engine/base/Errors.h"
#include "engine/entities/World.h"
#include "utils/Framework.h"

#include <algorithm>

namespace VantorelTools {

/// One UTF-16 unit of a text that is kept on an entity.
struct StringChar {
    int charInt = 0;

    BOOST_DESCRIBE_CLASS(StringChar, (), (charInt), (), ())
};

template <class T>
using DynamicBuffer = std::vector<T>;

/// The short way to the one entity world. Using a destroyed entity, or a component that an entity does not
/// have, is an ArgumentError.
namespace ECSUtils {

inline constexpr int MaxStringChars = 100;

// Entities

bool Exists(Entity e);
void RemoveEntity(Entity e);
/// A new entity with copies of all the source's components; the null entity for the null entity.
Entity Clone(Entity source);
/// Whether the entity carries a DurableProcess that has time left.
bool IsInProcess(Entity e);

template <class... T>
Entity CreateEntity(T... data) {
    const Entity e = World::current().CreateEntity();
    (World::current().Add(e, std::move(data)), ...);
    return e;
}

// Components

template <class T>
void AddComponent(Entity e, T data) {
    World::current().Add(e, std::move(data));
}

template <class T>
bool HasComponent(Entity e) {
    return World::current().Has<T>(e);
}

template <class T>
T GetComponentData(Entity e) {
    return World::current().Get<T>(e);
}

template <class T>
T Get(Entity e) {
    return GetComponentData<T>(e);
}

/// `data` is all zero when the entity has no T.
template <class T>
bool TryGetComponent(Entity e, T& data) {
    const bool has = HasComponent<T>(e);
    data = has ? Get<T>(e) : T{};
    return has;
}

template <class T>
bool TryGet(Entity e, T& data) {
    return TryGetComponent(e, data);
}

/// `change` edits a copy, which is then written back.
template <class T>
void ModifyComponent(Entity e, std::invocable<T&> auto change) {
    T data = Get<T>(e);
    change(data);
    World::current().Get<T>(e) = data;
}

template <class T>
void RemoveComponent(Entity e) {
    World::current().Remove(e, TypeOf<T>());
}

template <class T>
bool TryRemoveComponent(Entity e) {
    const bool has = HasComponent<T>(e);
    if (has)
        RemoveComponent<T>(e);
    return has;
}

// Components of a type chosen at run time. The values that these give are copies.

bool HasComponent(Entity e, const Type& componentType);
Value GetComponentData(Entity e, const Type& componentType);
bool TryGetComponent(Entity e, const Type& componentType, Value& data);
void SetComponentData(Entity e, const Type& componentType, const Value& data);
void AddComponentData(Entity e, const Type& componentType, const Value& data);

// Buffers

template <class T>
DynamicBuffer<T>& GetBuffer(Entity e) {
    return World::current().Get<DynamicBuffer<T>>(e);
}

template <class T>
DynamicBuffer<T>& AddBuffer(Entity e) {
    World::current().Add(e, TypeOf<DynamicBuffer<T>>());
    return GetBuffer<T>(e);
}

template <class T>
void ModifyItem(DynamicBuffer<T>& buffer, int index, std::invocable<T&> auto change) {
    if (index < 0 || index >= std::ssize(buffer))
        throw RangeError("there is no {0} {1} among {2}", TypeOf<T>().name, index, buffer.size());
    T item = buffer[index];
    change(item);
    buffer.at(index) = item;
}

template <class T>
int Count(const DynamicBuffer<T>& buffer, std::predicate<const T&> auto predicate) {
    return static_cast<int>(std::ranges::count_if(buffer, predicate));
}

// Queries

/// The callback may create and destroy entities; neither kind is visited afterwards.
template <class T>
void ForEachEntityWith(std::invocable<Entity> auto callback) {
    World::current().ForEach<T>([&](Entity e, T&) { callback(e); });
}

template <class T>
std::vector<Entity>& GetAllEntitiesWith(std::vector<Entity>& list) {
    list.clear();
    ForEachEntityWith<T>([&](Entity e) { list.push_back(e); });
    return list;
}

template <class T>
std::vector<Entity> GetAllEntitiesWith() {
    std::vector<Entity> list;
    GetAllEntitiesWith<T>(list);
    return list;
}

template <class T>
void RemoveAllEntitiesWith() {
    ForEachEntityWith<T>(RemoveEntity);
}

/// Several are always an InvalidOperationError, and so is none unless `canBeNull`.
Entity GetSingleEntity(const Type& componentType, bool canBeNull = false);

template <class T>
Entity GetSingleEntity(bool canBeNull = false) {
    return GetSingleEntity(TypeOf<T>(), canBeNull);
}

template <class T>
std::optional<T> GetSingleComponentData(bool canBeNull = false) {
    const Entity e = GetSingleEntity<T>(canBeNull);
    return e ? std::optional(Get<T>(e)) : std::nullopt;
}

// A text on an entity

bool HasString(Entity e);
std::string GetString(Entity e);
void AddString(Entity e, std::string_view str);
void ChangeString(Entity e, std::string_view str);
void SetString(Entity e, std::string_view str);

} // namespace ECSUtils
} // namespace VantorelTools
