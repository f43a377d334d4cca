#pragma once

#include "utils/Framework.h"

#include <boost/describe.hpp>

namespace VantorelTools {

enum class OfflineType {
    /// The running game stood still, for instance in the background.
    AppOutOfFocus,
    /// Since the loaded world was last updated.
    AppClosed,
    /// The world is new, so no time has passed.
    FirstLaunch,
};
BOOST_DESCRIBE_ENUM(OfflineType, AppOutOfFocus, AppClosed, FirstLaunch)

/// For a controller that wants to hear of the time that the player spent away.
class IOfflineTimeReceiver {
public:
    virtual ~IOfflineTimeReceiver() = default;
    virtual void ApplyOfflineTime(float seconds, OfflineType type) = 0;
};

} // namespace VantorelTools
