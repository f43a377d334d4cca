#pragma once

#include "engine/async/Task.h"
#include "utils/Framework.h"

namespace VantorelTools::Email {

/// Submits a plain-text mail to the server of MailSettings. Gives an empty text on success; otherwise the
/// reason is logged and the result is a text to show.
Task<std::string> SendFromGoogleSMTPServer(std::string receiverEmail, std::string title, std::string body,
                                           std::string senderGMail, std::string senderGMailPass);

/// Offers the mail in the user's own mail program; false when there is none.
bool SendFromDefaultApplication(std::string_view receiverEmail, std::string_view title,
                                std::string_view body);

/// Percent-encodes everything but letters, digits and "-_.~".
std::string EscapeURL(std::string_view url);

} // namespace VantorelTools::Email
