/*
 * Moves the live world to and from the save file, and guards a file that could not be loaded.
 * Loading reads the file, migrates its data, converts it into the world and lets the caller check
 * it. A failure on the way leaves its reason in unloadedBecause, and whatever later wants to write
 * the file passes SecureUnloadedSave, which first puts a copy aside.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"

#include "ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "ECSGame/ECS_SAVE_MIGRATION/world/UnversioningConverter.h"
#include "core/build/BuildModeSettings.h"
#include "core/settings/DataVersion.h"
#include "core/time/AwaitExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/ports/Files.h"
#include "services/mail/EmailToDevs.h"
#include "utils/binary/SerializationUtils.h"

namespace VantorelTools::Serialization {

namespace {

// Set when the records do not fit or loading throws, but not when the version is merely refused;
// it decides whether the save is mailed.
Static<bool> saveIsBroken;

/// Set while the file holds progress that is neither in the world nor in a copy: why it was not loaded.
Static<std::optional<std::string>> unloadedBecause;

/// Whether the file may be overwritten now.
bool SecureUnloadedSave() {
    if (!unloadedBecause->has_value())
        return true;
    try {
        if (const std::optional<std::string> bytes = ports().files->Read(path()))
            Log::Error("{0} could not be loaded ({1}); it is kept as {2}, and this run began afresh", path(),
                       **unloadedBecause, ports().files->KeepUnloaded(path(), *bytes));
        // Cleared only once the copy exists or there was no file to copy. If copying throws, the
        // reason stays, and the next save tries again.
        unloadedBecause->reset();
        return true;
    } catch (const IoError& error) {
        Log::Error("The save that could not be loaded cannot be copied, so it stays as it is: {0}",
                   error.what());
        return false;
    }
}

/// The error's message, followed by those of the errors that it wraps.
std::string Explain(const std::exception& error) {
    // Throws the wrapped error if there is one and otherwise does nothing. An error A around B
    // around C reads "A: B: C".
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return fmt::format("{0}: {1}", error.what(), Explain(inner));
    }
    return error.what();
}

/// Why the save is not in the world, or nothing when it is.
std::optional<std::string> Load(const OnMigrated& onMigratedFromTo, const std::function<void()>& checkWorld) {
    std::optional<UnversionedWorldData> data = UnversionedWorldData::LoadVersionIndependant(path());
    if (!data)
        return "it does not begin with a data version written twice, as a save does";
    // Kept for the message, since migration may replace the data.
    const int version = data->meta.version;
    if (!Migration::EnsureUpToDate(*data, onMigratedFromTo))
        return fmt::format("its data version {0} cannot be brought to this build's {1}", version,
                           DataVersion::versionInd());
    if (!UnversioningConverter::UnversionedToVersioned(*data)) {
        Log::Error("save is invaid, UnversionedToVersioned failed");
        saveIsBroken = true;
        return "its records do not fit this build's types";
    }
    if (checkWorld)
        checkWorld();
    return std::nullopt;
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
    // A broken save does not stop saving: once its copy is made, the new world takes its place.
    if (SecureUnloadedSave())
        UnversioningConverter::VersionedToUnversioned().SaveVersionIndependant(path());
}

bool TryLoadWorld(const OnMigrated& onMigratedFromTo, const std::function<void()>& checkWorld) {
    // Both are reset first, so an earlier load's failure cannot colour this one. With no file,
    // both stay clear and the next save writes at once.
    saveIsBroken = false;
    unloadedBecause->reset();
    try {
        if (!saveExists())
            return false;
        unloadedBecause = Load(onMigratedFromTo, checkWorld);
        if (!unloadedBecause->has_value())
            return true;
    } catch (const std::exception& error) {
        // Not logged here: the line that names the copy of the file gives the cause, and one cause takes
        // one line of the log.
        saveIsBroken = true;
        // Load threw before it could return a reason, so the reason is made from the error here.
        unloadedBecause = Explain(error);
    }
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
    // A text that does not decode changes nothing, and neither does a good one while an unloaded
    // save cannot be copied.
    if (bytes && SecureUnloadedSave())
        ports().files->WriteSafely(path(), *bytes);
}

void ClearWorld() {
    manager().DestroyAllEntities();
}

void DeleteSave() {
    // A reason left in unloadedBecause does no harm: the next save finds no file to copy and
    // clears it.
    ports().files->Remove(path());
}

} // namespace VantorelTools::Serialization
