#pragma once

#include "game/Tarquen.h"

/// The looks of the debug tools.
namespace Tarquen::DebugScreens {

/// The templates that DebugPanelSettings and DebugPerformanceSettings name.
void RegisterTemplates();

/// The panel, the play-pause overlay and the pause key.
void BuildDebugTools();

} // namespace Tarquen::DebugScreens
