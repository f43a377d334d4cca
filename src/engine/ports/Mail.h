#pragma once

#include "engine/ports/Ports.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// An outgoing mail server, reached over verified TLS only.
struct MailServer {
    std::string host;
    int port = 0;
    std::string user;
    std::string password;
    /// The certificates to trust; empty for the system's.
    std::string caFile;
};

/// A plain-text mail, in UTF-8.
struct MailMessage {
    std::string sender;
    std::string receiver;
    std::string subject;
    std::string body;
};

struct MailOutcome {
    /// Empty when the server took the mail.
    std::string error;
    bool cancelled = false;
};

/// One mail on its way. Destroying it gives the mail up.
class IMailSubmission {
public:
    virtual ~IMailSubmission() = default;

    /// Does what can be done without waiting. Gives the outcome once there is one.
    virtual std::optional<MailOutcome> Poll() = 0;
};

class IMail {
public:
    virtual ~IMail() = default;

    /// Throws ArgumentError for an address or a server that cannot be used.
    virtual std::unique_ptr<IMailSubmission> Submit(const MailServer& server, const MailMessage& message) = 0;
};

} // namespace Engine
