#pragma once

#include "engine/ports/Display.h"
#include "engine/ui/RectTransform.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Fills its parent except for the side on which the notch is.
class SafeRect : public UiComponent {
public:
    /// In pixels.
    float additionalNotchHeight = 0;
    float notchHeightCoef = 1;

    float notchHeight() const;

private:
    /// Everything that the offsets depend on.
    struct Conditions {
        float notchHeight;
        int screenHeight;
        Vector2 canvasSize;
        ScreenOrientation orientation;

        bool operator==(const Conditions&) const = default;
    };

    void Awake() override;
    void Update() override;

    Ref<RectTransform> _canvasRect;
    std::optional<Conditions> _shown;

    BOOST_DESCRIBE_CLASS(SafeRect, (UiComponent), (additionalNotchHeight, notchHeightCoef), (), ())
};

/// A strip along the top of its parent, a canvas, exactly as tall as the notch.
class NotchRect : public UiComponent {
public:
    /// In pixels.
    float additionalHeight = 0;
    float notchHeightCoef = 1;

    float notchHeight() const;

private:
    void Awake() override;
    void Update() override;

    Ref<RectTransform> _canvasRect;
    std::optional<float> _shownNotchHeight;

    BOOST_DESCRIBE_CLASS(NotchRect, (UiComponent), (additionalHeight, notchHeightCoef), (), ())
};

/// Fills its parent, a canvas, below the notch.
class TopShiftForNotch : public UiComponent {
    void Awake() override;
    void Start() override { Update(); }
    void Update() override;

    Ref<RectTransform> _canvasRect;
    float _shownNotchHeight = 0;

    BOOST_DESCRIBE_CLASS(TopShiftForNotch, (UiComponent), (), (), ())
};

} // namespace VantorelTools
