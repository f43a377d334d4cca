#pragma once

#include "engine/ports/Mail.h"

#include <chrono>
#include <vector>

namespace Engine {

/// The header lines of a mail, in ASCII. Nothing in the message can add a header: the subject is encoded,
/// and an address that is more than a plain name@domain throws ArgumentError.
std::vector<std::string> MailHeaders(const MailMessage& message, std::chrono::system_clock::time_point now);

} // namespace Engine
