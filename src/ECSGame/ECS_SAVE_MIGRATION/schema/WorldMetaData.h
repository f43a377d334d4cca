#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/schema/TypeMetaData.h"

#include <map>
#include <optional>

namespace VantorelTools {

/// Short names by full name. Migration handlers are named with them.
using ShortNames = std::map<std::string, std::string>;

/// The schema of one data version. Saves refer to components and buffers by their place in these lists.
struct WorldMetaData final : IBinarySerializable {
    /// What ReadVersion gives for a damaged header.
    static constexpr int NoVersion = -1;

    int version = 0;
    std::vector<SerializedStructMetaData> components;
    /// The structs that occur only as fields.
    std::vector<SerializedStructMetaData> serializedStructs;
    std::vector<SerializedStructMetaData> buffers;
    std::vector<EnumMetaData> enums;

    /// The schema of the running build.
    static WorldMetaData CreateCurrent();

    void WriteVersion(BinaryWriter& wr) const;
    static int ReadVersion(BinaryReader& br);

    /// Everything but the version.
    void Write(BinaryWriter& bw) const override;
    void Read(BinaryReader& br) override;

    /// Version and body in Base64.
    std::string EncodeToString() const;
    static std::optional<WorldMetaData> DecodeFromString(std::optional<std::string_view> str);

    // Each gives null when there is no such entry.
    const SerializedStructMetaData* GetComponentMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetBufferMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetSerializedStructMeta(std::string_view fullName) const;
    const SerializedStructMetaData* GetAnyStructMeta(std::string_view fullName) const;
    const EnumMetaData* GetEnumMeta(std::string_view fullName) const;

    bool IsComponent(std::string_view fullName) const { return GetComponentMeta(fullName); }
    bool IsBuffer(std::string_view fullName) const { return GetBufferMeta(fullName); }
    bool IsSerializedStruct(std::string_view fullName) const { return GetSerializedStructMeta(fullName); }
    bool IsEnum(std::string_view fullName) const { return GetEnumMeta(fullName); }

    /// Each name with as few namespaces as tell it from the others, the primitives included.
    ShortNames CreateShortNames() const;
    static std::string ToWriteableFullName(std::string_view typeFullName);

    /// Ignores the order of entries, fields and values.
    bool operator==(const WorldMetaData& other) const { return GetHashCode() == other.GetHashCode(); }
    std::int32_t GetHashCode() const;
    std::string ToString() const;
};

} // namespace VantorelTools
