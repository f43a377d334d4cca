/*
 * Keeps the current location index in a single LocationsData entity and tells listeners when it is
 * set. Moving on, restarting, hiding and starting a new world go through SetLocation. It stores
 * the index before notifying, so a listener that asks for the current location already gets the
 * new one.
 */
#include "ECSGame/locations/LocationsController.h"

#include "ECSGame/entities/ECSUtils.h"
#include "core/build/BuildMode.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

Entity LocationsController::e() const {
    return ECSUtils::GetSingleEntity<LocationsData>();
}

int LocationsController::currLocationInd() const {
    return ECSUtils::Get<LocationsData>(e()).currLocationInd;
}

bool LocationsController::isMaxLocation() const {
    return !loop() && currLocationInd() >= locationsCount() - 1;
}

int LocationsController::GetPrefabInd(int locationInd) const {
    // With looping and 3 templates, index 7 gives template 1, and NoLocation stays -1 because the
    // remainder keeps its sign.
    return loop() && locationsCount() > 0 ? locationInd % locationsCount() : locationInd;
}

bool LocationsController::ChangeLocation() {
    if (!canChange())
        return false;
    // Adding 1.0 makes this a double sum, so it cannot overflow int before the conversion.
    SetLocation(Utils::TruncateToInt(currLocationInd() + 1.0));
    return true;
}

void LocationsController::SetLocation(int newLocationInd) {
    const int old = std::exchange(manager().Get<LocationsData>(e()).currLocationInd, newLocationInd);

    const auto tellSet = [&](ILocationSet& listener) { listener.OnLocationSet(newLocationInd); };
    root().ForEachController<ILocationSet>(tellSet);
    root().ForEachViewController<ILocationSet>(tellSet);
    if (old != newLocationInd) {
        root().ForEachController<ILocationChanged>(
            [&](ILocationChanged& listener) { listener.OnLocationChanged(newLocationInd); });
    }
}

void LocationsController::InitDefault() {
    ECSUtils::CreateEntity(LocationsData{});
    SetLocation(defaultLocationInd());
}

void LocationsController::CheckLoadedWorld() {
    Demand(Utils::Between(currLocationInd(), NoLocation, MaxLocationInd), "the level index is within reach");
}

int LocationsController::defaultLocationInd() const {
    return BuildMode::develop() ? debugLocation() : 0;
}

} // namespace VantorelTools
