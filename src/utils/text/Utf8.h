#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Steps through UTF-8. A byte that starts no valid character counts as one replacement character.
namespace VantorelTools::Utf8 {

/// Removes and returns the first character of a text that is not empty.
char32_t TakeFirst(std::string_view& text);

/// The first `count` characters, or all when there are fewer.
std::string_view Prefix(std::string_view text, int count);

std::u32string Decode(std::string_view text);

/// Where the first byte that starts no valid character stands, if one does.
std::optional<std::size_t> FirstInvalidByte(std::string_view text);

/// Throws RangeError for a number that is no code point.
std::string Encode(char32_t character);

} // namespace VantorelTools::Utf8
