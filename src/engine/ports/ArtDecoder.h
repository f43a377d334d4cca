#pragma once

#include "engine/ports/Ports.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

/// One drawn character: white, with its coverage as alpha and its top row first.
struct GlyphPicture {
    Texture picture;
    /// From the pen on the baseline to the picture's bottom-left corner, in pixels.
    Vector2 offset;
};

/// An opened font file. Lengths are fractions of the font size.
class IFontFace {
public:
    virtual ~IFontFace() = default;

    virtual float capHeight() const = 0;

    /// How far the pen moves past `character` when `next` follows it (0 for none), kerning included.
    virtual float Advance(char32_t character, char32_t next) = 0;

    /// Draws the character, made fatter by `outlinePixels` on every side.
    virtual GlyphPicture Rasterise(char32_t character, int pixelSize, float outlinePixels) = 0;
};

/// Turns art files into pixels. What it cannot read is a FormatError.
class IArtDecoder {
public:
    virtual ~IArtDecoder() = default;

    /// The drawing `width` pixels wide and in proportion, its top row first.
    virtual Texture RasteriseSvg(const std::string& svg, int width) = 0;

    virtual std::unique_ptr<IFontFace> OpenFont(std::string bytes) = 0;
};

} // namespace Engine
