#pragma once

#include "utils/Framework.h"

#include <boost/describe.hpp>

namespace VantorelTools {

enum class GDPRState { NotSet, Accepted, Declined };
BOOST_DESCRIBE_ENUM(GDPRState, NotSet, Accepted, Declined)

/// The player's answer on personalised advertising.
namespace GDPRManager {

inline constexpr const char* prefsKey = "GDPRAccepted";

GDPRState state();

/// Stores a changed answer and passes it to the real source of advertisements.
void SetState(GDPRState value);
void OnConscentDecided(bool accepted);

/// Only the real source is asked, whichever one serves the advertisements.
bool conscentRequired();

} // namespace GDPRManager
} // namespace VantorelTools
