#pragma once

#include "engine/ports/ArtDecoder.h"

namespace Testing {

/// Draws nothing, quickly: every picture is a dot and every character half as wide as the font size.
struct FakeArtDecoder : Engine::IArtDecoder {
    /// How many sprites and glyphs have been drawn.
    int rasterised = 0;

    Engine::Texture RasteriseSvg(const std::string&, int) override { return Dot(); }
    std::unique_ptr<Engine::IFontFace> OpenFont(std::string) override {
        return std::make_unique<Face>(*this);
    }

private:
    struct Face : Engine::IFontFace {
        FakeArtDecoder& decoder;

        explicit Face(FakeArtDecoder& decoder) : decoder(decoder) {}

        float capHeight() const override { return 0.7f; }
        float Advance(char32_t, char32_t) override { return 0.5f; }
        Engine::GlyphPicture Rasterise(char32_t, int, float) override { return {decoder.Dot()}; }
    };

    Engine::Texture Dot() {
        ++rasterised;
        return {.size = {1, 1}, .pixels = {255, 255, 255, 255}};
    }
};

} // namespace Testing
