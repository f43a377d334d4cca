#pragma once

#include "engine/base/Log.h"
#include "engine/ports/Device.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Hands an address to the system, and warns when nothing takes it.
inline void OpenURL(const std::string& url) {
    if (!ports().urlOpener->Open(url))
        Log::Warning("No program could open {0}", url);
}

} // namespace VantorelTools
