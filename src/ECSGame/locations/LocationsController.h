#pragma once

#include "ECSGame/locations/LocationListeners.h"
#include "ECSGame/root/Controller.h"

namespace VantorelTools {

struct LocationsData {
    /// -1, LocationsController::NoLocation, while no location is shown.
    int currLocationInd = 0;

    BOOST_DESCRIBE_CLASS(LocationsData, (), (currLocationInd), (), ())
};

/// Keeps the index of the place that the game is in. Indices have no upper bound; which template shows
/// one is a separate choice.
class LocationsController : public Controller {
public:
    /// The index while no location is shown.
    static constexpr int NoLocation = -1;
    /// Beyond any lifetime of play; a save with a higher index is taken for damaged.
    static constexpr int MaxLocationInd = 10'000'000;

    Entity e() const;
    int currLocationInd() const;
    /// The current location's template index.
    int currSourceLocationInd() const { return GetPrefabInd(currLocationInd()); }
    bool isMaxLocation() const;
    bool canChange() const { return !isMaxLocation() && canChangePrivate(); }
    double multiplier() const { return GetMultiplier(currLocationInd()); }

    /// How many templates there are.
    virtual int locationsCount() const = 0;
    virtual int GetPrefabInd(int locationInd) const;
    virtual bool loop() const { return false; }
    virtual double GetMultiplier(int /*locationInd*/) const { return 1; }

    /// Moves on to the next location, if that is allowed now.
    virtual bool ChangeLocation();
    virtual void RestartLocation() { SetLocation(currLocationInd()); }
    virtual void SetLocation(int newLocationInd);
    virtual void DebugChangeLocation(int newLocationInd) { SetLocation(newLocationInd); }
    virtual void HideLocations() { SetLocation(NoLocation); }

    void InitDefault() override;
    void CheckLoadedWorld() override;

protected:
    virtual int defaultLocationInd() const;
    /// Where a develop build starts.
    virtual int debugLocation() const { return 0; }
    virtual bool canChangePrivate() const = 0;

    BOOST_DESCRIBE_CLASS(LocationsController, (Controller), (), (), ())
};

} // namespace VantorelTools
