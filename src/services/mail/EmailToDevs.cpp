#include "services/mail/EmailToDevs.h"

#include "core/build/BuildInfo.h"
#include "engine/ports/Clock.h"
#include "engine/ports/Device.h"
#include "services/mail/Email.h"
#include "services/mail/MailSettings.h"
#include "utils/text/StringUtils.h"

#include <fmt/chrono.h>

namespace VantorelTools::EmailToDevs {

namespace {

Task<std::string> SendWithSubject(const std::string& subject, const std::string& body) {
    const MailSettings& settings = MailSettings::instance();
    return Email::SendFromGoogleSMTPServer(EmailReceiver(), subject, body, settings.sender,
                                           settings.password);
}

} // namespace

std::string& EmailReceiver() {
    return MailSettings::instance().receiver;
}

Task<std::string> Send(const std::string& title, const std::string& body) {
    return SendWithSubject(GetEmailTitle(title), body);
}

Task<std::string> Send(const std::string& body) {
    return SendWithSubject(GetTitleFromBody(body), body);
}

std::string GetEmailTitle(const std::string& title) {
    const DeviceFacts& device = ports().device->facts();
    const std::tm local = fmt::gmtime(ports().clock->utcNow() + ports().clock->utcOffset());
    return fmt::format("{0} from {1} {2} {3:%H:%M} build {4}", title, device.productName, device.model, local,
                       BuildInfoManager::buildInfo());
}

std::string GetTitleFromBody(const std::string& body) {
    constexpr int MaxLength = 30;
    if (StringUtils::LengthSafe(body) < MaxLength)
        return body;
    return StringUtils::FirstLine(StringUtils::ClampLength(body, MaxLength));
}

} // namespace VantorelTools::EmailToDevs
