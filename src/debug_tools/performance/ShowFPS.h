#pragma once

#include "debug_tools/performance/TextOrRichText.h"
#include "engine/ui/controls/Toggle.h"

namespace VantorelTools {

/// The frame counter. The text and the toggle may be left unset.
class ShowFPS : public Component {
public:
    /// In real seconds: how often it is refreshed, and how far back it looks.
    float updateInterval = 1;
    float integrationPeriod = 3;
    TextOrRichText text;
    Ref<Toggle> fpsToggle;
    Ref<SceneObject> showFPSParent;

    /// 0 until a frame has been counted.
    float fpsFloat() const { return _fpsFloat; }
    int fps() const;

    void UpdateFPSVisible();

private:
    void Start() override;
    void Update() override;

    std::vector<float> _dts;
    double _updateTime = 0;
    float _fpsFloat = 0;

    BOOST_DESCRIBE_CLASS(ShowFPS, (Component),
                         (updateInterval, integrationPeriod, text, fpsToggle, showFPSParent), (), ())
};

} // namespace VantorelTools
