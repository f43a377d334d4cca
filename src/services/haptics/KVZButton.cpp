#include "services/haptics/KVZButton.h"

#include "services/haptics/Haptic.h"

namespace VantorelTools {

void KVZButton::Awake() {
    button = object().RequireComponent<Button>();
    button->onClick().Subscribe(*this, &KVZButton::OnPressed);
}

void KVZButton::OnPressed() {
    if (haptic)
        Haptic::Vibrate();
    if (!sound.empty())
        throw InvalidOperationError("audio is not enabled");
}

} // namespace VantorelTools
