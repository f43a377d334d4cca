/*
 * Carries out a single migration step: it copies the old world's entities into the new world, then
 * walks the schema differences and calls a handler method, found by its name, for each one that
 * affects the data. Handler names are built from the kind of change, the short type names and the
 * field path. Two maps pair each old entity with its copy, so handlers can be given both sides.
 * The old world supplies the original values, while results are written to the new one.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/migration/HandlerNames.h"
#include "ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "utils/Collections.h"

namespace VantorelTools {

using namespace HandlerNames;

namespace {

/// The structs from the component or buffer element down to the one that holds the changed field.
std::vector<UnversionedStruct*> GetFieldParents(UnversionedEntity& entity, std::optional<int> bufferInd,
                                                const MetaDataChange& change) {
    const std::string& root = change.parentTypeFullName;
    // Checked first because the subscripts below would insert an empty entry for a missing key.
    if (bufferInd ? !entity.buffers.contains(root) : !entity.components.contains(root))
        throw KeyError("an entity lacks the {0} whose field has changed", root);

    std::vector parents{bufferInd ? &Utils::At(entity.buffers[root], *bufferInd) : &entity.components[root]};
    // The path is stored innermost first, so it is walked from the back. For {x, pos, body} the
    // result is the root, body and pos, and the last of these holds x. Index 0 is left out because
    // it is the changed field itself.
    for (int i = Utils::LastInd(change.parentFields); i > 0; --i)
        parents.push_back(&parents.back()->At(change.parentFields[i]).As<UnversionedStruct>());
    return parents;
}

std::vector<Value> Prepend(const Value& first, const std::vector<Value>& rest) {
    return Utils::AddingRange(std::vector{first}, rest);
}

} // namespace

// The caller must have set newWorld.meta and left its entities empty, since the copies are
// appended. Both pointers are set first because the methods below reach the worlds through them.
// OnMetaDataChange follows the handler for the same change, and the final check also covers what
// OnAfterMigration did.
Verdict Migration::Migrate(const UnversionedWorldData& oldWorld, UnversionedWorldData& newWorld) {
    _oldWorld = &oldWorld;
    _newWorld = &newWorld;
    CopyEntities();
    MigrationManager::IterateMetaDataDiffs(oldWorld.meta, newWorld.meta, [&](const MetaDataChange& change) {
        Handle(change);
        OnMetaDataChange(change, oldWorld, newWorld);
    });
    OnAfterMigration(oldWorld, newWorld);
    return newWorld.Verify();
}

// Gives null for an entity that a handler added, as only the copies made by CopyEntities are in
// the map.
const UnversionedEntity* Migration::GetOldEntity(const UnversionedEntity& newEntity) const {
    return Utils::GetValueWithDefault(_oldEntities, &newEntity).get();
}

// The map shares ownership, so this still finds a copy that a handler has dropped from the new
// world.
UnversionedEntity* Migration::GetNewEntity(const UnversionedEntity& oldEntity) const {
    return Utils::GetValueWithDefault(_newEntities, &oldEntity).get();
}

// Additions are handled before removals, so calling this from the handler of the added component
// moves the data away in time: the later removal finds nothing under the old name and calls no
// handler. Entities without the old component are left alone.
void Migration::RenameComponent(const std::string& oldFullName, const std::string& newFullName) {
    for (const EntityPtr& entity : newWorld().entities) {
        if (auto component = entity->components.extract(oldFullName))
            entity->Add(newFullName, std::move(component.mapped()));
    }
}

// Handlers start from a full copy, so whatever no change touches carries over by itself. The maps
// are keyed by address and own the entities they pair, which keeps an address from being reused
// while the step runs.
void Migration::CopyEntities() {
    _oldEntities.clear();
    _newEntities.clear();
    for (const EntityPtr& oldEntity : oldWorld().entities) {
        const EntityPtr newEntity = std::make_shared<UnversionedEntity>(*oldEntity);
        newWorld().entities.push_back(newEntity);
        _oldEntities[newEntity.get()] = oldEntity;
        _newEntities[oldEntity.get()] = newEntity;
    }
}

void Migration::Handle(const MetaDataChange& change) {
    const WorldMetaData& meta = newWorld().meta;
    const std::string& type = change.parentTypeFullName;
    switch (change.changeType) {
    case ChangeType::AddComponent:
        // The entry must exist, because an added type was taken from the new schema's own list.
        return HandleTypeAdded(AddComponentMethodName(change.newTypeShort()), *meta.GetComponentMeta(type));
    case ChangeType::AddBuffer:
        return HandleTypeAdded(AddBufferMethodName(change.newTypeShort()), *meta.GetBufferMeta(type));
    case ChangeType::RemoveComponent:
        return HandleComponentRemoved(change);
    case ChangeType::RemoveBuffer:
        return HandleBufferRemoved(change);
    default:
        return IterateEntititesWithParent(type, [&](const Place& place) { HandleField(change, place); });
    }
}

// Called once per added type, not per entity, so the handler must exist even if no entity is to
// receive the type. It gets both worlds and decides for itself where to add data.
void Migration::HandleTypeAdded(const std::string& handlerName, const SerializedStructMetaData& entry) {
    CallHandler(handlerName, {Value::Of(entry), Value::Of(oldWorld()), Value::Of(newWorld())});
}

// The loops that call handlers run over a copy of the list, since a handler may add and drop entities.

void Migration::HandleComponentRemoved(const MetaDataChange& change) {
    for (const EntityPtr& entity : Utils::Clone(newWorld().entities)) {
        const UnversionedEntity* oldEntity = GetOldEntity(*entity);
        if (!oldEntity)
            continue;
        // The extracted node keeps the component alive during the call. A handler is looked up
        // only if some copied entity really had the component.
        if (const auto removed = entity->components.extract(change.oldTypeFullName)) {
            CallHandler(RemoveComponentMethodName(change.oldTypeShort()),
                        Prepend(Value::Of(removed.mapped()), EntityArguments(*oldEntity, *entity)));
        }
    }
}

void Migration::HandleBufferRemoved(const MetaDataChange& change) {
    for (const EntityPtr& entity : Utils::Clone(newWorld().entities)) {
        const auto removed = entity->buffers.extract(change.oldTypeFullName);
        // The handler is called once per entity with the whole buffer, not once per element.
        if (const UnversionedEntity* oldEntity = GetOldEntity(*entity); removed && oldEntity) {
            CallHandler(RemoveBufferMethodName(change.oldTypeShort()),
                        Prepend(Value::Of(removed.mapped()), EntityArguments(*oldEntity, *entity)));
        }
    }
}

void Migration::HandleField(const MetaDataChange& change, const Place& place) {
    const std::string& field = change.parentFields.front();
    const std::string oldType = change.oldTypeShort();
    const std::string newType = change.newTypeShort();

    // Looked up afresh each time, because a handler may have moved it.
    const auto owner = [&](const EntityPtr& entity) {
        return GetFieldParents(*entity, place.bufferInd, change).back();
    };
    const auto oldValue = [&]() -> const Unversioned& { return owner(place.oldEntity)->At(field); };
    const auto editing = [&] { return GetFieldEditing(place, change); };
    const auto store = [&](const std::string& handlerName, const std::vector<Value>& arguments) {
        // The handler's result is stored only after it has returned, and a handler that returns
        // nothing storable stops the migration with an error.
        std::optional<Unversioned> result = Unversioned::From(CallHandler(handlerName, arguments));
        if (!result)
            throw CastError("{0} must return the value to store", handlerName);
        owner(place.newEntity)->Set(field, std::move(*result));
    };

    if (change.changeType == ChangeType::AddField) {
        store(AddFieldMethodName(newType, field, change), editing());
    } else if (change.changeType == ChangeType::RemoveField) {
        // The field leaves the new struct before the handler runs; its value is still available
        // because oldValue reads the old entity.
        owner(place.newEntity)->Remove(field);
        CallHandler(RemoveFieldMethodName(oldType, field, change), Prepend(oldValue().held(), editing()));
    } else if (change.changeType == ChangeType::ConvertField) {
        // Converting passes the old value first, then the enclosing structs, entities and worlds.
        store(ConvertFieldMethodName(oldType, newType, field, change), Prepend(oldValue().held(), editing()));
    } else if (const auto& name = oldValue().As<std::string>();
               !newWorld().meta.GetEnumMeta(change.newTypeFullName)->Has(name)) {
        store(EnumValueRemovedMethodName(oldType, field, name, change), editing());
    }
}

void Migration::IterateEntititesWithParent(const std::string& parentTypeFullName,
                                           const std::function<void(const Place&)>& onFound) const {
    for (const EntityPtr& entity : Utils::Clone(newWorld().entities)) {
        // Entities added by handlers have no old counterpart to read from and are passed over.
        const EntityPtr oldEntity = Utils::GetValueWithDefault(_oldEntities, entity.get());
        if (!oldEntity)
            continue;
        if (entity->components.contains(parentTypeFullName)) {
            onFound({oldEntity, entity, std::nullopt});
        } else if (const auto buffer = entity->buffers.find(parentTypeFullName);
                   buffer != entity->buffers.end()) {
            // The indices come from the new buffer but are used for the old one too, so elements
            // must keep their positions until all field changes are handled.
            for (const int bufferInd : Utils::GetIndsList(buffer->second))
                onFound({oldEntity, entity, bufferInd});
        }
    }
}

// Builds the arguments in old and new pairs from the innermost struct outwards. For x inside pos
// of a component, that is old and new pos, old and new component, old and new entity, old and new
// world. Both parent lists have the same length because they follow the same path.
std::vector<Value> Migration::GetFieldEditing(const Place& place, const MetaDataChange& change) const {
    const auto oldParents = GetFieldParents(*place.oldEntity, place.bufferInd, change);
    const auto newParents = GetFieldParents(*place.newEntity, place.bufferInd, change);
    std::vector<Value> arguments;
    for (int level = Utils::LastInd(oldParents); level >= 0; --level) {
        arguments.push_back(Value::Of(*oldParents[level]));
        arguments.push_back(Value::Of(*newParents[level]));
    }
    return Utils::AddingRange(std::move(arguments), EntityArguments(*place.oldEntity, *place.newEntity));
}

std::vector<Value> Migration::EntityArguments(const UnversionedEntity& oldEntity,
                                              UnversionedEntity& newEntity) const {
    return {Value::Of(oldEntity), Value::Of(newEntity), Value::Of(oldWorld()), Value::Of(newWorld())};
}

// Matches only non-static methods that are not public, so making a handler public hides it from
// this search.
const Member* Migration::GetMigrationMethod(std::string_view name) const {
    return Utils::Find(Value::Of(*this).type().allMembers(), [&](const Member* member) {
        return member->name == name && member->kind == Member::Kind::Method && !member->isStatic &&
               member->visibility != Visibility::Public;
    });
}

Value Migration::CallHandler(const std::string& name, const std::vector<Value>& arguments) {
    const Value self = Value::Of(*this);
    const Member* handler = GetMigrationMethod(name);
    // Thrown outside the try block, so a missing handler is reported as such and not as one that
    // failed.
    if (!handler)
        throw NullError("{0} has no handler {1}", self.type().name, name);
    try {
        return handler->Call(self, arguments);
    } catch (const std::exception&) {
        // Adds the handler's name and keeps the original exception nested inside.
        std::throw_with_nested(InvalidOperationError("the migration handler {0} failed", name));
    }
}

} // namespace VantorelTools
