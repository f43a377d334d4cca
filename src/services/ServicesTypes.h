#pragma once

namespace VantorelTools {

void RegisterServicesTypes();

} // namespace VantorelTools
