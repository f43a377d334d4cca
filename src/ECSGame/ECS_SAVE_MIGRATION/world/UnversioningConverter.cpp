/*
 * Copies the live world into its saved form and restores it from there. On the way out, TakeEntity
 * and TakeStruct follow the types of the running program, and FromVersionedToUnversioned turns
 * each field into a primitive, an enum name or a nested struct. On the way back, saved names are
 * looked up through GetType in a shared table that UpdateCurrentTypes fills, so the table must be
 * filled first; restoring a world does this itself. Unknown names are logged and skipped, while an
 * unreadable enum text throws.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversioningConverter.h"

#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "engine/base/Excerpt.h"
#include "engine/base/Static.h"
#include "engine/entities/World.h"
#include "utils/Collections.h"
#include "utils/text/StringUtils.h"

namespace VantorelTools::UnversioningConverter {

using namespace WorldMetaDataUtils;

namespace {

// The keys are views of the names inside the type descriptions, not copies, so those descriptions
// must outlive the entries.
Static<std::map<std::string_view, const Type*>> types;

// Recurses through FromVersionedToUnversioned for nested structs. A field that cannot be saved has
// been logged there and is left out here.
UnversionedStruct TakeStruct(const Value& value) {
    UnversionedStruct result;
    for (const Member* field : GetFieldsToSerialize(value.type())) {
        if (auto fieldValue = FromVersionedToUnversioned(field->Get(value)))
            result.Append(field->name, std::move(*fieldValue));
    }
    return result;
}

UnversionedEntity TakeEntity(const World& world, Entity entity) {
    UnversionedEntity result;
    for (const Type* type : componentTypes()) {
        if (world.Has(entity, *type))
            result.Add(type->fullName, TakeStruct(world.Get(entity, *type)));
    }
    // The world keeps a buffer under its buffer type, but the save names it by its item type;
    // RestoreBuffer makes the same step in reverse.
    for (const Type* type : bufferItemTypes()) {
        if (!world.Has(entity, type->bufferType()))
            continue;
        const Value& buffer = world.Get(entity, type->bufferType());
        // The entry is made before the loop, so an empty buffer is saved as well and comes back as
        // an empty one.
        UnversionedBuffer& elements = result.buffers[type->fullName];
        for (std::size_t i = 0; i < buffer.size(); ++i)
            elements.push_back(TakeStruct(buffer.At(i)));
    }
    return result;
}

// A name is tried first, then a whole number. With an enumerator Run of value 2, both "Run" and
// "2" give 2; "7" gives 7 even if no enumerator has it, and other text throws.
Value RestoreEnum(const std::string& text, const Type& type) {
    const Enumerator* named = type.FindEnumerator(text);
    int number = 0;
    if (!named && !StringUtils::TryParse(text, number))
        throw FormatError("{0} is not a value of {1}", Excerpt(text), type.fullName);
    Value value = type.Create();
    value.SetEnumNumber(named ? named->value : number);
    return value;
}

// The type comes from the current field and not from the stored value, so the running program
// decides how the value is read.
Value RestoreField(const Unversioned& stored, const Member& field) {
    return UnversionedToVersioned(stored, SavedName(field.type()));
}

Value RestoreStruct(const UnversionedStruct& stored, const Type& type) {
    Value value = type.Create();
    for (const Member* field : GetFieldsToSerialize(type))
        field->Set(value, RestoreField(stored.At(field->name), *field));
    return value;
}

/// Unlike a nested struct, a component keeps the fields that could be restored.
bool RestoreFields(const UnversionedStruct& stored, const Value& component) {
    const std::string& name = component.type().fullName;
    bool valid = true;
    // A field that fails keeps the value it got when the component was added. The component is
    // const here, yet Set writes through it into the live world.
    for (const Member* field : GetFieldsToSerialize(component.type())) {
        const Unversioned* storedField = stored.Find(field->name);
        if (!storedField) {
            Log::Error("field {0} does not exist in component {1}", field->name, name);
            valid = false;
        } else if (const Value value = RestoreField(*storedField, *field)) {
            field->Set(component, value);
        } else {
            Log::Error("value {0} of field {1} of component {2} cant be converted to versioned",
                       Excerpt(storedField->ToString()), field->name, name);
            valid = false;
        }
    }
    return valid;
}

bool RestoreComponent(Entity entity, const std::string& name, const UnversionedStruct& stored) {
    const Type* type = GetType(name);
    if (!type || type->role != TypeRole::ComponentData) {
        Log::Error("componentType {0} does not exist in current version", name);
        return false;
    }
    // Compares the counts before anything is added, so a component that gained or lost a field is
    // left out whole. Equal counts do not prove equal names: with a, b saved and a, c expected,
    // RestoreFields restores a and logs c as missing.
    if (const std::size_t count = GetFieldsToSerialize(*type).size(); count != stored.fields().size()) {
        Log::Error("componentType {0} fileds count changed ({1} in curr version, {2} in save)", name, count,
                   stored.fields().size());
        return false;
    }
    return RestoreFields(stored, World::current().Add(entity, *type));
}

bool RestoreBuffer(Entity entity, const std::string& name, const UnversionedBuffer& stored) {
    const Type* type = GetType(name);
    if (!type || type->role != TypeRole::BufferElement) {
        Log::Error("buffer {0} does not exist in current version", name);
        return false;
    }
    const Value& buffer = World::current().Add(entity, type->bufferType());
    // Items are assigned in place by index, so the buffer must have its full size before the loop.
    buffer.Resize(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        buffer.At(i).Assign(RestoreStruct(stored[i], *type));
    return true;
}

} // namespace

// Schema and values both come from the running program, so they belong to the same data version.
// The table behind GetType is not used on this path.
UnversionedWorldData VersionedToUnversioned() {
    UnversionedWorldData data;
    data.meta = WorldMetaData::CreateCurrent();
    const World& world = World::current();
    for (const Entity entity : world.entities())
        data.entities.push_back(std::make_shared<UnversionedEntity>(TakeEntity(world, entity)));
    return data;
}

std::optional<Unversioned> FromVersionedToUnversioned(const Value& versionedValue) {
    const Type& type = versionedValue.type();
    if (GetPrimitiveType(type))
        return Unversioned::From(versionedValue);
    if (type.kind == TypeKind::Enum)
        return versionedValue.enumName();
    // Structs are found by the address of their type description, so one that is not in the list
    // is refused even if its name matches.
    if (Utils::IndexOf(allStructTypes(), &type) >= 0)
        return TakeStruct(versionedValue);
    Log::Error("Cant unversion {0}, type = {1}", type.name, type.fullName);
    return std::nullopt;
}

bool UnversionedToVersioned(const UnversionedWorldData& unversionedWorld) {
    // Must come before the first restore, as GetType would otherwise answer from an older or empty
    // table.
    UpdateCurrentTypes();
    World::current().DestroyAllEntities();
    bool valid = true;
    for (const auto& stored : unversionedWorld.entities) {
        const Entity entity = World::current().CreateEntity();
        // The &= runs each restore even after a failure; && would skip everything after the first
        // one. An entity stays in the world even when none of its parts could be restored.
        for (const auto& [name, value] : stored->components)
            valid &= RestoreComponent(entity, name, value);
        for (const auto& [name, elements] : stored->buffers)
            valid &= RestoreBuffer(entity, name, elements);
    }
    return valid;
}

// The absent value for an unknown type tests as false, and RestoreFields relies on that to log the
// field and go on. A primitive is cloned, so the live world does not share it with the saved data.
Value UnversionedToVersioned(const Unversioned& unversionedValue, const std::string& typeFullName) {
    const Type* type = GetType(typeFullName);
    if (!type) {
        Log::Error("Cant version {0}, type = {1}", Excerpt(unversionedValue.ToString()), typeFullName);
        return {};
    }
    if (GetPrimitiveType(*type))
        return unversionedValue.held().Clone();
    if (type->kind == TypeKind::Enum)
        return RestoreEnum(unversionedValue.As<std::string>(), *type);
    return RestoreStruct(unversionedValue.As<UnversionedStruct>(), *type);
}

// Rebuilds the table from nothing. If two types had the same full name, the one added first would
// stay, since emplace does not overwrite: structs come before enums, and enums before primitives.
void UpdateCurrentTypes() {
    types->clear();
    for (const auto* list : {&allStructTypes(), &enumTypes()}) {
        for (const Type* type : *list)
            types->emplace(type->fullName, type);
    }
    for (const PrimitiveType& primitive : allowedPrimitiveTypes())
        types->emplace(primitive.fullName, primitive.type);
}

const Type* GetType(std::string_view fullName) {
    return Utils::GetValueWithDefault(*types, fullName);
}

} // namespace VantorelTools::UnversioningConverter
