#pragma once

#include "core/scene/BehaviourHasInstance.h"

namespace VantorelTools {

/// Tells a drag from a tap, also for a moment after it has ended.
class TouchMovedRecently : public BehaviourHasInstance<TouchMovedRecently> {
public:
    /// As a fraction of the shorter screen side.
    float dragThreshold = 0.03f;
    /// In seconds of game time.
    float delayAfterDragging = 0.2f;

    bool movedRecently() const;

private:
    void Start() override;
    void Update() override;

    float _dragThresholdPxSqr = 0;
    /// Set while a press is in progress.
    std::optional<Vector2> _tapStartPos;
    bool _inDraggingTap = false;
    std::optional<float> _draggingTapFinishTime;

    BOOST_DESCRIBE_CLASS(TouchMovedRecently, (BehaviourHasInstance<TouchMovedRecently>),
                         (dragThreshold, delayAfterDragging), (), ())
};

} // namespace VantorelTools
