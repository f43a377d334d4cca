/*
 * Closes the window and then asks the locations controller for the next location when the OK
 * button is pressed.
 */
#include "ECSGame/locations/ChangeLocationsWindow.h"

#include "ECSGame/locations/LocationsController.h"

namespace VantorelTools {

void ChangeLocationsWindow::Awake() {
    if (okButton)
        okButton->onClick().Subscribe(*this, &ChangeLocationsWindow::OnChangeLocationPressed);
}

void ChangeLocationsWindow::OnChangeLocationPressed() {
    SetShown(false);
    Controller::Require<LocationsController>().ChangeLocation();
}

} // namespace VantorelTools
