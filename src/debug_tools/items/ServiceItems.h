#pragma once

// The items of the app services.

#include "debug_tools/panel/DebugPanelItemView.h"

namespace VantorelTools {

class ShareDebugView : public KVZModuleDebugPanel {
public:
    Ref<InputField> sharedTextInput;
    Ref<InputField> sharedTitleInput;
    Ref<Button> shareButton;

    std::string tab() const override { return CommonTab; }
    std::string module() const override { return "SHARE"; }

private:
    void AwakePlaying() override;

    BOOST_DESCRIBE_CLASS(ShareDebugView, (KVZModuleDebugPanel),
                         (sharedTextInput, sharedTitleInput, shareButton), (), ())
};

/// Edits the simulated network delay for the rest of the run.
class InternetDebugView : public DebugPanelItemView {
public:
    Ref<InputField> input;

    Place whereToShow() const override { return {KVZModuleDebugPanel::CommonTab, "internet"}; }

    void OnChanged();

private:
    void AwakePlaying() override;

    BOOST_DESCRIBE_CLASS(InternetDebugView, (DebugPanelItemView), (input), (), ())
};

// These hold the places of modules that have nothing to adjust.

class LocalizationDebugView : public KVZModuleDebugPanel {
public:
    std::string tab() const override { return CommonTab; }
    std::string module() const override { return "LOCALIZATION"; }

    BOOST_DESCRIBE_CLASS(LocalizationDebugView, (KVZModuleDebugPanel), (), (), ())
};

class RateAppAdvancedDebugView : public ECSModuleDebugPanel {
public:
    std::string module() const override { return "RATE_APP_ADVANCED"; }

    BOOST_DESCRIBE_CLASS(RateAppAdvancedDebugView, (ECSModuleDebugPanel), (), (), ())
};

} // namespace VantorelTools
