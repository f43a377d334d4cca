/*
 * Turns SVG drawings and font files into pixels of four bytes each, with colour already multiplied
 * by alpha. An opened font gives its bytes to two libraries: FreeType draws the glyphs and
 * HarfBuzz measures the distance between them. Measures come back in ems and pictures in pixels. A
 * file that can't be read throws, while a glyph that can't be drawn gives an empty picture.
 */
#include "platform/ArtDecoder.h"

#include <SDL_image.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace Engine {
namespace {

// The function that frees the object is part of the type, so the pointer stores no deleter, and
// null is never passed to it.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

class FontFace final : public IFontFace {
public:
    explicit FontFace(std::string bytes) : _bytes(std::move(bytes)) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw Error("FreeType could not be started");
        // Owned at once, so that a throw further down still frees the library.
        _library.reset(library);

        FT_Face face = nullptr;
        const auto* data = reinterpret_cast<const FT_Byte*>(_bytes.data());
        if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(_bytes.size()), 0, &face) != 0)
            throw FormatError("not a font file");
        _face.reset(face);
        if (!FT_IS_SCALABLE(face))
            throw FormatError("not a scalable font");

        // The blob refers to the bytes without copying them. HarfBuzz counts references, so the
        // font keeps the blob and face alive after these local owners let go.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(
            _bytes.data(), static_cast<unsigned>(_bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t, hb_face_destroy> shapingFace(hb_face_create(blob.get(), 0));
        _shaper.reset(hb_font_create(shapingFace.get()));

        // The top of an unscaled H gives the cap height in font units. If it can't be loaded, the
        // default stays.
        if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) == 0)
            _capHeight = InEms(face->glyph->metrics.horiBearingY);
    }

    float capHeight() const override { return _capHeight; }

    // Shapes the character together with its neighbour and returns the first glyph's advance, so
    // kerning is included. A next of 0 means that there is no neighbour.
    float Advance(char32_t character, char32_t next) override {
        // Characters are drawn one by one, so the pair must not melt into a ligature.
        static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END};
        const std::uint32_t pair[] = {character, next};
        hb_buffer_clear_contents(_buffer.get());
        hb_buffer_add_utf32(_buffer.get(), pair, next == 0 ? 1 : 2, 0, -1);
        hb_buffer_guess_segment_properties(_buffer.get());
        hb_shape(_shaper.get(), _buffer.get(), &NoLigatures, 1);

        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(_buffer.get(), &count);
        return count > 0 ? InEms(positions[0].x_advance) : 0;
    }

    GlyphPicture Rasterise(char32_t character, int pixelSize, float outlinePixels) override {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(_face.get(), 0, pixelSize) != 0 ||
            FT_Load_Char(_face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(_face->glyph, &glyph) != 0)
            return {};

        if (outlinePixels > 0)
            Fatten(glyph, outlinePixels);
        const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
        // Taken only now, because a successful conversion frees the outline and puts the bitmap in
        // its place, while a failed one leaves the outline to be freed.
        const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
        return drawn ? ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
    }

private:
    float InEms(long fontUnits) const { return static_cast<float>(fontUnits) / _face->units_per_EM; }

    void Fatten(FT_Glyph& glyph, float pixels) {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(_library.get(), &stroker) != 0)
            return;
        // The radius is in 64ths of a pixel: 1.5 pixels become 96.
        FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        // Takes the outer border, which replaces the original glyph and frees it.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    static GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
        const Vector2Int size(glyph.bitmap.width, glyph.bitmap.rows);
        // FreeType gives the height of the top row above the baseline, and the offset wants the
        // bottom: a top of 10 with 12 rows gives -2.
        GlyphPicture result{.picture = {.size = size}, .offset = {glyph.left, glyph.top - size.y}};
        auto& pixels = result.picture.pixels;
        pixels.reserve(4ul * size.x * size.y);
        for (int y = 0; y < size.y; ++y) {
            // Coverage repeated in four channels is white multiplied by its alpha. Rows are found
            // by pitch, which may exceed the width.
            for (int x = 0; x < size.x; ++x)
                pixels.insert(pixels.end(), 4, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
        }
        return result;
    }

    // Members are destroyed from the last to the first: the face goes before its library, and the
    // bytes that both libraries read go last.
    std::string _bytes;
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    Owned<FT_FaceRec, FT_Done_Face> _face;
    Owned<hb_font_t, hb_font_destroy> _shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> _buffer{hb_buffer_create()};
    float _capHeight = 0.7f;
};

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

Surface LoadSvg(const std::string& svg, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A height of 0 lets SDL_image derive it from the drawing's proportions.
    Surface surface(source ? IMG_LoadSizedSVG_RW(source, width, 0) : nullptr);
    if (source)
        SDL_RWclose(source);
    if (!surface || surface->format->format != SDL_PIXELFORMAT_RGBA32)
        throw FormatError("not a readable SVG drawing: {}", SDL_GetError());
    return surface;
}

} // namespace

Texture ArtDecoder::RasteriseSvg(const std::string& svg, int width) {
    const Surface surface = LoadSvg(svg, std::max(width, 1));
    Texture texture{.size = {surface->w, surface->h}};
    texture.pixels.reserve(4ul * surface->w * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const auto* pixel =
            static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += 4) {
            // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 100.
            for (int channel = 0; channel < 3; ++channel)
                texture.pixels.push_back(static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255));
            texture.pixels.push_back(pixel[3]);
        }
    }
    return texture;
}

std::unique_ptr<IFontFace> ArtDecoder::OpenFont(std::string bytes) {
    return std::make_unique<FontFace>(std::move(bytes));
}

} // namespace Engine
