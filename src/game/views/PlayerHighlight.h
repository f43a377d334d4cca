#pragma once

#include "core/prefs/InPrefs.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// How the player's racer is marked.
enum class PlayerHighlightType { All, Particles, Text, UnderAura };
BOOST_DESCRIBE_ENUM(PlayerHighlightType, All, Particles, Text, UnderAura)

/// Chosen in the debug panel.
inline const EnumInPrefs<PlayerHighlightType> playerHighlight{"PlayerHighlightType",
                                                              PlayerHighlightType::All};

} // namespace Tarquen
