/*
 * Declares the call that registers the debug tools' types for reflection.
 */
#pragma once

#include "utils/Framework.h"

namespace VantorelTools {

void RegisterDebugToolsTypes();

} // namespace VantorelTools
