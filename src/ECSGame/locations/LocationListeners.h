#pragma once

#include "utils/Framework.h"

// A controller hears these by implementing them. View controllers hear all but ILocationChanged, and
// components of the active scene hear play and leave.

namespace VantorelTools {

/// The location index was set, whether or not it changed.
class ILocationSet {
public:
    virtual ~ILocationSet() = default;
    virtual void OnLocationSet(int newLocationInd) = 0;
};

class ILocationChanged {
public:
    virtual ~ILocationChanged() = default;
    virtual void OnLocationChanged(int newLocationInd) = 0;
};

class ILocationPlay {
public:
    virtual ~ILocationPlay() = default;
    virtual void OnLocationPlay() = 0;
};

/// The player left the location for the menu.
class ILocationLeave {
public:
    virtual ~ILocationLeave() = default;
    virtual void OnLocationLeave() = 0;
};

} // namespace VantorelTools
