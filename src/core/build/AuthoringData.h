#pragma once

// Data of the authoring tools, which a build carries without reading.

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

struct TestOptionConfig {
    std::string optionSuffix;
    /// The option's weight.
    int optionMass = 1;

    BOOST_DESCRIBE_CLASS(TestOptionConfig, (), (optionSuffix, optionMass), (), ())
};

/// One A/B test.
struct TestConfig {
    std::string name;
    int disabledAlwaysEventInd = -1;
    std::vector<TestOptionConfig> options;

    bool enabled() const { return disabledAlwaysEventInd == -1; }
    std::string GetOptionName(int i) const;
    std::string GetOptionName(const TestOptionConfig& option) const;

    BOOST_DESCRIBE_CLASS(TestConfig, (), (name, disabledAlwaysEventInd, options), (), ())
};

class ABTestsConfig : public SettingsScriptable<ABTestsConfig> {
public:
    std::vector<TestConfig> tests;
    bool showOnMainWindow = false;

    BOOST_DESCRIBE_CLASS(ABTestsConfig, (SettingsScriptable<ABTestsConfig>), (tests, showOnMainWindow), (),
                         ())
};

/// Where art is imported from and to.
class UpdateArtResourcesSettings : public SettingsScriptable<UpdateArtResourcesSettings> {
public:
    static constexpr const char* PlaceholderFolder = R"(D:\folder\folder)";

    std::string examplePath;
    std::string folder_in_assets = PlaceholderFolder;
    std::string folder_external = PlaceholderFolder;
    bool postProcessing = false;
    std::string folder_external_postprocessed = PlaceholderFolder;
    bool clipAlpha = false;
    std::uint8_t clipAlphaThreshold = 10;

    bool setupDone() const;

    bool inResources() const override { return false; }
    bool inRepository() const override { return false; }

    BOOST_DESCRIBE_CLASS(UpdateArtResourcesSettings, (SettingsScriptable<UpdateArtResourcesSettings>),
                         (examplePath, folder_in_assets, folder_external, postProcessing,
                          folder_external_postprocessed, clipAlpha, clipAlphaThreshold),
                         (), ())
};

namespace AssetsIterator {

/// Visits every object of the active scene; false when that is not loaded.
bool IterateOpenedScene(const std::function<void(SceneObject&)>& action);

} // namespace AssetsIterator
} // namespace VantorelTools
