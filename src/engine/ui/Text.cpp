/*
 * Turns a string and its style into broken lines, glyph quads and caret positions. The setters
 * only store a change and forget the last line break; the breaking happens on demand and is kept
 * in `_lines`, which measuring, drawing and caret lookup share. Since measuring breaks for other
 * widths than drawing, `Fit` has to run before anything reads `_lines` through `LineBox` or
 * `AddGlyphs`.
 */
#include "engine/ui/Text.h"

#include "engine/ui/art/Atlas.h"

namespace Engine {
namespace {

constexpr float LargestGlyph = 200;
constexpr float ShrinkStep = 0.94f;

} // namespace

void Text::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    MarkChanged();
}

void Text::SetStyle(const TextStyle& style) {
    if (style == _style)
        return;
    _style = style;
    MarkChanged();
}

void Text::SetFont(FontPtr font) {
    TextStyle style = _style;
    style.font = std::move(font);
    SetStyle(style);
}

void Text::SetMargin(Margins margin) {
    TextStyle style = _style;
    style.margin = margin;
    SetStyle(style);
}

void Text::MarkChanged() {
    // `_brokenAt` records a width only, so without this reset a new text or font in the same
    // rectangle would keep its old lines.
    _brokenAt.reset();
    MarkShapeDirty();
    rectTransform().MarkLayoutDirty();
}

float Text::PreferredWidth() {
    return Break(_style.size, INFINITY).x + _style.margin.total().x;
}

float Text::PreferredHeight(float width) {
    // The given width includes the margins, so they come off before breaking and their height is
    // added afterwards.
    return Break(_style.size, width - _style.margin.total().x).y + _style.margin.total().y;
}

Vector2 Text::Break(float size, float width) {
    const FontPtr face = font();
    if (!face || size <= 0)
        return {};
    // Advances are fractions of the font size, so only this ratio decides the breaks: 240 units at
    // size 24 and 120 at size 12 both give 10 and share one result.
    const float maxWidth = _style.wrap ? width / size : INFINITY;
    if (std::exchange(_brokenAt, maxWidth) != maxWidth)
        _lines.Break(*face, _text, maxWidth);
    return size * Vector2(_lines.width(), _style.lineHeight * static_cast<float>(_lines.lines().size()));
}

Text::Block Text::Fit(Rect rect) {
    Block block{_style.margin.Inset(rect), _style.size};
    // The small slack keeps rounding from shrinking a text that was given exactly its preferred
    // size.
    const Vector2 room = block.area.size() + 0.1f;
    while (true) {
        const Vector2 needed = Break(block.size, block.area.width());
        // A word broken in its middle counts as not fitting, even where the lines have room.
        const bool fits = needed.x <= room.x && needed.y <= room.y && !_lines.splitsWord();
        if (fits || _style.minSize <= 0 || block.size <= _style.minSize)
            return block;
        // The lower bound makes the last attempt exactly `minSize`, which ends the loop whether or
        // not it fits: from 24 with a minimum of 22 the sizes are 24, 22.56 and 22.
        block.size = std::max(block.size * ShrinkStep, _style.minSize);
    }
}

Rect Text::LineBox(const Block& block, std::size_t line) const {
    const Vector2 size = block.size * Vector2(_lines.lines()[line].width, _style.lineHeight);
    const auto lineCount = static_cast<float>(_lines.lines().size());
    // The spare width is this line's own, so each line is aligned separately: 60 units in an area
    // of 100 at alignment 0.5 start 20 in. An overflowing text has negative spare room and sticks
    // out by the same proportions.
    const Vector2 spare = block.area.size() - Vector2(size.x, size.y * lineCount);
    // The y axis points up while lines count downwards, so the first of three lines sits two line
    // heights above the block's bottom.
    const float linesBelow = lineCount - 1 - static_cast<float>(line);
    const Vector2 corner = block.area.min + spare * _style.alignment + Vector2(0, size.y * linesBelow);
    return {corner, corner + size};
}

