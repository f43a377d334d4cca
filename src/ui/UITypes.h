#pragma once

namespace VantorelTools {

void RegisterUITypes();

} // namespace VantorelTools
