/*
 * Reads a sprite's size and border from its SVG text when it is made, and leaves the drawing to
 * the decoder until a width is asked for.
 */
#include "engine/ui/art/Sprite.h"

#include "engine/ports/ArtDecoder.h"
#include "engine/ui/art/ArtFiles.h"

#include <charconv>

namespace Engine {
namespace {

/// A numeric attribute of the root element; 0 when it is absent.
float RootAttribute(std::string_view svg, std::string_view name) {
    // Without an "<svg" the view becomes empty, every attribute reads as 0 and the constructor
    // throws.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    svg = svg.substr(0, svg.find('>'));
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string opening = fmt::format(" {}=\"", name);
    float value = 0;
    // Parsing stops at the first character that is no number, so "24px" gives 24.
    if (const auto at = svg.find(opening); at != svg.npos)
        std::from_chars(svg.data() + at + opening.size(), svg.data() + svg.size(), value);
    return std::isfinite(value) ? value : 0;
}

} // namespace

Sprite::Sprite(std::string svg)
    : _svg(std::move(svg)), _size(RootAttribute(_svg, "width"), RootAttribute(_svg, "height")),
      _border(RootAttribute(_svg, "data-border")) {
    if (_size.x <= 0 || _size.y <= 0)
        throw FormatError("not an SVG drawing with a width and a height");
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& name) {
    return LoadArtFile<Sprite>("sprites/" + name + ".svg");
}

Texture Sprite::Rasterise(int width) const {
    try {
        return ports().artDecoder->RasteriseSvg(_svg, width);
    } catch (const FormatError& error) {
        Log::Error("Sprite {} cannot be drawn: {}", name, error.what());
        return {};
    }
}

} // namespace Engine
