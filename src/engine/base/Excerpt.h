#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The most of a value from outside that an error or a warning quotes, in bytes.
inline constexpr std::size_t ExcerptLength = 100;

/// A value from outside as an error or a warning quotes it, on one printable line: whole up to ExcerptLength
/// bytes, else cut at the start of a character there and marked, as in "abc… (99900 bytes more)". Control
/// characters, invisible ones that separate lines or change the text's direction, and bytes that are no UTF-8
/// are shown escaped, as \x1b or \u{2028}, so that none reaches a terminal or splits the line.
std::string Excerpt(std::string_view value);

/// The excerpt in double quotes; the mark of a cut follows the closing one, as in "abc…" (99900 bytes more).
std::string Quote(std::string_view value);

} // namespace Engine
