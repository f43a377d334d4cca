#pragma once

#include "engine/ui/art/Font.h"

#include <span>

namespace Engine {

/// A text broken into lines. Lengths are fractions of the font size. Breaking again reuses the memory.
class TextLines {
public:
    struct Character {
        char32_t code;
        /// Where it begins in the UTF-8 text.
        std::size_t byte;
        /// The pen's distance from the start of the line.
        float x;
        float advance;
    };

    struct Line {
        std::size_t first;
        std::size_t count;
        /// Without the spaces at which it was wrapped.
        float width;
        /// Where it begins in the UTF-8 text.
        std::size_t byte = 0;
    };

    /// Breaks at every "\n" and wherever a line would grow wider than `maxWidth`: after a space when the
    /// line has one, else inside the word. Bytes that are not UTF-8 show as the replacement character.
    void Break(const Font& font, std::string_view text, float maxWidth);

    /// Never empty after Break.
    std::span<const Line> lines() const { return _lines; }
    std::span<const Character> CharactersOf(const Line& line) const {
        return std::span(_characters).subspan(line.first, line.count);
    }

    /// Of the widest line.
    float width() const;

    /// Whether some word was too long for a line of its own.
    bool splitsWord() const { return _splitsWord; }

private:
    void Decode(const Font& font, std::string_view text);

    /// Adds the line that starts at `first` and gives the start of the next.
    std::size_t AddLine(std::size_t first, float maxWidth);

    std::vector<Character> _characters;
    std::vector<Line> _lines;
    bool _splitsWord = false;
};

} // namespace Engine
