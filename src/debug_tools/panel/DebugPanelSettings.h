#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

class DebugPanelItemView;

class DebugPanelSettings : public SettingsScriptable<DebugPanelSettings> {
public:
    /// So many releases in the top-left corner, within so many real seconds, toggle the panel.
    int openPanelPresses = 3;
    float openPanelPressDuration = 2;
    bool passwordIfNotDevelop = true;
    /// The access code, compared as its decimal text. This default opens nothing: only a code that the
    /// settings file gives does.
    int password = 8546;
    bool startsShown = false;
    /// The items of these modules are left out.
    std::vector<std::string> disabledModules;
    std::vector<Ref<DebugPanelItemView>> itemViews;

    BOOST_DESCRIBE_CLASS(DebugPanelSettings, (SettingsScriptable<DebugPanelSettings>),
                         (openPanelPresses, openPanelPressDuration, passwordIfNotDevelop, password,
                          startsShown, disabledModules, itemViews),
                         (), ())
};

} // namespace VantorelTools
