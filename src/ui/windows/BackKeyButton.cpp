/*
 * Needs a Button on the same object, and clicks it only while that is usable.
 */
#include "ui/windows/BackKeyButton.h"

namespace VantorelTools {

bool BackKeyButton::Press() {
    Button& button = object().RequireComponent<Button>();
    if (!button.usable())
        return false;
    button.OnPointerClick({});
    return true;
}

} // namespace VantorelTools
