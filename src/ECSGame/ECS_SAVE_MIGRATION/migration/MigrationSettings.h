#pragma once

#include "ECSGame/ECS_SAVE_MIGRATION/migration/NewVersionWindow.h"
#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaData.h"
#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

/// The schema of every data version that has shipped, with what was new in it.
class MigrationSettings : public SettingsScriptable<MigrationSettings> {
public:
    struct VersionMetaData {
        int version = -1;
        /// WorldMetaData::EncodeToString of that version's schema.
        std::string metaData;
        std::string shownVersion;
        std::string whatsNew;

        // Notes for whoever ships a version; the game does not read them.
        bool noWhatsNewOk = false;
        std::string testSave;
        bool noTestSaveOk = false;
        std::string dontForget;

        BOOST_DESCRIBE_CLASS(VersionMetaData, (),
                             (version, metaData, shownVersion, whatsNew, noWhatsNewOk, testSave, noTestSaveOk,
                              dontForget),
                             (), ())
    };

    std::vector<VersionMetaData> metaDatas;
    /// Outside release builds, every load is announced as a migration from this version; -1 is off.
    int debugShowMigrationFrom = -1;
    WhatsNewPrefab newVersionWindow;
    bool noNewVersionWindowOk = false;

    /// Null when that version is not listed.
    const VersionMetaData* Get(int version) const;
    const VersionMetaData* currVersion() const;
    std::optional<WorldMetaData> GetMetaData(int version, bool canBeNull = false) const;

    BOOST_DESCRIBE_CLASS(MigrationSettings, (SettingsScriptable<MigrationSettings>),
                         (metaDatas, debugShowMigrationFrom, newVersionWindow, noNewVersionWindowOk), (), ())
};

} // namespace VantorelTools
