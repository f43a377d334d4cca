/*
 * Decodes a text into characters with their advances, then fills lines greedily from left to
 * right. Each line is a range of the character array, so the two must be rebuilt together.
 */
#include "engine/ui/art/TextLines.h"

#include <utf8proc.h>

namespace Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

/// A text measured to fit exactly must not wrap through rounding.
constexpr float Tolerance = 0.001f;

} // namespace

void TextLines::Break(const Font& font, std::string_view text, float maxWidth) {
    Decode(font, text);
    _lines.clear();
    _splitsWord = false;
    // The `<=` adds an empty line for an empty text and after a final "\n", which gives the caret
    // a line to stand on.
    for (std::size_t first = 0; first <= _characters.size();)
        first = AddLine(first, maxWidth + Tolerance);
    for (Line& line : _lines)
        line.byte = line.first < _characters.size() ? _characters[line.first].byte : text.size();
}

float TextLines::width() const {
    return _lines.empty() ? 0 : std::ranges::max(_lines, {}, &Line::width).width;
}

void TextLines::Decode(const Font& font, std::string_view text) {
    _characters.clear();
    for (std::size_t byte = 0; byte < text.size();) {
        utf8proc_int32_t code = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + byte),
                                             static_cast<utf8proc_ssize_t>(text.size() - byte), &code);
        const bool blankControl = code < ' ' && code != '\n';
        _characters.push_back({length < 1 ? Replacement : blankControl ? U' ' : char32_t(code), byte});
        // An invalid byte reports a negative length; stepping by at least 1 keeps the loop moving.
        byte += std::max<utf8proc_ssize_t>(length, 1);
    }

    char32_t next = 0;
    // Runs backwards because each advance needs the following character, already at hand this way.
    for (Character& character : std::views::reverse(_characters)) {
        const bool endsLine = character.code == '\n';
        character.advance = endsLine ? 0 : font.Advance(character.code, next);
        next = endsLine ? 0 : character.code;
    }
}

std::size_t TextLines::AddLine(std::size_t first, float maxWidth) {
    float pen = 0;
    float inkEnd = 0;
    std::optional<Line> untilSpace;
    std::size_t index = first;
    for (; index < _characters.size() && _characters[index].code != '\n'; ++index) {
        Character& character = _characters[index];
        // Spaces are never wrapped themselves but may hang over the edge. With advances of 0.5 and
        // a width of 2.5, "ab cde" overflows at "e" and falls back to "ab ", counted as 3
        // characters but 1.0 wide; the next line starts at "c" and sets its `x` anew.
        if (character.code == ' ') {
            untilSpace = Line{first, index + 1 - first, inkEnd};
        } else if (pen + character.advance > maxWidth && index > first) {
            _splitsWord |= !untilSpace;
            return first + _lines.emplace_back(untilSpace.value_or(Line{first, index - first, pen})).count;
        } else {
            inkEnd = pen + character.advance;
        }
        character.x = pen;
        pen += character.advance;
    }
    _lines.push_back({first, index - first, pen});
    return index + 1;
}

} // namespace Engine
