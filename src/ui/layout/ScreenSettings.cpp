#include "ui/layout/ScreenSettings.h"

#include "engine/app/Screen.h"
#include "engine/ports/Device.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

const std::map<std::string, int> ScreenSettings::hardcodedNotchSize{
    {"HUAWEI EML-L29", 100}, {"iPhone10,3", 90}, {"iPhone10,6", 90}, {"iPhone11,8", 90}, {"iPhone11,2", 90},
    {"iPhone11,6", 90},      {"iPhone12,1", 90}, {"iPhone12,5", 90}, {"iPhone12,3", 90}, {"iPhone12,8", 90},
};

ScreenMargins ScreenSettings::margins() {
    const Rect safe = ports().display->safeArea();
    const Vector2 beyond = Vector2(Screen::size()) - safe.max;
    ScreenMargins margins{.topMargin = Utils::RoundToInt(beyond.y),
                          .bottomMargin = Utils::RoundToInt(safe.min.y),
                          .leftMargin = Utils::RoundToInt(safe.min.x),
                          .rightMargin = Utils::RoundToInt(beyond.x)};
    ApplyHardcodedMargins(margins);
    return margins;
}

void ScreenSettings::ApplyHardcodedMargins(ScreenMargins& margins) {
    const auto listed = hardcodedNotchSize.find(ports().device->facts().model);
    if (listed != hardcodedNotchSize.end())
        margins.topMargin = listed->second;
}

} // namespace VantorelTools
