/*
 * Builds the names under which a migration step's handlers are looked up, one function for each
 * kind of schema difference. Component and buffer names need only the type's short name, while
 * field names end with the place of the change, which WhereFieldChanged supplies. Changing a
 * format here means renaming the handlers already written for it.
 */
#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationManager.h"

/// What a migration step must call its handler for each kind of difference.
namespace VantorelTools::HandlerNames {

// For a component Level this gives "OnComponent_Level_Added".
inline std::string AddComponentMethodName(std::string_view newCompShortName) {
    return fmt::format("OnComponent_{0}_Added", newCompShortName);
}

inline std::string RemoveComponentMethodName(std::string_view oldCompShortName) {
    return fmt::format("OnComponent_{0}_Removed", oldCompShortName);
}

inline std::string AddBufferMethodName(std::string_view newBufferItemShortName) {
    return fmt::format("OnBuffer_{0}_Added", newBufferItemShortName);
}

inline std::string RemoveBufferMethodName(std::string_view oldBufferItemShortName) {
    return fmt::format("OnBuffer_{0}_Removed", oldBufferItemShortName);
}

// The prefix for enclosing fields comes first, then the owner's short name, taken from the new
// schema even when a field was removed. The owner must therefore have an entry in newToShort.
inline std::string WhereFieldChanged(const MetaDataChange& metaChange) {
    return metaChange.enclosingFieldsPrefix() + metaChange.newToShort.at(metaChange.parentTypeFullName);
}

// A field `size` of type A added where the place is Level gives "OnField_A_size_Added_In_Level".
inline std::string AddFieldMethodName(std::string_view newTypeShort, std::string_view fieldName,
                                      const MetaDataChange& metaChange) {
    return fmt::format("OnField_{0}_{1}_Added_In_{2}", newTypeShort, fieldName,
                       WhereFieldChanged(metaChange));
}

inline std::string RemoveFieldMethodName(std::string_view oldTypeShort, std::string_view fieldName,
                                         const MetaDataChange& metaChange) {
    return fmt::format("OnField_{0}_{1}_Removed_In_{2}", oldTypeShort, fieldName,
                       WhereFieldChanged(metaChange));
}

// The field comes first in the name but third in the parameters: A, B and `size` give
// "OnField_size_ConvertFrom_A_To_B_In_Level".
inline std::string ConvertFieldMethodName(std::string_view oldTypeShort, std::string_view newTypeShort,
                                          std::string_view fieldName, const MetaDataChange& metaChange) {
    return fmt::format("OnField_{0}_ConvertFrom_{1}_To_{2}_In_{3}", fieldName, oldTypeShort, newTypeShort,
                       WhereFieldChanged(metaChange));
}

// This name begins with "On_Field_", not "OnField_" as the other field handlers do, and a handler
// must match it exactly.
inline std::string EnumValueRemovedMethodName(std::string_view typeShort, std::string_view fieldName,
                                              std::string_view removedValue,
                                              const MetaDataChange& metaChange) {
    return fmt::format("On_Field_{0}_{1}_Value_{2}_Removed_In_{3}", typeShort, fieldName, removedValue,
                       WhereFieldChanged(metaChange));
}

} // namespace VantorelTools::HandlerNames
