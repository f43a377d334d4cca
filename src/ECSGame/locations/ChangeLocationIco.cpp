/*
 * Polls the locations controller on each update and mirrors its answer in the icon: visibility,
 * the two multiplier texts and whether the button reacts. It remembers nothing between updates.
 */
#include "ECSGame/locations/ChangeLocationIco.h"

#include "ECSGame/locations/LocationsController.h"
#include "utils/scene/SafeSetters.h"
#include "utils/text/ShownText.h"

namespace VantorelTools {

void ChangeLocationIco::Start() {
    if (changeLocationButton)
        changeLocationButton->onClick().Subscribe(*this, &ChangeLocationIco::OnChangeLocationPressed);
}

void ChangeLocationIco::UpdateView() {
    const auto& locations = Controller::Require<LocationsController>();
    const auto multiplierText = [&](int locationInd) {
        return "x" + Utils::ToStringWithSuffixes(locations.GetMultiplier(locationInd));
    };
    const bool shown = locations.canChange();
    Utils::SetActiveSafe(canChangeParent, shown);
    if (canChangeInLayout)
        canChangeInLayout->SetShown(shown);
    Utils::SetTextSafe(currMultiplier, multiplierText(locations.currLocationInd()));
    // At the last location there is no next multiplier, so the text is emptied. When locations
    // loop, isMaxLocation is always false and the text stays filled.
    Utils::SetTextSafe(nextMultiplier,
                       locations.isMaxLocation() ? "" : multiplierText(locations.currLocationInd() + 1));
    if (changeLocationButton)
        changeLocationButton->SetInteractable(shown);
}

} // namespace VantorelTools
