#pragma once

#include "engine/ui/art/Font.h"
#include "engine/ui/art/Sprite.h"

#include <map>

namespace Engine {

/// The one texture that holds every sprite and glyph on screen, each drawn at its first use. When it is full
/// it starts afresh on a larger page, and whoever still holds the old one asks for its pictures again.
class Atlas {
public:
    /// Where a picture lies on the page.
    struct Entry {
        /// `min` belongs to the picture's bottom-left corner.
        Rect uv;
        /// The picture's rectangle about its origin (a glyph's pen), in pixels.
        Rect pixels;
    };

    static Atlas& shared();

    Atlas();

    const std::shared_ptr<Texture>& page() const { return _page; }

    /// A plain white spot.
    Vector2 whiteUv() const { return _whiteUv; }

    Entry GetSprite(const SpritePtr& sprite, int width);
    Entry GetGlyph(const FontPtr& font, char32_t character, int pixelSize, float outlinePixels);

private:
    struct Key {
        std::shared_ptr<const void> source;
        char32_t character;
        int size;
        int outlineQuarters;

        auto operator<=>(const Key&) const = default;
    };

    /// A row of pictures of about one height.
    struct Shelf {
        int y;
        int height;
        int used;
    };

    void StartPage(int side);
    Entry Add(const Texture& picture, bool repeatEdges);
    std::optional<Vector2Int> Reserve(Vector2Int size);

    std::shared_ptr<Texture> _page;
    std::vector<Shelf> _shelves;
    std::map<Key, Entry> _entries;
    Vector2 _whiteUv;
};

} // namespace Engine
