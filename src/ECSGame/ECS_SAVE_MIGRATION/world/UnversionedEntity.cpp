/*
 * Turns one entity into bytes and back. Writing is driven by the schema, not by the entity:
 * WriteHeld walks the schema's entries, and WriteUnversioned walks a struct's fields, calling
 * itself for nested ones. Field values go out without name or tag, so the bytes can be understood
 * only beside the same schema. Reading is handed to EntityReader, which is given that schema too.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversionedEntity.h"

#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "ECSGame/ECS_SAVE_MIGRATION/world/EntityReader.h"
#include "utils/Collections.h"
#include "utils/binary/SerializationUtils.h"

namespace VantorelTools {

namespace {

/// The count, then each held value after its entry's place in the schema, in the schema's order.
void WriteHeld(const auto& held, const std::vector<SerializedStructMetaData>& entries, BinaryWriter& bw,
               auto writeValue) {
    // The loop never meets a held name that the schema lacks, so matches are counted to find one.
    // With a schema of A, B, C and an entity that holds C and A, the output is 2, 0, A's value, 2,
    // C's value.
    std::size_t written = 0;
    bw.Write(static_cast<std::int32_t>(held.size()));
    Utils::ForEachWithInd(entries, [&](const SerializedStructMetaData& entry, std::int32_t index) {
        if (const auto found = held.find(entry.fullName); found != held.end()) {
            bw.Write(index);
            writeValue(found->second, entry);
            ++written;
        }
    });
    // The count and the matched values are already in the writer here, so after this throw its
    // bytes are not a whole entity.
    if (written != held.size())
        throw FormatError("an entity holds a type that is not in its schema");
}

// The ending need not begin at a dot: "Health" matches both "Game.Health" and "Game.MaxHealth",
// and an empty ending matches whatever is held.
bool AnyNameEndsWith(const auto& held, std::string_view ending) {
    return std::ranges::any_of(held, [&](const auto& entry) { return entry.first.ends_with(ending); });
}

} // namespace

void UnversionedEntity::Write(BinaryWriter& bw, const WorldMetaData& meta) const {
    const auto writeStruct = [&](const UnversionedStruct& value, const SerializedStructMetaData& entry) {
        WriteUnversioned(value, entry, bw, meta);
    };
    WriteHeld(components, meta.components, bw, writeStruct);
    WriteHeld(buffers, meta.buffers, bw, [&](const UnversionedBuffer& buffer, const auto& entry) {
        SerializationUtils::WriteList(buffer, bw, [&](const auto& element) { writeStruct(element, entry); });
    });
}

// The new entity is read in full before the assignment, so a throw leaves the old contents as they
// were.
void UnversionedEntity::Read(BinaryReader& br, const WorldMetaData& meta) {
    *this = EntityReader(br, meta).ReadEntity();
}

void UnversionedEntity::WriteUnversioned(const UnversionedStruct& value,
                                         const SerializedStructMetaData& valueMeta, BinaryWriter& bw,
                                         const WorldMetaData& meta) {
    for (const FieldMetaData& field : valueMeta.fields) {
        const Unversioned& fieldValue = value.At(field.name);
        // Structs are tried first, then enums, which go out as text. What remains must be a
        // primitive of exactly the schema's type, since nothing in the bytes would tell a reader
        // that another type was written.
        if (const auto* nested = meta.GetAnyStructMeta(field.typeFullName))
            WriteUnversioned(fieldValue.As<UnversionedStruct>(), *nested, bw, meta);
        else if (meta.IsEnum(field.typeFullName))
            bw.Write(fieldValue.As<std::string>());
        else if (fieldValue.typeName() == field.typeFullName)
            WorldMetaDataUtils::WritePrimitive(bw, fieldValue);
        else
            throw FormatError("the {0} {1} holds a {2}", field.typeFullName, field.name,
                              fieldValue.typeName());
    }
}

UnversionedStruct UnversionedEntity::ReadUnversioned(const SerializedStructMetaData& valueMeta,
                                                     BinaryReader& br, const WorldMetaData& meta) {
    return EntityReader(br, meta).ReadStruct(valueMeta);
}

UnversionedStruct& UnversionedEntity::Add(const std::string& componentFullName, UnversionedStruct value) {
    // A name that is already there keeps its old value, as emplace does not overwrite. The
    // returned reference stays valid while other components are added, because map entries do not
    // move.
    const auto [entry, added] = components.emplace(componentFullName, std::move(value));
    if (!added)
        throw ArgumentError("the entity already holds {0}", componentFullName);
    return entry->second;
}

bool UnversionedEntity::HasComponent(std::string_view componentName) const {
    return AnyNameEndsWith(components, componentName);
}

bool UnversionedEntity::HasBuffer(std::string_view bufferName) const {
    return AnyNameEndsWith(buffers, bufferName);
}

} // namespace VantorelTools
