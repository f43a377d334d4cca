#pragma once

#include "core/settings/SettingsScriptable.h"

#include <map>

namespace VantorelTools {

/// What a notch and rounded corners take from each edge of the screen, in pixels.
struct ScreenMargins {
    int topMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;
};
BOOST_DESCRIBE_STRUCT(ScreenMargins, (), (topMargin, bottomMargin, leftMargin, rightMargin))

class ScreenSettings : public SettingsScriptable<ScreenSettings> {
public:
    /// For authoring tools to pretend; the game always measures.
    ScreenMargins marginsInEditor;

    /// The top margin of the device models that report a wrong one.
    static const std::map<std::string, int> hardcodedNotchSize;

    /// Measured anew at every call.
    static ScreenMargins margins();
    static int notchHeight() { return margins().topMargin; }

    static void ApplyHardcodedMargins(ScreenMargins& margins);

    BOOST_DESCRIBE_CLASS(ScreenSettings, (SettingsScriptable<ScreenSettings>), (marginsInEditor), (), ())
};

} // namespace VantorelTools
