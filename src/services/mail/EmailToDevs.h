#pragma once

#include "engine/async/Task.h"
#include "utils/Framework.h"

/// Mail from the player's device to the developers. A send gives an empty text, or else an error to show.
namespace VantorelTools::EmailToDevs {

std::string& EmailReceiver();

/// The subject is GetEmailTitle(title).
Task<std::string> Send(const std::string& title, const std::string& body);

/// The subject is GetTitleFromBody(body).
Task<std::string> Send(const std::string& body);

/// The title with the product, the device, the time and the build.
std::string GetEmailTitle(const std::string& title);
std::string GetTitleFromBody(const std::string& body);

} // namespace VantorelTools::EmailToDevs
