#include "services/share/ShareSettings.h"

#include "core/settings/KVZSettings.h"
#include "utils/TargetPlatform.h"
#include "utils/text/StringUtils.h"

namespace VantorelTools {

std::string ShareSettings::gameLink() {
    if (TargetPlatformUtils::current() == TargetPlatform::Android)
        return GetAndroidGameLink(ports().device->facts().bundleIdentifier);
    return GetIOSGameLink(instance().gameNameIOS, KVZSettings::instance().appleAppId);
}

std::string ShareSettings::GetAndroidGameLink(const std::string& packageId) {
    return instance().androidStoreHost + "/store/apps/details?id=" + packageId;
}

std::string ShareSettings::GetIOSGameLink(const std::string& gameNameIOS, const std::string& appleAppId) {
    return instance().iOSStoreHost + "/us/app/" + GetIOSGameID(gameNameIOS, appleAppId);
}

std::string ShareSettings::GetIOSGameID(const std::string& gameNameIOS, const std::string& appleAppId) {
    std::string slug = gameNameIOS;
    for (const char* separator : {" - ", " ", "."})
        slug = StringUtils::Replace(slug, separator, "-");
    return slug + "/id" + appleAppId;
}

} // namespace VantorelTools
