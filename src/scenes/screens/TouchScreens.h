#pragma once

#include "core/touch/Joystick.h"
#include "core/touch/TouchesView.h"
#include "game/Tarquen.h"

namespace Tarquen::Screens {

/// The canvas, above all others, that marks the fingers while the debug panel has that switched on.
TouchesView& BuildTouchMarkers();

/// A joystick that floats to wherever a drag on `area` begins. The race does not use one.
Joystick& BuildJoystick(SceneObject& area);

} // namespace Tarquen::Screens
