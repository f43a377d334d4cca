/*
 * Packs pictures into one square page, row by row, and remembers where each went. A request is
 * looked up by its key and, when new, rasterised, given a spot on a shelf and copied in with a
 * gutter around it. A page without room is replaced by a fresh one, which drops all the entries.
 */
#include "engine/ui/art/Atlas.h"

#include "engine/base/Static.h"

#include <cstring>

namespace Engine {
namespace {

constexpr int FirstPageSide = 1024;
constexpr int LargestPageSide = 4096;
constexpr int Channels = 4;

/// Keeps filtering from reaching into the neighbours.
constexpr int Gutter = 1;

/// Copies `picture` to `corner` of `page`; with `repeatEdges` its outermost pixels also fill the gutter.
void Blit(const Texture& picture, Texture& page, Vector2Int corner, bool repeatEdges) {
    const int rim = repeatEdges ? Gutter : 0;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{picture.size.x} * Channels;
    for (int y = -rim; y < picture.size.y + rim; ++y) {
        // Clamping makes the rows just above and below the picture repeat its first and last one.
        // It needs at least one row, which `Add` ensures by turning empty pictures away.
        const std::uint8_t* from = picture.pixels.data() + std::clamp(y, 0, picture.size.y - 1) * rowBytes;
        std::uint8_t* to =
            page.pixels.data() + (std::ptrdiff_t{corner.y + y} * page.size.x + corner.x) * Channels;
        std::memcpy(to, from, rowBytes);
        if (repeatEdges) {
            std::memcpy(to - Channels, from, Channels);
            std::memcpy(to + rowBytes, from + rowBytes - Channels, Channels);
        }
    }
    ++page.version;
}

} // namespace

Atlas& Atlas::shared() {
    static Static<Atlas> atlas;
    return atlas;
}

Atlas::Atlas() {
    StartPage(FirstPageSide);
}

Atlas::Entry Atlas::GetSprite(const SpritePtr& sprite, int width) {
    // The key shares ownership of its source, so while an entry exists no other asset can take the
    // same address and be mistaken for it.
    const Key key{sprite, 0, width, 0};
    if (const auto known = _entries.find(key); known != _entries.end())
        return known->second;
    const Entry entry = Add(sprite->Rasterise(width), true);
    // Stored only after `Add`, which may start a new page and clear `_entries`. An empty result is
    // kept too, so a drawing that fails is not tried again at each request.
    return _entries[key] = entry;
}

Atlas::Entry Atlas::GetGlyph(const FontPtr& font, char32_t character, int pixelSize, float outlinePixels) {
    // Outlines are rounded to quarter pixels so that nearly equal ones share a picture: 1.3
    // becomes 5 quarters. The glyph is then drawn with 1.25, not 1.3, so the picture does not
    // depend on who asked first.
    const Key key{font, character, pixelSize, static_cast<int>(std::lround(outlinePixels * 4))};
    if (const auto known = _entries.find(key); known != _entries.end())
        return known->second;

    const GlyphPicture glyph = font->Rasterise(character, pixelSize, key.outlineQuarters / 4.0f);
    Entry entry = Add(glyph.picture, false);
    entry.pixels = {entry.pixels.min + glyph.offset, entry.pixels.max + glyph.offset};
    return _entries[key] = entry;
}

void Atlas::StartPage(int side) {
    // A new texture, not a resized one, leaves the old page intact for its holders, who can tell
    // by the pointer that it was replaced.
    _page = std::make_shared<Texture>();
    _page->size = {side, side};
    _page->pixels.resize(static_cast<std::size_t>(side) * side * Channels);
    _shelves.clear();
    _entries.clear();
    // This goes onto an empty page, so the `Add` here finds room and does not start yet another
    // one.
    _whiteUv = Add({.size = {1, 1}, .pixels = {255, 255, 255, 255}}, true).uv.center();
}

Atlas::Entry Atlas::Add(const Texture& picture, bool repeatEdges) {
    const Vector2Int room = picture.size + 2 * Gutter;
    // The limit of half the largest page is what ends the loop below: the side doubles up to 4096,
    // where a fresh page has room for any such picture beside the white spot.
    if (picture.pixels.empty() || std::max(room.x, room.y) > LargestPageSide / 2)
        return {};

    auto spot = Reserve(room);
    while (!spot) {
        StartPage(std::min(_page->size.x * 2, LargestPageSide));
        spot = Reserve(room);
    }
    const Vector2Int corner = *spot + Gutter;
    Blit(picture, *_page, corner, repeatEdges);

    // Half a pixel of the empty gutter lets a glyph's edge fade out instead of being cut.
    const float bleed = repeatEdges ? 0 : 0.5f;
    const Vector2 topLeft = (Vector2(corner) - bleed) / Vector2(_page->size);
    const Vector2 bottomRight = (Vector2(corner + picture.size) + bleed) / Vector2(_page->size);
    // The page's rows run from the top, so the bottom-left corner has the larger v. `pixels` grows
    // by the same bleed as `uv`, which keeps the scale unchanged.
    return {.uv = {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}},
            .pixels = {Vector2(-bleed), Vector2(picture.size) + bleed}};
}

std::optional<Vector2Int> Atlas::Reserve(Vector2Int size) {
    const auto fits = [&](const Shelf& shelf) {
        // The upper bound keeps low pictures from wasting tall shelves: one 20 high takes shelves
        // from 20 to 38.
        const bool snug = size.y <= shelf.height && shelf.height <= size.y * 3 / 2 + 8;
        return snug && shelf.used + size.x <= _page->size.x;
    };
    auto shelf = std::ranges::find_if(_shelves, fits);
    if (shelf == _shelves.end()) {
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        // Rounding up to a multiple of 8, such as 20 to 24, lets slightly taller pictures share
        // the shelf later.
        const int height = (size.y + 7) / 8 * 8;
        if (y + height > _page->size.y || size.x > _page->size.x)
            return std::nullopt;
        shelf = _shelves.insert(shelf, {y, height, 0});
    }
    return Vector2Int(std::exchange(shelf->used, shelf->used + size.x), shelf->y);
}

} // namespace Engine
