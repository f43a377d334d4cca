#include "services/mail/Email.h"

#include "engine/async/Waits.h"
#include "engine/base/Log.h"
#include "engine/ports/Device.h"
#include "engine/ports/Mail.h"
#include "services/mail/MailSettings.h"
#include "utils/text/StringUtils.h"

namespace VantorelTools::Email {

namespace {

std::unique_ptr<IMailSubmission> Submit(const MailMessage& message, const std::string& password) {
    const MailSettings& settings = MailSettings::instance();
    if (settings.host.empty() || message.sender.empty() || message.receiver.empty())
        throw InvalidOperationError("this build has no mail settings");
    return ports().mail->Submit({settings.host, settings.port, message.sender, password, settings.caFile},
                                message);
}

} // namespace

Task<std::string> SendFromGoogleSMTPServer(std::string receiverEmail, std::string title, std::string body,
                                           std::string senderGMail, std::string senderGMailPass) {
    std::string error;
    try {
        const auto submission = Submit({senderGMail, receiverEmail, title, body}, senderGMailPass);
        std::optional<MailOutcome> outcome;
        co_await Until([&] { return (outcome = submission->Poll()).has_value(); });
        error = outcome->error.empty() && outcome->cancelled ? "sending cancelled" : outcome->error;
    } catch (const Error& failure) {
        error = failure.what();
    }
    if (error.empty())
        co_return "";

    // A server may quote what it was sent.
    Log::Error("{0}", senderGMailPass.empty() ? error : StringUtils::Replace(error, senderGMailPass, "***"));
    co_return "Error - can't send a message";
}

bool SendFromDefaultApplication(std::string_view receiverEmail, std::string_view title,
                                std::string_view body) {
    const std::string receiver = StringUtils::Replace(EscapeURL(receiverEmail), "%40", "@");
    return ports().urlOpener->Open(
        fmt::format("mailto:{0}?subject={1}&body={2}", receiver, EscapeURL(title), EscapeURL(body)));
}

std::string EscapeURL(std::string_view url) {
    constexpr std::string_view Marks = "-_.~";
    std::string escaped;
    for (const unsigned char byte : url) {
        if ((byte < 0x80 && StringUtils::IsLetterOrDigit(byte)) || Marks.find(byte) != Marks.npos)
            escaped += static_cast<char>(byte);
        else
            escaped += fmt::format("%{0:02X}", byte);
    }
    return escaped;
}

} // namespace VantorelTools::Email
