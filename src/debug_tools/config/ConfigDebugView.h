/*
 * Declares the panel tab in which balance configurations are edited, with a static instance that
 * is set in AwakePlaying.
 */
#pragma once

#include "debug_tools/config/DebugPanelConfigEditor.h"
#include "debug_tools/panel/DebugPanelItemView.h"
#include "ui/widgets/TabView.h"

namespace VantorelTools {

/// The Config tab: a page for each balance configuration.
class ConfigDebugView : public KVZModuleDebugPanel {
public:
    Ref<Button> tabButtonPrefab;
    Ref<ConfigEditorFromMonoBeh> tabPrefab;
    Ref<TabView> tabsView;
    Ref<SceneObject> tabsParent;

    static const Ref<ConfigDebugView>& instance();

    std::string tab() const override { return "Config"; }
    std::string module() const override { return "DEBUG_CONFIG"; }
    bool wholeTab() const override { return true; }

    /// Makes the pages anew.
    void UpdateView();
    // Keeps the pages and has each editor refresh itself; an editor rebuilds its rows if a label
    // is out of date, for instance when a list has changed length.
    void UpdateConfigValuesView();

private:
    void AwakePlaying() override;

    std::vector<Ref<ConfigEditorFromMonoBeh>> _configEditors;

    BOOST_DESCRIBE_CLASS(ConfigDebugView, (KVZModuleDebugPanel),
                         (tabButtonPrefab, tabPrefab, tabsView, tabsParent), (), ())
};

} // namespace VantorelTools
