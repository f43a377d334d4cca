/*
 * Measures how far a held press strays from its start and stamps the time a drag ends, so that
 * movedRecently stays true until delayAfterDragging has passed.
 */
#include "core/touch/TouchMovedRecently.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

bool TouchMovedRecently::movedRecently() const {
    return _inDraggingTap ||
           (_draggingTapFinishTime && Time::time() < *_draggingTapFinishTime + delayAfterDragging);
}

void TouchMovedRecently::Start() {
    // On a 1920x1080 screen 0.03 * 1080 = 32.4 px, squared 1049.76; later changes of dragThreshold
    // or screen size have no effect.
    _dragThresholdPxSqr =
        Utils::Sqr(dragThreshold * static_cast<float>(std::min(Screen::width(), Screen::height())));
}

void TouchMovedRecently::Update() {
    if (!Input::mouseHeld()) {
        if (std::exchange(_inDraggingTap, false))
            _draggingTapFinishTime = Time::time();
        _tapStartPos.reset();
    } else if (!_tapStartPos) {
        _tapStartPos = Input::mousePosition();
    } else {
        const Vector2 moved = Input::mousePosition() - *_tapStartPos;
        // Stays set until release, even if the pointer returns to its start.
        _inDraggingTap |= glm::dot(moved, moved) > _dragThresholdPxSqr;
    }
}

} // namespace VantorelTools
