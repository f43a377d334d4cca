#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"

#include <functional>

namespace VantorelTools {

class MigrationSettings;

enum class ChangeType {
    AddComponent,
    RemoveComponent,
    AddBuffer,
    RemoveBuffer,
    AddField,
    RemoveField,
    ConvertField,
    EnumChanged,
};

/// One difference between two schemas. It is reused for the next, so copy what is to be kept.
struct MetaDataChange {
    ChangeType changeType = ChangeType::AddComponent;
    ShortNames newToShort;
    ShortNames oldToShort;
    /// Empty where the change has no such side.
    std::string oldTypeFullName;
    std::string newTypeFullName;
    /// The changed field, then the fields that enclose it from the innermost outwards.
    std::vector<std::string> parentFields;
    /// The component or buffer element that it all lies in.
    std::string parentTypeFullName;

    std::string oldTypeShort() const;
    std::string newTypeShort() const;

    /// Each enclosing field's name followed by "_".
    std::string enclosingFieldsPrefix() const;
};

namespace MigrationManager {

/// Reports added and removed components, the same for buffers, and then the changes of their fields.
void IterateMetaDataDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta,
                          const std::function<void(const MetaDataChange&)>& onChange);

/// Appends a line for each difference and gives their number.
int LogDiffs(const WorldMetaData& oldMeta, const WorldMetaData& newMeta, std::string& sb);

MigrationSettings& settings();

} // namespace MigrationManager
} // namespace VantorelTools
