/*
 * Declares the call that registers the framework's core types.
 */
#pragma once

#include "utils/Framework.h"

namespace VantorelTools {

void RegisterCoreTypes();

} // namespace VantorelTools
