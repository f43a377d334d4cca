#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"

#include "ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversioningConverter.h"
#include "core/build/BuildModeSettings.h"
#include "core/time/AwaitExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/ports/Files.h"
#include "services/mail/EmailToDevs.h"
#include "utils/binary/SerializationUtils.h"

namespace VantorelTools::Serialization {

namespace {

Static<bool> saveIsBroken;

/// The file holds progress that is neither in the world nor in a copy.
Static<bool> fileIsOnlyCopy;

/// Under the first numbered name that is free, unless an earlier copy has the same content.
void WriteCopy(const std::string& bytes) {
    IFiles& files = *ports().files;
    for (int number = 1;; ++number) {
        const std::string copyPath = fmt::format("{0}.unloaded{1}", path(), number);
        const std::optional<std::string> earlier = files.Read(copyPath);
        if (!earlier)
            return files.WriteSafely(copyPath, bytes);
        if (earlier == bytes)
            return;
    }
}

/// Whether the file may be overwritten now.
bool SecureUnloadedSave() {
    if (!*fileIsOnlyCopy)
        return true;
    try {
        if (const std::optional<std::string> bytes = ports().files->Read(path()))
            WriteCopy(*bytes);
        fileIsOnlyCopy = false;
        return true;
    } catch (const IoError& error) {
        Log::Error("The save that could not be loaded cannot be copied, so it stays as it is: {0}",
                   error.what());
        return false;
    }
}

void LogLoadError(const std::exception& error, std::string_view heading = "") {
    Log::Error("{0}{1} at {2}", heading, error.what(), path());
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        LogLoadError(inner, "Inner exception:\n");
    }
}

bool Load(const OnMigrated& onMigratedFromTo, const std::function<void()>& checkWorld) {
    std::optional<UnversionedWorldData> data = UnversionedWorldData::LoadVersionIndependant(path());
    if (!data || !Migration::EnsureUpToDate(*data, onMigratedFromTo))
        return false;
    if (!UnversioningConverter::UnversionedToVersioned(*data)) {
        Log::Error("save is invaid, UnversionedToVersioned failed");
        saveIsBroken = true;
        return false;
    }
    if (checkWorld)
        checkWorld();
    return true;
}

} // namespace

std::string path() {
    return ports().files->dataFolder() + "/SaveWorld.dat";
}

bool saveExists() {
    return ports().files->Exists(path());
}

World& manager() {
    return World::current();
}

bool migrationFailing() {
    return saveIsBroken;
}

void SaveWorld() {
    if (migrationFailing())
        Log::Info("TODO: overwrite player's save when migrationFailing or sent it to developers for fixing?");
    if (SecureUnloadedSave())
        UnversioningConverter::VersionedToUnversioned().SaveVersionIndependant(path());
}

bool TryLoadWorld(const OnMigrated& onMigratedFromTo, const std::function<void()>& checkWorld) {
    saveIsBroken = false;
    fileIsOnlyCopy = false;
    try {
        if (!saveExists())
            return false;
        if (Load(onMigratedFromTo, checkWorld))
            return true;
    } catch (const std::exception& error) {
        LogLoadError(error);
        saveIsBroken = true;
    }
    fileIsOnlyCopy = true;
    if (migrationFailing() && BuildModeSettings::release())
        Guarded([] { SendSaveToDeveloper("Broken save"); });
    return false;
}

void SendSaveToDeveloper(const std::string& reason) {
    const std::optional<std::string> bytes = ports().files->Read(path());
    if (!bytes)
        throw IoError("there is no save at {0}", path());
    AwaitExtensions::WrapErrors(EmailToDevs::Send(reason, SerializationUtils::EncodeToString(*bytes)));
}

void ApplySaveFromStr(std::string_view saveStr) {
    const std::optional<std::string> bytes = SerializationUtils::DecodeFromString(saveStr);
    if (bytes && SecureUnloadedSave())
        ports().files->WriteSafely(path(), *bytes);
}

void ClearWorld() {
    manager().DestroyAllEntities();
}

void DeleteSave() {
    ports().files->Remove(path());
}

} // namespace VantorelTools::Serialization
