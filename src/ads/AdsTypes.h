#pragma once

namespace VantorelTools {

void RegisterAdsTypes();

} // namespace VantorelTools
