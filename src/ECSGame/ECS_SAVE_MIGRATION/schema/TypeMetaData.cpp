/*
 * Builds the schema entries for structs and enumerations from reflected types or from a stream,
 * and compares, hashes and prints them. Write and Read of an entry must take the same items in the
 * same order, as nothing in the stream marks them. The hashes are taken over sorted copies, and
 * the equality operators rest on them.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/schema/TypeMetaData.h"

#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "utils/Collections.h"
#include "utils/Hash.h"
#include "utils/binary/SerializationUtils.h"
#include "utils/text/PrintCollection.h"

namespace VantorelTools {

using SerializationUtils::ReadList;
using SerializationUtils::WriteList;
using Utils::ToHash;

// Field types go in under SavedName, so a primitive gets the name that ReadPrimitive later looks
// up. The order of GetFieldsToSerialize is kept, as values are read back in it.
SerializedStructMetaData SerializedStructMetaData::CreateFromType(const Type& type) {
    const auto describe = [](const Member* field) {
        return FieldMetaData{WorldMetaDataUtils::SavedName(field->type()), field->name};
    };
    return {type.fullName, Utils::ConvertAll(WorldMetaDataUtils::GetFieldsToSerialize(type), describe)};
}

std::string SerializedStructMetaData::GetFieldTypeFullName(std::string_view fieldName, bool logErrors) const {
    const auto field = std::ranges::find(fields, fieldName, &FieldMetaData::name);
    if (field != fields.end())
        return field->typeFullName;
    if (logErrors)
        Log::Error("cant find field {0} type, it does not exist in {1}", fieldName, fullName);
    return {};
}

std::int32_t SerializedStructMetaData::GetHashCode() const {
    const auto fieldsHash =
        ToHash(Utils::SortedBy(Utils::Clone(fields), &FieldMetaData::name),
               [](const auto& field) { return ToHash(ToHash(field.name), ToHash(field.typeFullName)); });
    return static_cast<std::int32_t>(ToHash(fieldsHash, ToHash(fullName)));
}

std::string SerializedStructMetaData::ToString() const {
    const auto print = [](const FieldMetaData& field) { return field.typeFullName + " " + field.name; };
    return fmt::format("{0} (fields:{1})", fullName, Utils::PrintCollection(fields, {.toString = print}));
}

void SerializedStructMetaData::Write(BinaryWriter& bw) const {
    bw.Write(fullName);
    WriteList(fields, bw, [&](const FieldMetaData& field) {
        bw.Write(field.typeFullName);
        bw.Write(field.name);
    });
}

void SerializedStructMetaData::Read(BinaryReader& br) {
    fullName = br.ReadString();
    // The braces fix the order of the two reads: type name first, then field name, as Write puts
    // them.
    ReadList(fields, br, [&] { return FieldMetaData{br.ReadString(), br.ReadString()}; });
}

// Only the names are kept, so giving an enumerator another number leaves the entry unchanged.
EnumMetaData EnumMetaData::CreateFromType(const Type& type) {
    return {type.fullName, Utils::ConvertAll(type.enumerators, &Enumerator::name)};
}

// Both output lists are replaced, not added to. From {A, B} to {B, C}, C is added and A is
// removed; a renamed value therefore shows up in both lists.
void EnumMetaData::GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum,
                            std::vector<std::string>& addedValues, std::vector<std::string>& removedValues) {
    addedValues = Utils::Filter(newEnum.values, [&](const auto& value) { return !oldEnum.Has(value); });
    removedValues = Utils::Filter(oldEnum.values, [&](const auto& value) { return !newEnum.Has(value); });
}

bool EnumMetaData::Has(std::string_view value) const {
    return Utils::IndexOf(values, value) >= 0;
}

// With equal sizes, looking in one direction is enough, provided that no list repeats a name.
bool EnumMetaData::SameAs(const EnumMetaData& other) const {
    return values.size() == other.values.size() &&
           std::ranges::all_of(other.values, [this](const auto& value) { return Has(value); });
}

std::string EnumMetaData::PrintValues() const {
    return Utils::PrintCollection(values);
}

std::int32_t EnumMetaData::GetHashCode() const {
    // The names are sorted by themselves, so moving an enumerator within its enumeration does not
    // change the hash.
    const auto valuesHash = ToHash(Utils::SortedBy(Utils::Clone(values), std::identity()),
                                   [](const std::string& value) { return ToHash(value); });
    return static_cast<std::int32_t>(ToHash(valuesHash, ToHash(fullName)));
}

std::string EnumMetaData::ToString() const {
    return fmt::format("{0} (values:{1})", fullName, PrintValues());
}

void EnumMetaData::Write(BinaryWriter& bw) const {
    bw.Write(fullName);
    WriteList(values, bw, [&](const std::string& value) { bw.Write(value); });
}

void EnumMetaData::Read(BinaryReader& br) {
    fullName = br.ReadString();
    ReadList(values, br, [&] { return br.ReadString(); });
}

} // namespace VantorelTools
