#pragma once

#include "engine/ports/Mail.h"

namespace Engine {

/// SMTP submission with STARTTLS, over libcurl.
class CurlMail final : public IMail {
public:
    std::unique_ptr<IMailSubmission> Submit(const MailServer& server, const MailMessage& message) override;
};

} // namespace Engine
