/*
 * Looks up the stored schema of a data version.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"

#include "core/settings/DataVersion.h"
#include "engine/base/Log.h"

namespace VantorelTools {

// Returns the first entry with that version. The pointer goes into metaDatas and is invalid once
// that list is changed.
const MigrationSettings::VersionMetaData* MigrationSettings::Get(int version) const {
    const auto found = std::ranges::find(metaDatas, version, &VersionMetaData::version);
    return found == metaDatas.end() ? nullptr : &*found;
}

const MigrationSettings::VersionMetaData* MigrationSettings::currVersion() const {
    return Get(DataVersion::versionInd());
}

// Decodes the text anew on each call. The flag only decides whether a missing version is logged.
std::optional<WorldMetaData> MigrationSettings::GetMetaData(int version, bool canBeNull) const {
    if (const VersionMetaData* entry = Get(version))
        return WorldMetaData::DecodeFromString(entry->metaData);
    if (!canBeNull)
        Log::Error("no metadata found for verison {0}", version);
    return std::nullopt;
}

} // namespace VantorelTools
