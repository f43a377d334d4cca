/*
 * Works out from the type registry which structs and enumerations belong in a save, and checks
 * that they can be saved. Components and buffer elements are the roots; serialisable structs join
 * only when a saved struct has a field of their type, and enumerations are gathered after that.
 * The lists are built once in a shared registry object, and the accessors hand out references into
 * it. Validation walks from the roots down through the fields and collects its complaints as text.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"

#include "engine/base/Static.h"
#include "engine/reflection/TypeRegistry.h"
#include "utils/Collections.h"
#include "utils/text/PrintCollection.h"

namespace VantorelTools::WorldMetaDataUtils {

namespace {

using Types = std::vector<const Type*>;

Types WithRole(TypeRole role) {
    return Utils::Filter(TypeRegistry::game().types, [&](const Type* type) { return type->role == role; });
}

struct Registry {
    Types components = WithRole(TypeRole::ComponentData);
    Types bufferItems = WithRole(TypeRole::BufferElement);
    // Members are initialised in the order of declaration, so this one has to stay below the two
    // lists it joins.
    Types allStructs = Utils::AddingRange(Utils::Clone(components), bufferItems);
    Types serializedStructs;
    Types enums;

    Registry() {
        Types candidates = WithRole(TypeRole::Serializable);
        // Repeats until a scan adopts nothing, because an adopted struct can bring in the types of
        // its own fields. With candidates [A, B], where a component holds A and A holds B, the
        // first scan passes over B and adopts A, and the second adopts B. Candidates that are
        // still left are used by no saved struct and are dropped.
        while (AdoptFieldStructs(candidates)) {
        }
        // Has to follow the loop: IsFieldType searches allStructs, and an enumeration used only in
        // a struct adopted late would be missed before.
        enums = Utils::Filter(TypeRegistry::game().types, [&](const Type* type) {
            return type->kind == TypeKind::Enum && IsFieldType(type);
        });
    }

    bool IsFieldType(const Type* type) const {
        return Utils::Any(allStructs, [&](const Type* owner) {
            return Utils::Any(owner->fields(), [&](const Member* field) { return &field->type() == type; });
        });
    }

    /// One scan, from the last candidate to the first; the order is part of the save format.
    bool AdoptFieldStructs(Types& candidates) {
        const std::size_t before = candidates.size();
        for (const Type* candidate : Utils::Reversed(candidates)) {
            if (!IsFieldType(candidate))
                continue;
            std::erase(candidates, candidate);
            serializedStructs.push_back(candidate);
            // Joining at once lets its fields count for the rest of this scan. From [B, A], with B
            // held by A, both are adopted in one go.
            allStructs.push_back(candidate);
        }
        return candidates.size() < before;
    }
};

Static<Registry> registry;

// Returns false in every case, so a caller can report and refuse in one expression. Without a text
// to add to, only the message is lost.
bool Refuse(std::string* sb, const std::string& line) {
    if (sb)
        *sb += line + "\n";
    return false;
}

} // namespace

const Types& componentTypes() {
    return registry->components;
}

const Types& bufferItemTypes() {
    return registry->bufferItems;
}

const Types& serializedStructs() {
    return registry->serializedStructs;
}

const Types& enumTypes() {
    return registry->enums;
}

const Types& allStructTypes() {
    return registry->allStructs;
}

const std::string& SavedName(const Type& type) {
    const PrimitiveType* primitive = GetPrimitiveType(type);
    return primitive ? primitive->fullName : type.fullName;
}

// Schema entries and validation both take their fields from here, so a change in selection or
// order reaches both, and the order changes the save format.
std::vector<const Member*> GetFieldsToSerialize(const Type& type) {
    return type.fields();
}

bool IsCurrentMetaValid(std::string* sb) {
    bool valid = true;
    for (const Type* type : componentTypes())
        valid &= TypeAllowed(*type, sb);
    for (const Type* type : bufferItemTypes())
        valid &= SerializedStructDataTypeAllowed(*type, sb);
    return valid;
}

bool TypeAllowed(const Type& type, std::string* sb) {
    if (GetPrimitiveType(type))
        return true;
    if (type.kind == TypeKind::Record)
        return SerializedStructDataTypeAllowed(type, sb);
    if (type.kind == TypeKind::Enum) {
        // The enumeration is looked up by address among all registered types, not just in
        // enumTypes.
        const bool registered = Utils::IndexOf(TypeRegistry::game().types, &type) >= 0;
        return registered || Refuse(sb, "enum " + type.name + " not found in executing assembly");
    }
    const auto names =
        Utils::PrintCollection(allowedPrimitiveTypes(), {.toString = &PrimitiveType::fullName});
    return Refuse(sb, "type " + type.name + " is not serialized struct, enum or one of " + names);
}

bool SerializedStructDataTypeAllowed(const Type& type, std::string* sb) {
    if (type.kind != TypeKind::Record)
        return Refuse(sb, type.name + " should be struct");
    bool allowed = true;
    if (Utils::IndexOf(allStructTypes(), &type) < 0)
        allowed = Refuse(sb, "struct " + type.name + " not found in executing assembly");
    if (type.role == TypeRole::None)
        allowed = Refuse(sb, type.name + " must be component data, a buffer element or serialisable");
    // Fields are checked even when the struct itself was refused, and nested structs come back
    // here through TypeAllowed.
    for (const Member* field : GetFieldsToSerialize(type))
        allowed &= TypeAllowed(field->type(), sb);
    return allowed;
}

} // namespace VantorelTools::WorldMetaDataUtils
