#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/schema/Unversioned.h"
#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"

#include <concepts>

namespace VantorelTools {

/// One saved entity. Its components and buffers go by their types' full names.
struct UnversionedEntity {
    std::map<std::string, UnversionedStruct, std::less<>> components;
    std::map<std::string, UnversionedBuffer, std::less<>> buffers;

    void Write(BinaryWriter& bw, const WorldMetaData& meta) const;
    void Read(BinaryReader& br, const WorldMetaData& meta);

    static void WriteUnversioned(const UnversionedStruct& value, const SerializedStructMetaData& valueMeta,
                                 BinaryWriter& bw, const WorldMetaData& meta);
    static UnversionedStruct ReadUnversioned(const SerializedStructMetaData& valueMeta, BinaryReader& br,
                                             const WorldMetaData& meta);

    /// Throws ArgumentError when the entity has that component already.
    UnversionedStruct& Add(const std::string& componentFullName, UnversionedStruct value);

    /// Any ending of the full name will do.
    bool HasComponent(std::string_view componentName) const;
    bool HasBuffer(std::string_view bufferName) const;

    /// Edits a field of kind T in place; false when there is no such component or field.
    template <class T>
    bool Change(std::string_view componentFullName, std::string_view fieldName,
                std::invocable<T&> auto action) {
        const auto component = components.find(componentFullName);
        Unversioned* value = component == components.end() ? nullptr : component->second.Find(fieldName);
        if (value)
            action(value->As<T>());
        return value;
    }
};

} // namespace VantorelTools
