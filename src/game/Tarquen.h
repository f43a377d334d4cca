#pragma once

#include "utils/Framework.h"

/// The game. It speaks the framework's and the engine's vocabulary without qualification.
namespace Tarquen {
using namespace VantorelTools;
}
