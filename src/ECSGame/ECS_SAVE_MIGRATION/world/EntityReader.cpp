/*
 * Turns saved bytes into entities made of unversioned values, following the schema passed in
 * rather than the types of the running build. The constructor checks and indexes that schema;
 * ReadEntity then reads counts and list indices and goes down through the fields recursively.
 * Entries, structs and fields are charged to one budget shared by the whole reader, so a damaged
 * count ends in a FormatError instead of exhausting memory.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/world/EntityReader.h"

#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "utils/Collections.h"
#include "utils/binary/SerializationUtils.h"

namespace VantorelTools {

namespace {

constexpr int MaxDepth = 32;

// A buffer of lone flags, the densest honest content, needs about a quarter of this.
constexpr std::size_t BudgetPerByte = 512;
// The fixed part leaves room for small inputs: with 100 bytes remaining the budget is 1,048,576 +
// 51,200 = 1,099,776.
constexpr std::size_t BaseBudget = 1 << 20;

// ReadStruct appends fields without searching for an existing name, so it relies on this check
// having been made.
void RequireDistinctFields(const SerializedStructMetaData& entry) {
    std::set<std::string_view> names;
    for (const FieldMetaData& field : entry.fields) {
        if (!names.insert(field.name).second)
            throw FormatError("{0} has the field {1} twice", entry.fullName, field.name);
    }
}

} // namespace

EntityReader::EntityReader(BinaryReader& br, const WorldMetaData& meta)
    : _br(br), _meta(meta), _budget(BaseBudget + BudgetPerByte * br.remaining()) {
    for (const auto* entries : {&meta.components, &meta.buffers, &meta.serializedStructs}) {
        for (const SerializedStructMetaData& entry : *entries) {
            RequireDistinctFields(entry);
            // The index points into the schema, which must outlive the reader and stay unchanged.
            // For a name in two lists, emplace keeps the first entry.
            _structs.emplace(entry.fullName, &entry);
        }
    }
    for (const EnumMetaData& entry : meta.enums)
        _enums.insert(entry.fullName);
}

UnversionedEntity EntityReader::ReadEntity() {
    UnversionedEntity entity;
    Utils::Repeat(_br.Read<std::int32_t>(), [&] {
        const SerializedStructMetaData& entry = ReadEntry(_meta.components);
        entity.Add(entry.fullName, ReadStruct(entry));
    });
    Utils::Repeat(_br.Read<std::int32_t>(), [&] {
        const SerializedStructMetaData& entry = ReadEntry(_meta.buffers);
        // Has to come before the lookup with brackets below, which creates the list and would make
        // every buffer seem present.
        if (entity.buffers.contains(entry.fullName))
            throw FormatError("an entity holds the buffer {0} twice", entry.fullName);
        SerializationUtils::ReadList(entity.buffers[entry.fullName], _br, [&] { return ReadStruct(entry); });
    });
    return entity;
}

UnversionedStruct EntityReader::ReadStruct(const SerializedStructMetaData& entry, int depth) {
    // Bounds the recursion for schemas in which a struct holds itself, directly or through others.
    // Depth 32 is still read, 33 is refused.
    if (depth > MaxDepth)
        throw FormatError("{0} contains itself, or lies too deep", entry.fullName);
    // A struct without fields takes no bytes from the stream, so without this charge a huge count
    // of them would cost nothing.
    Spend(sizeof(UnversionedStruct));
    UnversionedStruct value;
    for (const FieldMetaData& field : entry.fields)
        value.Append(field.name, ReadField(field, depth));
    return value;
}

const SerializedStructMetaData&
EntityReader::ReadEntry(const std::vector<SerializedStructMetaData>& entries) {
    // The number read is a place in the schema's list, so it has meaning only with the schema the
    // save was written under.
    const SerializedStructMetaData& entry = Utils::At(entries, _br.Read<std::int32_t>());
    Spend(entry.fullName.size());
    return entry;
}

Unversioned EntityReader::ReadField(const FieldMetaData& field, int depth) {
    Spend(sizeof(UnversionedStruct::Field) + field.name.size() + field.typeFullName.size());
    // Struct names are tried first, then enumerations, whose values are saved by name. Whatever
    // remains must be a primitive, and ReadPrimitive throws if it is not.
    if (const auto nested = _structs.find(field.typeFullName); nested != _structs.end())
        return ReadStruct(*nested->second, depth + 1);
    if (_enums.contains(field.typeFullName))
        return _br.ReadString();
    return WorldMetaDataUtils::ReadPrimitive(_br, field.typeFullName);
}

void EntityReader::Spend(std::size_t bytes) {
    // Compared before subtracting, as the unsigned budget would otherwise wrap round to a huge
    // value.
    if (bytes > _budget)
        throw FormatError("the save claims far more values than a file of its size can hold");
    _budget -= bytes;
}

} // namespace VantorelTools
