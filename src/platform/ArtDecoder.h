#pragma once

#include "engine/ports/ArtDecoder.h"

namespace Engine {

/// SVG through SDL2_image; glyphs through FreeType, spaced by HarfBuzz.
class ArtDecoder final : public IArtDecoder {
public:
    Texture RasteriseSvg(const std::string& svg, int width) override;
    std::unique_ptr<IFontFace> OpenFont(std::string bytes) override;
};

} // namespace Engine
