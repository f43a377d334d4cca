#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

/// Where the game's store pages are.
class ShareSettings : public SettingsScriptable<ShareSettings> {
public:
    /// As the iOS store writes it.
    std::string gameNameIOS;
    /// With their scheme, and without a closing slash.
    std::string androidStoreHost;
    std::string iOSStoreHost;

    /// For the current platform.
    static std::string gameLink();

    static std::string GetAndroidGameLink(const std::string& packageId);
    static std::string GetIOSGameLink(const std::string& gameNameIOS, const std::string& appleAppId);
    static std::string GetIOSGameID(const std::string& gameNameIOS, const std::string& appleAppId);

    BOOST_DESCRIBE_CLASS(ShareSettings, (SettingsScriptable<ShareSettings>),
                         (gameNameIOS, androidStoreHost, iOSStoreHost), (), ())
};

} // namespace VantorelTools
