#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/art/TextLines.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

/// Lengths are in canvas units.
struct TextStyle {
    /// None for the default font.
    FontPtr font;
    float size = 24;
    /// When above 0, a text too large for its rectangle shrinks as far as this.
    float minSize = 0;
    /// As fractions from the bottom-left corner.
    Vector2 alignment{0.5f};
    bool wrap = true;
    /// As a multiple of the size.
    float lineHeight = 1.15f;
    float outline = 0;
    /// How far the outline is drawn out downwards.
    float shadow = 0;
    Margins margin;

    bool operator==(const TextStyle&) const = default;
};

/// A UTF-8 text label.
class Text final : public Graphic, public ILayoutContent {
public:
    Text() { raycastTarget = false; }

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);

    const TextStyle& style() const { return _style; }
    void SetStyle(const TextStyle& style);
    void SetFont(FontPtr font);
    void SetMargin(Margins margin);

    float PreferredWidth() override;
    float PreferredHeight(float width) override;

    /// The upright line, in the object's own space, in front of the character that begins at `byte`.
    Rect CaretAt(std::size_t byte);
    /// The inverse: the place in the text that is nearest to a point.
    std::size_t ByteAt(Vector2 localPoint);

private:
    /// The text as broken for one rectangle.
    struct Block {
        Rect area;
        float size = 0;
    };

    void BuildShape(std::vector<Quad>& quads, Rect rect, float density) override;
    void AddGlyphs(std::vector<Quad>& quads, const Block& block, float density, bool edge, float drop) const;

    void MarkChanged();
    FontPtr font() const { return _style.font ? _style.font : Font::Default(); }

    /// Breaks the lines for that size and inner width, and gives the room they take.
    Vector2 Break(float size, float width);
    Block Fit(Rect rect);
    Rect LineBox(const Block& block, std::size_t line) const;

    std::string _text;
    TextStyle _style;
    TextLines _lines;
    /// The width, in font sizes, that `_lines` were broken for.
    std::optional<float> _brokenAt;

    BOOST_DESCRIBE_CLASS(Text, (Graphic), (), (), (_text, _style))
};

} // namespace Engine
