#pragma once

#include "engine/base/Math.h"
#include "game/Tarquen.h"

/// The colours that several pieces of the world share.
namespace Tarquen::WorldColors {

inline constexpr Color White{};
inline constexpr Color Ink = Color::Hex(0x1F2A5A);
inline constexpr Color Player = Color::Hex(0xFF4F81);
inline constexpr Color Water = Color::Hex(0x2BB3F3);
inline constexpr Color Wall = Color::Hex(0xFF8A3D);
inline constexpr Color Road = Color::Hex(0xF6E7CB);
inline constexpr Color Grass = Color::Hex(0x7FD67A);
inline constexpr Color Go = Color::Hex(0x3DD16F);
inline constexpr Color Gold = Color::Hex(0xFFC93C);
inline constexpr Color Haze = Color::Hex(0xCDEBFF);
inline constexpr Color Violet = Color::Hex(0x8E6BFF);

/// For bunting, balloons and confetti.
inline constexpr std::array Festive{Player, Gold, Water, Go, Violet};

/// A colour in the shade: darker and a little bluer.
inline Color Shaded(Color color, float amount) {
    return Math::Lerp(color, color * Color::Hex(0x5A4F8F), amount);
}

} // namespace Tarquen::WorldColors
