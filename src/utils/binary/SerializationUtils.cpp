/*
 * Converts bytes to Base64 text and back. Both directions push input into an integer from the
 * right and take complete groups off its left end, with bitCount telling how many low bits are
 * still unused. Older bits above those are ignored.
 */
#include "utils/binary/SerializationUtils.h"

namespace VantorelTools::SerializationUtils {

namespace {
constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string EncodeToString(std::string_view encodedBytes) {
    std::string text;
    unsigned bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : encodedBytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += Alphabet[bits >> (bitCount - 6) & 0x3F];
    }
    // The byte 4D gives T and leaves the two bits 01, which are filled up with zeros to 010000, or
    // Q. The padding then makes it TQ==.
    if (bitCount > 0)
        text += Alphabet[bits << (6 - bitCount) & 0x3F];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::optional<std::string> DecodeFromString(std::optional<std::string_view> encodedString) {
    if (!encodedString || encodedString->empty())
        return std::nullopt;

    // A text of white space alone gets past the test above and gives empty bytes, not nothing.
    std::string digits(*encodedString);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.size() % 4 != 0)
        throw FormatError("a Base64 text cannot be {0} characters long", digits.size());
    // At most two are removed; an equals sign left anywhere fails the lookup below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding)
        digits.pop_back();

    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const std::size_t value = Alphabet.find(digit);
        if (value == Alphabet.npos)
            throw FormatError("the text holds a character that is not Base64");
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // For TQ, 12 bits are held and the upper eight give 4D. The cast drops older bits, and
            // the last four are never written.
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

} // namespace VantorelTools::SerializationUtils
