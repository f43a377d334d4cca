#pragma once

#include "scenes/world/art/Panorama.h"

namespace Tarquen {

/// The colours of the world at one time of day.
struct Theme {
    const char* name;
    Color zenith;
    /// Tints everything that is lit.
    Color light;
    SkyColors sky;
    Color grass;
    Color leaves;
    Color needles;
    Color blossom;
};

/// By theme set: dusk, day, night.
const std::array<Theme, 3>& Themes();

/// One value for each theme set.
template <class Choose>
auto PerTheme(Choose choose) {
    std::vector<std::decay_t<std::invoke_result_t<Choose, const Theme&>>> values;
    for (const Theme& theme : Themes())
        values.push_back(std::invoke(choose, theme));
    return values;
}

} // namespace Tarquen
