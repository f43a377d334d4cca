#include "core/build/BuildInfo.h"

#include "core/build/BuildModeSettings.h"
#include "core/settings/DataVersion.h"
#include "engine/base/Log.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "engine/resources/Json.h"
#include "utils/text/StringUtils.h"

namespace VantorelTools {

namespace {

void FillFromManifest(BuildInfo& info, const std::string& text) {
    auto manifest = Json::ReadFlatObject(text).value_or(std::map<std::string, std::string>());
    info.commitHash = manifest["scmCommitId"];
    info.branch = manifest["scmBranch"];
    info.cloudBuildNumber = manifest["buildNumber"];
    info.builtFrom = "Cloud#" + info.cloudBuildNumber;
    info.cloudBuildTargetName = manifest["cloudBuildTargetName"];
    if (info.buildVersion == "0")
        info.buildVersion = info.cloudBuildNumber;
}

/// What the build found not ready; never nothing, since the build was at least not marked.
std::string ReleaseErrors() {
    const std::string& found = BuildModeSettings::instance().releaseErrors;
    if (!StringUtils::Trim(found).empty())
        return found;
    return "not marked as having passed the release check: configure with -DTARQUEN_READY_TO_RELEASE=ON";
}

std::string ComposeBuildString() {
    BuildInfo& info = BuildInfo::instance();
    const std::optional<std::string> manifest = Resources::ReadFile(BuildInfoManager::ManifestFile);
    info.isCloud = manifest.has_value();
    if (manifest) {
        FillFromManifest(info, *manifest);
    } else {
        info.cloudBuildNumber = "-1";
        info.cloudBuildTargetName.clear();
    }
    if (BuildMode::release() && !info.readyToRelease)
        Log::Error("Release check errors exist:\n{0}", ReleaseErrors());
    return info.ToString();
}

Static<std::string> buildString(ComposeBuildString);

} // namespace

std::string BuildInfo::platform() const {
    return EnumName(ports().device->facts().platform);
}

std::string BuildInfo::commitHashShort() const {
    return StringUtils::WithMaxLength(commitHash, 10);
}

std::string BuildInfo::dataVersion() const {
    return std::to_string(DataVersion::versionInd());
}

std::string BuildInfo::ToString() const {
    return fmt::format("{0}({1})-{2}-", ports().device->facts().version, buildVersion, dataVersion()) +
           fmt::format("{0}-{1}-{2}-{3}-{4}-{5}", EnumName(BuildMode::type()), readyToReleaseString(),
                       platform(), commitHashShort(), builtFrom, dateString);
}

std::string BuildInfo::CreateDateStringNow() {
    const IClock& clock = *ports().clock;
    const std::chrono::year_month_day today(
        std::chrono::floor<std::chrono::days>(clock.utcNow() + clock.utcOffset()));
    return fmt::format("{0:02}.{1:02}.{2:02}", unsigned(today.day()), unsigned(today.month()),
                       int(today.year()) % 100);
}

const std::string& BuildInfoManager::buildInfo() {
    return *buildString;
}

} // namespace VantorelTools
