/*
 * Holds the world's palettes, one for each time of day, as a constant table. PerTheme walks it in
 * order to make the lists that the setters take, so an entry's position is what ties colours, fog
 * and sky together. Reordering the entries therefore changes which palette each theme set shows.
 */
#include "scenes/world/Themes.h"

#include "scenes/world/art/Colors.h"

namespace Tarquen {

// Adding a theme means changing the array size here and in the header, and every list from
// PerTheme grows with it.
const std::array<Theme, 3>& Themes() {
    constexpr auto Hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
    static constexpr std::array<Theme, 3> themes{{
        {.name = "Dusk",
         .zenith = Hex(0x8A63D2),
         .light = Hex(0xFFD9C8),
         .sky = {.haze = Hex(0xFFC49A),
                 .peaks = Hex(0x9B62B0),
                 .hills = Hex(0xC9827F),
                 .clouds = Hex(0xFFC0C4),
                 .disc = Hex(0xFFF0B0),
                 .discHeight = 0.085f},
         .grass = Hex(0xB4CC6A),
         .leaves = Hex(0xFFA53C),
         .needles = Hex(0x4FA57A),
         .blossom = Hex(0xF8604E)},
        {.name = "Day",
         .zenith = Hex(0x4FB4FF),
         .light = WorldColors::White,
         .sky = {.haze = WorldColors::Haze,
                 .peaks = Hex(0x7FA6E8),
                 .hills = Hex(0x86CFB4),
                 .clouds = WorldColors::White,
                 .disc = Hex(0xFFFBD8),
                 .discHeight = 0.17f},
         .grass = WorldColors::Grass,
         .leaves = Hex(0x6FDB5E),
         .needles = Hex(0x2FBF7F),
         .blossom = Hex(0xFFB3D4)},
        {.name = "Night",
         .zenith = Hex(0x111843),
         .light = Hex(0xA9B2EC),
         .sky = {.haze = Hex(0x3F52A3),
                 .peaks = Hex(0x1F2A66),
                 .hills = Hex(0x24427A),
                 .clouds = Hex(0x5A69B5),
                 .disc = Hex(0xF2F4FF),
                 .discHeight = 0.16f,
                 .starry = true},
         .grass = Hex(0x4DA98A),
         .leaves = Hex(0x48C2A0),
         .needles = Hex(0x2A9A8C),
         .blossom = Hex(0xC99BFF)},
    }};
    // The table is static, so the reference stays valid for the whole run and callers may keep it.
    return themes;
}

} // namespace Tarquen
