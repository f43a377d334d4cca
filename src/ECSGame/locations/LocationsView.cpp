/*
 * Compares the world's location index with the last one shown on every update, and shows the
 * location when they differ. Reset forgets the remembered index, so that the next update shows
 * even the same location again.
 */
#include "ECSGame/locations/LocationsView.h"

namespace VantorelTools {

LocationsController* LocationsView::controller() {
    return GameRoot::instance() ? Controller::Get<LocationsController>() : nullptr;
}

void LocationsView::Reset() {
    _prevLocationInd = NothingShown;
    _prevCanChange = false;
}

void LocationsView::Start() {
    UpdateView();
    GameRoot::instance()->onWorldInited().Subscribe(*this, &LocationsView::Reset);
}

void LocationsView::UpdateView() {
    const auto& locations = Controller::Require<LocationsController>();
    const bool canChange = locations.canChange();
    // Fires only on the turn from unavailable to available. The first update after a Reset just
    // records the state, because no location counts as shown yet.
    if (!std::exchange(_prevCanChange, canChange) && canChange && _prevLocationInd >= 0)
        OnChangeLocationBecomeAvailable();

    const int ind = locations.currLocationInd();
    const int previous = std::exchange(_prevLocationInd, ind);
    if (ind == previous)
        return;
    ShowLocation(ind);
    OnLocationShown();
    if (previous != NothingShown)
        OnLocationChanged(ind);
}

void LocationsViewController::OnLocationSet(int /*newLocationInd*/) {
    if (const Ref<LocationsView>& view = LocationsView::instance())
        view->Reset();
}

} // namespace VantorelTools
