#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversionedWorldData.h"

/// Between the live world and its saved form. Types and fields are matched by name.
namespace VantorelTools::UnversioningConverter {

UnversionedWorldData VersionedToUnversioned();

/// Logs an error and gives nothing for a type that is not saved.
std::optional<Unversioned> FromVersionedToUnversioned(const Value& versionedValue);

/// Replaces the live world with whatever can be restored. False, after logging each, when something was
/// left out; a value of the wrong kind throws.
bool UnversionedToVersioned(const UnversionedWorldData& unversionedWorld);

/// Logs an error and gives an absent value for a type that is not saved.
Value UnversionedToVersioned(const Unversioned& unversionedValue, const std::string& typeFullName);

void UpdateCurrentTypes();

/// The saved type of that name as of the last UpdateCurrentTypes, or null.
const Type* GetType(std::string_view fullName);

} // namespace VantorelTools::UnversioningConverter
