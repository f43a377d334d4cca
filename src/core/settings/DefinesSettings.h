#pragma once

#include "core/settings/SettingsScriptable.h"

#include <algorithm>

namespace VantorelTools {

/// The framework modules that are switched on in this build.
class DefinesSettings : public SettingsScriptable<DefinesSettings> {
public:
    std::vector<std::string> defines;

    static bool Exists(std::string_view define) { return std::ranges::count(instance().defines, define) > 0; }

    BOOST_DESCRIBE_CLASS(DefinesSettings, (SettingsScriptable<DefinesSettings>), (defines), (), ())
};

} // namespace VantorelTools
