#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

/// Where this build came from. The build step writes the asset.
class BuildInfo : public SettingsScriptable<BuildInfo> {
public:
    std::string branch;
    std::string commitHash;
    /// "0" when the build step was given no number.
    std::string buildVersion;
    std::string builtFrom;
    std::string cloudBuildTargetName;
    bool isCloud = false;
    std::string cloudBuildNumber;
    bool readyToRelease = false;
    std::string dateString;

    std::string platform() const;
    std::string commitHashShort() const;
    std::string dataVersion() const;
    std::string readyToReleaseString() const { return readyToRelease ? "RTR" : "NFR"; }

    /// As in "1.4(57)-3-Release-RTR-Android-0123456789-Cloud#57-05.06.21".
    std::string ToString() const;

    /// Today as in "05.06.21".
    static std::string CreateDateStringNow();

    bool inRepository() const override { return false; }

    BOOST_DESCRIBE_CLASS(BuildInfo, (SettingsScriptable<BuildInfo>),
                         (branch, commitHash, buildVersion, builtFrom, cloudBuildTargetName, isCloud,
                          cloudBuildNumber, readyToRelease, dateString),
                         (), ())
};

namespace BuildInfoManager {

/// The asset that a cloud build service adds to its builds.
inline constexpr const char* ManifestFile = "CloudBuildManifest.json";

/// The build string, completed from the cloud manifest on first use and then fixed for the run.
const std::string& buildInfo();

} // namespace BuildInfoManager
} // namespace VantorelTools
