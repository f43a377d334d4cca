/*
 * Brings a loaded save up to the game's current data version by chaining migration steps, each of
 * which takes version N to N + 1. EnsureUpToDate is the way in and passes older data to Migrate,
 * which checks the schema, finds the step class by reflection, runs it and calls itself on the
 * result until the current version is reached. Failures detected here are logged and end the
 * chain. The caller's data is replaced only once the last step has succeeded.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "core/build/BuildModeSettings.h"
#include "core/settings/DataVersion.h"
#include "utils/Collections.h"
#include "utils/Hash.h"
#include "utils/reflection/TypeDiscovery.h"
#include "utils/text/PrintCollection.h"

namespace VantorelTools {

namespace {

void LogSchema(std::string_view source, const WorldMetaData& meta) {
    Log::Info("from {0} = {1}, {2}, meta=\n{3}", source, meta.version, Utils::ToHash(meta.EncodeToString()),
              meta.ToString());
}

/// Handlers are written for the schema that shipped, so a save with any other cannot be migrated.
bool HasShippedSchema(const UnversionedWorldData& data) {
    // An unlisted version gives an empty optional, which is unequal to every schema, so such a
    // save is refused too and only its own schema is logged.
    const auto shipped = Migration::settings().GetMetaData(data.meta.version, true);
    if (shipped == data.meta)
        return true;
    Log::Error("save is done not on verson {0}", data.meta.version);
    if (shipped)
        LogSchema("settings", *shipped);
    LogSchema("save", data.meta);
    return false;
}

// Takes two lookups: the base class named after the version pair, then the single class derived
// from it, which is the one created. Null means that the reason has been logged.
std::shared_ptr<Migration> CreateStep(int from, int to) {
    const std::string baseName = Migration::GetMigrationBaseClassName(from, to);
    const Type* base = Migration::GetMigrationBaseClassType(baseName);
    if (!base) {
        Log::Error("cant find class with name {0}", baseName);
        return nullptr;
    }
    std::string problem;
    const Type* stepClass = Migration::GetMigrationClass(*base, problem);
    if (!stepClass) {
        Log::Error("{0}", problem);
        return nullptr;
    }
    return stepClass->Create().Share<Migration>();
}

} // namespace

bool Migration::EnsureUpToDate(UnversionedWorldData& versionIndependantData,
                               const OnMigrated& onMigratedFromTo) {
    // Comes before the version checks, so the debug announcement is made even for a save that is
    // already current or that fails below.
    ShowMigrationForDebug(onMigratedFromTo);
    const int saved = versionIndependantData.meta.version;
    if (saved == DataVersion::versionInd())
        return true;
    if (saved > DataVersion::versionInd()) {
        Log::Error("saved data (v{0}) is newer than current game version (v{1})", saved,
                   DataVersion::versionInd());
        return false;
    }
    std::optional<UnversionedWorldData> migrated = Migrate(versionIndependantData);
    if (!migrated)
        return false;
    versionIndependantData = std::move(*migrated);
    // Called once for the whole chain: a v3 save in a v5 game gives (3, 5), not (3, 4) and (4, 5).
    // The saved version was read beforehand because the data now holds the new one.
    if (onMigratedFromTo)
        onMigratedFromTo(saved, DataVersion::versionInd());
    return true;
}

// With a v3 save and current version 5, the first call makes v4 data and recurses, and the second
// makes v5 and returns it. The version passed in must be below the current one, since the
// recursion stops on reaching exactly that.
std::optional<UnversionedWorldData> Migration::Migrate(const UnversionedWorldData& dataToMigrate) {
    const int from = dataToMigrate.meta.version;
    const int to = from + 1;
    Log::Info("starting migration from v{0} to v{1}", from, to);

    // A text filed under the wrong version would send the chain round in circles.
    std::optional<WorldMetaData> newMeta = settings().GetMetaData(to, true);
    if (!newMeta || newMeta->version != to) {
        Log::Error("cant find meta for version {0}", to);
        return std::nullopt;
    }
    const std::shared_ptr<Migration> step = HasShippedSchema(dataToMigrate) ? CreateStep(from, to) : nullptr;
    if (!step)
        return std::nullopt;

    UnversionedWorldData migrated;
    migrated.meta = std::move(*newMeta);
    // A bad verdict is logged here, but an exception from a handler is not caught and leaves
    // through EnsureUpToDate.
    if (const Verdict verdict = step->Migrate(dataToMigrate, migrated); !verdict.ok()) {
        Log::Error("{0}", verdict.errors);
        return std::nullopt;
    }
    if (to == DataVersion::versionInd())
        return migrated;
    return Migrate(migrated);
}

void Migration::ShowMigrationForDebug(const OnMigrated& onMigratedFromTo) {
    const int from = settings().debugShowMigrationFrom;
    if (!BuildModeSettings::release() && from != -1 && onMigratedFromTo)
        onMigratedFromTo(from, DataVersion::versionInd());
}

// Versions 3 and 4 give "MigrationV3V4Base"; the lookup compares the whole name, so the base
// classes must be named exactly so.
std::string Migration::GetMigrationBaseClassName(int versionFrom, int versionTo) {
    return fmt::format("MigrationV{0}V{1}Base", versionFrom, versionTo);
}

const Type* Migration::GetMigrationBaseClassType(std::string_view baseClassName) {
    return Utils::Find(ReflectionUtils::GetAllDerivedTypes(TypeOf<Migration>()),
                       [&](const Type* type) { return type->name == baseClassName; });
}

// Insists on exactly one derived class, because with two there would be no telling which should
// run. Otherwise it returns null and appends the reason to sb.
const Type* Migration::GetMigrationClass(const Type& baseClass, std::string& sb) {
    const std::vector<const Type*> classes = ReflectionUtils::GetAllDerivedTypes(baseClass);
    if (classes.size() == 1)
        return classes.front();
    if (classes.empty()) {
        sb += fmt::format("Derive your migration class from {0} to implement migration\n", baseClass.name);
    } else {
        sb += fmt::format("Only one class should be derived from {0}, but found {1} {2}\n", baseClass.name,
                          classes.size(),
                          Utils::PrintCollection(classes, {.separator = ",", .toString = &Type::name}));
    }
    return nullptr;
}

MigrationSettings& Migration::settings() {
    return MigrationSettings::instance();
}

} // namespace VantorelTools
