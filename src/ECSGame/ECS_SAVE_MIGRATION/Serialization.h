#pragma once

#include "engine/entities/World.h"
#include "utils/Framework.h"

#include <functional>

/// Saves and loads the live world. A save that could not be loaded is never overwritten until a copy of it
/// lies beside it.
namespace VantorelTools::Serialization {

using OnMigrated = std::function<void(int versionFrom, int versionTo)>;

std::string path();
bool saveExists();
World& manager();

/// Whether the last load met a broken save.
bool migrationFailing();

inline constexpr bool canLoad = false;

void SaveWorld();

/// True when the world now holds the save; otherwise it may hold a part of it. `checkWorld` runs on the
/// restored world, and by throwing makes the save count as broken.
bool TryLoadWorld(const OnMigrated& onMigratedFromTo, const std::function<void()>& checkWorld = nullptr);

/// Mails the file, in Base64, without waiting for the outcome.
void SendSaveToDeveloper(const std::string& reason);

/// Makes a text from such a mail the save file.
void ApplySaveFromStr(std::string_view saveStr);

void ClearWorld();
void DeleteSave();

} // namespace VantorelTools::Serialization
