#pragma once

#include "engine/ports/ArtDecoder.h"
#include "engine/resources/Resources.h"

#include <unordered_map>

namespace Engine {

/// A typeface. Lengths are fractions of the font size.
class Font : public Asset {
public:
    /// Bytes that are no font are a FormatError.
    explicit Font(std::string bytes);

    /// "fonts/<name>.otf" of the assets, read once. A missing or malformed file is logged and gives none.
    static std::shared_ptr<const Font> Load(const std::string& name) { return Resources::Load<Font>(name); }
    static std::shared_ptr<Font> FromFile(const std::string& name);

    /// The font of every text that names no other.
    static std::shared_ptr<const Font> Default();

    float capHeight() const { return _face->capHeight(); }

    /// How far the pen moves past `character` when `next` follows it (0 for none).
    float Advance(char32_t character, char32_t next) const;

    GlyphPicture Rasterise(char32_t character, int pixelSize, float outlinePixels) const {
        return _face->Rasterise(character, pixelSize, outlinePixels);
    }

private:
    std::unique_ptr<IFontFace> _face;
    mutable std::unordered_map<std::uint64_t, float> _advances;
};

using FontPtr = std::shared_ptr<const Font>;

} // namespace Engine
