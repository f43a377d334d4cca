/*
 * Decodes and encodes UTF-8 through utf8proc. Prefix and Decode both advance by TakeFirst, so they
 * agree on what one character is even in malformed text, while FirstInvalidByte stops at the first
 * failure.
 */
#include "utils/text/Utf8.h"

#include "engine/base/Errors.h"
#include "utils/Framework.h"

#include <utf8proc.h>

namespace VantorelTools::Utf8 {

char32_t TakeFirst(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       std::ssize(text), &character);
    // A failed decode drops exactly one byte, so callers' loops move on: "a", a byte 0xFF and "b"
    // count as three characters.
    text.remove_prefix(size > 0 ? size : 1);
    return size > 0 ? character : U'\uFFFD';
}

std::string_view Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count)
        TakeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeFirst(text);
    return characters;
}

std::optional<std::size_t> FirstInvalidByte(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                                           std::ssize(text) - static_cast<std::ptrdiff_t>(at), &character);
        if (size <= 0)
            return at;
        at += static_cast<std::size_t>(size);
    }
    return std::nullopt;
}

std::string Encode(char32_t character) {
    const auto codePoint = static_cast<utf8proc_int32_t>(character);
    // Surrogates and numbers above 0x10FFFF are refused here.
    if (!utf8proc_codepoint_valid(codePoint))
        throw RangeError("{0:#x} is not a code point", static_cast<std::uint32_t>(character));
    // No UTF-8 character needs more than four bytes. The encoder writes no terminator, so its
    // returned length bounds the string.
    utf8proc_uint8_t bytes[4];
    return std::string(bytes, bytes + utf8proc_encode_char(codePoint, bytes));
}

} // namespace VantorelTools::Utf8
