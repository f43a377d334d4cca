#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

/// The account through which the game mails its developers. Each build supplies its own asset.
class MailSettings : public SettingsScriptable<MailSettings> {
public:
    std::string host;
    int port = 587;
    /// Also the name to log in with.
    std::string sender;
    std::string password;
    std::string receiver;
    /// The certificates to trust; empty for the system's.
    std::string caFile;

    bool inRepository() const override { return false; }

    BOOST_DESCRIBE_CLASS(MailSettings, (SettingsScriptable<MailSettings>),
                         (host, port, sender, password, receiver, caFile), (), ())
};

} // namespace VantorelTools
