#pragma once

#include "engine/reflection/Type.h"
#include "utils/binary/BinaryStream.h"

#include <vector>

// The entries of a schema. Equality goes by hash, and so ignores the order of fields and values.
namespace VantorelTools {

struct FieldMetaData {
    std::string typeFullName;
    std::string name;
};

/// The saved shape of one struct.
struct SerializedStructMetaData final : IBinarySerializable {
    std::string fullName;
    /// In the order in which their values are written.
    std::vector<FieldMetaData> fields;

    explicit SerializedStructMetaData(std::string fullName = {}) : fullName(std::move(fullName)) {}
    SerializedStructMetaData(std::string fullName, std::vector<FieldMetaData> fields)
        : fullName(std::move(fullName)), fields(std::move(fields)) {}

    static SerializedStructMetaData CreateFromType(const Type& type);

    /// Empty when there is no such field.
    std::string GetFieldTypeFullName(std::string_view fieldName, bool logErrors) const;

    bool operator==(const SerializedStructMetaData& other) const {
        return GetHashCode() == other.GetHashCode();
    }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
    void Write(BinaryWriter& bw) const override;
    void Read(BinaryReader& br) override;
};

/// The value names of one enumeration.
struct EnumMetaData final : IBinarySerializable {
    std::string fullName;
    std::vector<std::string> values;

    EnumMetaData(std::string fullName = {}, std::vector<std::string> values = {})
        : fullName(std::move(fullName)), values(std::move(values)) {}

    static EnumMetaData CreateFromType(const Type& type);
    static void GetDiffs(const EnumMetaData& oldEnum, const EnumMetaData& newEnum,
                         std::vector<std::string>& addedValues, std::vector<std::string>& removedValues);

    bool Has(std::string_view value) const;

    /// The same names in any order, whatever the enumerations are called.
    bool SameAs(const EnumMetaData& other) const;
    std::string PrintValues() const;

    bool operator==(const EnumMetaData& other) const { return GetHashCode() == other.GetHashCode(); }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
    void Write(BinaryWriter& bw) const override;
    void Read(BinaryReader& br) override;
};

} // namespace VantorelTools
