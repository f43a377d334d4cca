#pragma once

#include "Figures.h"

namespace Simulator {

/// Draws the race lengths and the money curves as an SVG picture.
std::string DrawPicture(const Figures& figures);

} // namespace Simulator
