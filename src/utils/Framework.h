#pragma once

namespace Engine {}

/// The framework. It speaks the engine's vocabulary without qualification.
namespace VantorelTools {
using namespace Engine;
}
