#pragma once

// Tools that show and change the screen's resolution.

#include "engine/ports/Display.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Dropdown.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Offers the current resolution and seven ever smaller ones.
class ResolutonView : public Component {
public:
    Ref<Dropdown> view;

    void OnChanged(int ind);

private:
    void Awake() override;

    std::vector<Resolution> _resolutions;

    BOOST_DESCRIBE_CLASS(ResolutonView, (Component), (view), (), ())
};

/// Offers the screen's own modes.
class ResolutionsDropdown : public Component {
public:
    Ref<Dropdown> dropdown;

    static std::string GetResolutionString(Resolution resolution);

    void OnChanged(int ind);

private:
    void Awake() override;

    std::vector<Resolution> _resolutions;

    BOOST_DESCRIBE_CLASS(ResolutionsDropdown, (Component), (dropdown), (), ())
};

class DebugShowResolution : public Component {
public:
    Ref<Text> text;
    /// When unset, the screen is measured.
    Ref<Canvas> canvas;

private:
    void OnEnable() override { Update(); }
    void Update() override;

    BOOST_DESCRIBE_CLASS(DebugShowResolution, (Component), (text, canvas), (), ())
};

/// Keeps the device's model where an inspector can see it.
class DebugShowDeviceModel : public Component {
public:
    std::string deviceModel;

private:
    void Update() override;

    BOOST_DESCRIBE_CLASS(DebugShowDeviceModel, (Component), (deviceModel), (), ())
};

} // namespace VantorelTools
