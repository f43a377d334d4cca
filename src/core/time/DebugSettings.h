/*
 * Holds a speed factor that GameTime multiplies into the engine's time scale, and has that scale
 * recomputed when the factor changes.
 */
#pragma once

#include "core/settings/SettingsScriptable.h"
#include "core/time/GameTime.h"

namespace VantorelTools {

/// The debug speed factor, which multiplies the game's own speed.
class DebugSettings : public SettingsScriptable<DebugSettings> {
public:
    float timeSpeed() const { return _timeSpeed; }

    void SetTimeSpeed(float speed) {
        // The new value is stored first, because the update reads it back through timeSpeed().
        if (std::exchange(_timeSpeed, speed) != speed)
            GameTime::UpdateEngineTimeSpeed();
    }

    bool inRepository() const override { return false; }

private:
    float _timeSpeed = 1;

    BOOST_DESCRIBE_CLASS(DebugSettings, (SettingsScriptable<DebugSettings>), (), (), (_timeSpeed))
};

} // namespace VantorelTools
