#pragma once

#include "engine/reflection/Type.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// The registered subclasses of which an instance can be made, in the order of registration.
std::vector<const Type*> InstantiableSubclasses(const Type& base);

/// The game's controllers, sorted by their UpdateBefore and UpdateAfter attributes.
std::vector<const Type*> ControllerTypesInRunOrder();

} // namespace VantorelTools
