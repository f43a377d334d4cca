#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversionedEntity.h"

#include <set>

namespace VantorelTools {

/// Reads entity records against the schema that came with them. Neither is trusted: depth is limited, and
/// time and memory stay in proportion to the number of bytes.
class EntityReader {
public:
    EntityReader(BinaryReader& br, const WorldMetaData& meta);

    UnversionedEntity ReadEntity();
    UnversionedStruct ReadStruct(const SerializedStructMetaData& entry, int depth = 0);

private:
    const SerializedStructMetaData& ReadEntry(const std::vector<SerializedStructMetaData>& entries);
    Unversioned ReadField(const FieldMetaData& field, int depth);
    void Spend(std::size_t bytes);

    BinaryReader& _br;
    const WorldMetaData& _meta;
    std::map<std::string_view, const SerializedStructMetaData*> _structs;
    std::set<std::string_view> _enums;
    /// Empty structs and field names take memory but no bytes of the file, so they are paid for from this.
    std::size_t _budget;
};

} // namespace VantorelTools
