/*
 * Decides when the world is loaded and saved, and leaves the format to Serialization. Autosave,
 * pause and quit all go through SaveIfAllowed, while a direct Save skips its checks.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "ECSGame/root/Controller.h"
#include "ECSGame/root/GameRoot.h"
#include "core/build/BuildModeSettings.h"

namespace VantorelTools {

void GameRoot::Save() {
    Serialization::SaveWorld();
}

bool GameRoot::Load() {
    return Serialization::TryLoadWorld(std::bind_front(&GameRoot::OnNewVersion, this), [this] {
        std::ranges::for_each(_controllers, &Controller::CheckLoadedWorld);
    });
}

bool GameRoot::SaveExists() const {
    return Serialization::saveExists();
}

bool GameRoot::loadOnAwake() const {
    return loadOnAwakeInDebug || !BuildModeSettings::develop();
}

bool GameRoot::saveOnPauseOrExit() const {
    return saveOnPauseOrExitInDebug || !BuildModeSettings::develop();
}

void GameRoot::OnApplicationPause(bool paused) {
    if (paused)
        SaveIfAllowed();
}

void GameRoot::OnApplicationQuit() {
    SaveIfAllowed();
}

void GameRoot::LoadOrInitDefault() {
    // A load that is switched off or fails ends in a fresh default world.
    if (loadOnAwake() && Load())
        _firstLaunch = false;
    else
        InitDefault();
}

void GameRoot::CountDownToAutosave() {
    if (!autosaveEnabled() || autosaveInterval() < 0)
        return;
    _remainingToAutoSave -= deltaTime();
    // The countdown starts at 0, so the first Update already tries to save. It restarts before the
    // attempt, so a refused save waits a full interval.
    if (_remainingToAutoSave <= 0) {
        _remainingToAutoSave = autosaveInterval();
        SaveIfAllowed();
    }
}

void GameRoot::SaveIfAllowed() {
    if (saveOnPauseOrExit() && _worldIsWhole)
        Save();
}

} // namespace VantorelTools
