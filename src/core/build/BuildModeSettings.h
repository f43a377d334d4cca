#pragma once

#include "core/build/BuildMode.h"
#include "core/settings/SettingsScriptable.h"
#include "utils/TargetPlatform.h"

namespace VantorelTools {

enum class HowToApply { AutoSetup, ReleaseCheck, Ignore };
BOOST_DESCRIBE_ENUM(HowToApply, AutoSetup, ReleaseCheck, Ignore)

enum class HowToApplyCantSetup { ReleaseCheck, Ignore };
BOOST_DESCRIBE_ENUM(HowToApplyCantSetup, ReleaseCheck, Ignore)

/// One project setting that authoring tools check before a release.
struct ProjectSettingItemConfig {
    HowToApply howToApply = HowToApply::AutoSetup;
    std::string settingName;

    BOOST_DESCRIBE_CLASS(ProjectSettingItemConfig, (), (howToApply, settingName), (), ())
};

/// Without this asset a build is a Develop build.
class BuildModeSettings : public SettingsScriptable<BuildModeSettings> {
public:
    BuildModeType _mode = BuildModeType::Develop;
    bool IOSEnabled = true;
    bool AndroidEnabled = true;
    /// What the release check found not to be ready.
    std::string releaseErrors;
    std::vector<ProjectSettingItemConfig> configs;

    static BuildModeType mode() { return instance()._mode; }
    static bool develop() { return mode() == BuildModeType::Develop; }
    static bool test() { return mode() == BuildModeType::Test; }
    static bool release() { return mode() == BuildModeType::Release; }

    bool PlatformEnabled(TargetPlatform platform) const {
        return platform == TargetPlatform::IOS ? IOSEnabled : AndroidEnabled;
    }

    std::optional<std::string> SubFolder() const override { return "BuildMode"; }

    BOOST_DESCRIBE_CLASS(BuildModeSettings, (SettingsScriptable<BuildModeSettings>),
                         (_mode, IOSEnabled, AndroidEnabled, releaseErrors, configs), (), ())
};

} // namespace VantorelTools