void Text::BuildShape(std::vector<Quad>& quads, Rect rect, float density) {
    if (!font() || _style.size <= 0)
        return;
    const Block block = Fit(rect);
    // The shadow is the outline pass moved down, and with an outline of 0 it is the bare glyph
    // shape. It is appended first and the plain glyphs last.
    if (_style.shadow > 0)
        AddGlyphs(quads, block, density, true, _style.shadow);
    if (_style.outline > 0)
        AddGlyphs(quads, block, density, true, 0);
    AddGlyphs(quads, block, density, false, 0);
}

void Text::AddGlyphs(std::vector<Quad>& quads, const Block& block, float density, bool edge,
                     float drop) const {
    const FontPtr face = font();
    // Glyphs are drawn at the pixel size they have on screen, up to the limit; beyond it
    // `unitsPerPixel` stretches them. Size 300 at density 1 uses 200 pixels and 1.5 units per
    // pixel.
    const float pixelSize = std::clamp(std::round(block.size * density), 1.0f, LargestGlyph);
    const float unitsPerPixel = block.size / pixelSize;
    // Dividing by the style's size rather than the fitted one makes the outline shrink along with
    // the text.
    const float outlinePixels = edge ? _style.outline * pixelSize / _style.size : 0;
    const float capHeight = face->capHeight() * block.size;

    for (std::size_t line = 0; line < _lines.lines().size(); ++line) {
        // Centring the capitals makes a label look centred whatever room the font keeps for accents.
        const Rect box = LineBox(block, line);
        const float baseline = box.center().y - capHeight / 2 - drop;
        const Rect capitals{{0, baseline}, {0, baseline + capHeight}};
        for (const TextLines::Character& character : _lines.CharactersOf(_lines.lines()[line])) {
            if (character.code == ' ')
                continue;
            const Atlas::Entry glyph =
                Atlas::shared().GetGlyph(face, character.code, static_cast<int>(pixelSize), outlinePixels);
            const Vector2 pen(box.min.x + character.x * block.size, baseline);
            const Rect area{pen + glyph.pixels.min * unitsPerPixel, pen + glyph.pixels.max * unitsPerPixel};
            quads.emplace_back(MakeQuad(area, glyph.uv, capitals)).edge = edge;
        }
    }
}

Rect Text::CaretAt(std::size_t byte) {
    const Block block = Fit(rectTransform().rect());
    const auto lines = _lines.lines();
    if (lines.empty())
        return {};
    // Picks the last line that begins at or before `byte`. The first line begins at 0, so the
    // search cannot run past it.
    std::size_t line = lines.size() - 1;
    while (lines[line].byte > byte)
        --line;

    const Rect box = LineBox(block, line);
    float x = box.min.x;
    for (const TextLines::Character& character : _lines.CharactersOf(lines[line]))
        x += character.byte < byte ? character.advance * block.size : 0;
    return {{x, box.min.y}, {x, box.max.y}};
}

std::size_t Text::ByteAt(Vector2 localPoint) {
    const Block block = Fit(rectTransform().rect());
    const auto lines = _lines.lines();
    if (lines.empty())
        return 0;
    std::size_t line = 0;
    // A point above the text falls to the first line and one below it to the last.
    while (line + 1 < lines.size() && localPoint.y < LineBox(block, line).min.y)
        ++line;

    const float x = (localPoint.x - LineBox(block, line).min.x) / block.size;
    const auto characters = _lines.CharactersOf(lines[line]);
    const auto next =
        std::ranges::find_if(characters, [&](const auto& c) { return x < c.x + c.advance / 2; });
    if (next != characters.end())
        return next->byte;
    if (line + 1 == lines.size())
        return _text.size();
    // Past the end of an inner line the place is before its "\n", which keeps the caret on that
    // line: in "ab\ncd" it is byte 2, not 3. A wrapped line has no such byte, so the next line's
    // start is given.
    const std::size_t nextLine = lines[line + 1].byte;
    return _text[nextLine - 1] == '\n' ? nextLine - 1 : nextLine;
}

} // namespace Engine
