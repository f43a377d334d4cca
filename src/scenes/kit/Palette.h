#pragma once

#include "scenes/world/art/Colors.h"

/// The colours of the interface, grown from those of the world.
namespace Tarquen::Palette {

/// One colour as a raised surface needs it: lit from above, on a deep edge.
struct Swatch {
    Color light;
    Color base;
    Color deep;
};

inline constexpr Swatch Go{Color::Hex(0x7CF08F), WorldColors::Go, Color::Hex(0x178A4A)};
inline constexpr Swatch Gold{Color::Hex(0xFFD957), Color::Hex(0xFFA51F), Color::Hex(0xB8600A)};
inline constexpr Swatch Pink{Color::Hex(0xFF86AA), WorldColors::Player, Color::Hex(0xB01E54)};
inline constexpr Swatch Blue{Color::Hex(0x6FD8FF), WorldColors::Water, Color::Hex(0x1568B0)};
inline constexpr Swatch Orange{Color::Hex(0xFFB66B), WorldColors::Wall, Color::Hex(0xB84E14)};
inline constexpr Swatch Violet{Color::Hex(0xB79BFF), WorldColors::Violet, Color::Hex(0x5133B8)};
inline constexpr Swatch Slate{Color::Hex(0x93A3E6), Color::Hex(0x6575C4), Color::Hex(0x2F3A80)};
/// Of windows.
inline constexpr Swatch Card{Color::Hex(0x4C5FD5), Color::Hex(0x3441A3), Color::Hex(0x1B2363)};

inline constexpr Color White{};
inline constexpr Color Clear{1, 1, 1, 0};
inline constexpr Color Ink = WorldColors::Ink;
/// Behind windows and under the debug panel.
inline constexpr Color Night = Color::Hex(0x121840);
/// A hollow in a card.
inline constexpr Color Well = Night.WithAlpha(0.38f);
/// Text of the second rank.
inline constexpr Color Muted = Color::Hex(0xC3CDFF);

} // namespace Tarquen::Palette

/// The order in which cameras and canvases are drawn, above the world's camera.
namespace Tarquen::Depth {

inline constexpr int Interface = 10;
inline constexpr int SkinPreview = 20;
inline constexpr int Coins = 30;
inline constexpr int DebugPanel = 40;
/// Above the debug panel, which can open them.
inline constexpr int Dialogs = 50;
/// Over every screen, since any of them may give rise to one.
inline constexpr int Notices = 55;
inline constexpr int Touches = 60;

} // namespace Tarquen::Depth
