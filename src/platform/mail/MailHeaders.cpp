/*
 * Builds a mail's header lines, checking addresses and encoding the subject.
 */
#include "platform/mail/MailHeaders.h"

#include <fmt/chrono.h>

#include <algorithm>

namespace Engine {

namespace {

bool IsAlphanumeric(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

const std::string& CheckedAddress(const std::string& address) {
    constexpr std::string_view Marks = "@.!#$%&'*+-/=?^_`{|}~";
    const auto allowed = [&](char c) { return IsAlphanumeric(c) || Marks.find(c) != Marks.npos; };
    // Spaces, line breaks, commas and angle brackets are not in the set, so an address can hold
    // neither a second receiver nor a second line.
    if (std::ranges::count(address, '@') != 1 || !std::ranges::all_of(address, allowed))
        throw ArgumentError("a mail address is not of the form name@domain");
    return address;
}

/// RFC 2047 words, each short enough for a line and ending on a whole character.
std::string EncodedWords(std::string_view text) {
    constexpr std::size_t BreakAfter = 40;

    std::string words;
    std::string word;
    for (const char c : text) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character, and a word must not break before
        // one.
        const bool continuesCharacter = (c & 0xC0) == 0x80;
        // A word of 39 can still take a four-byte character, 12 more, which makes 51. With the 12
        // characters around it that is 63, within the 75 allowed.
        if (word.size() >= BreakAfter && !continuesCharacter) {
            // Readers drop the fold between two encoded words, so it adds no space to the subject.
            words += fmt::format("=?UTF-8?Q?{0}?=\r\n ", word);
            word.clear();
        }
        if (IsAlphanumeric(c))
            word += c;
        else
            word += c == ' ' ? "_" : fmt::format("={0:02X}", static_cast<unsigned char>(c));
    }
    return text.empty() ? "" : words + fmt::format("=?UTF-8?Q?{0}?=", word);
}

} // namespace

std::vector<std::string> MailHeaders(const MailMessage& message, std::chrono::system_clock::time_point now) {
    return {fmt::format("Date: {0:%a, %d %b %Y %H:%M:%S} +0000", fmt::gmtime(now)),
            "From: " + CheckedAddress(message.sender), "To: " + CheckedAddress(message.receiver),
            "Subject: " + EncodedWords(message.subject)};
}

} // namespace Engine
