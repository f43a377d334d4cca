#pragma once

#include <string>

namespace VantorelTools {

/// Hands an address to the system. When nothing takes it, a notice tells the player so, and the log has
/// the address.
void OpenURL(const std::string& url);

} // namespace VantorelTools
