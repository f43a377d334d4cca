/*
 * Finds, replaces and splits the lines of a text. Lookups by character index and by substring both
 * come down to a byte offset, which LineAtByte widens to the line around it, and replacing builds
 * on the lookup by substring. WithLineEndings breaks only at line feeds, while Lines also breaks
 * at a lone carriage return.
 */
#include "engine/base/Errors.h"
#include "utils/text/StringUtils.h"
#include "utils/text/Utf8.h"

#include <fmt/ranges.h>

namespace VantorelTools::StringUtils {

namespace {

// For a line of nothing but returns the search gives npos, and npos + 1 wraps to 0, so the result
// is empty.
std::string_view WithoutClosingReturns(std::string_view line) {
    return line.substr(0, line.find_last_not_of('\r') + 1);
}

/// Empty when the byte is itself a line feed.
std::string LineAtByte(std::string_view s, std::size_t at) {
    // On the first line rfind gives npos, which wraps to 0 here. If the byte is itself a line
    // feed, start lands one past it.
    const std::size_t start = s.rfind('\n', at) + 1;
    if (start > at)
        return {};
    std::string_view line = s.substr(start, s.find('\n', at) - start);
    while (line.starts_with('\r'))
        line.remove_prefix(1);
    return std::string(WithoutClosingReturns(line));
}

} // namespace

std::string FirstLine(std::string_view s) {
    return std::string(s.substr(0, s.find('\n')));
}

std::string GetLineWithCharInd(std::string_view s, int characterInd) {
    // The byte length of the first characterInd characters is the offset of the wanted one. A
    // negative index also gives offset 0, hence its own check.
    const std::size_t at = Utf8::Prefix(s, characterInd).size();
    if (characterInd < 0 || at == s.size())
        throw RangeError("the text has no character {0}", characterInd);
    return LineAtByte(s, at);
}

std::optional<std::string> GetLineWith(std::string_view s, std::string_view text) {
    const std::size_t at = s.find(text);
    return at == s.npos ? std::nullopt : std::optional(LineAtByte(s, at));
}

std::string ReplaceLineWith(std::string_view s, std::string_view text, std::string_view replacingLine) {
    return ReplaceLineWith(s, text, [&](const std::string&) { return std::string(replacingLine); });
}

std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            const std::function<std::string(const std::string&)>& replaceLine) {
    const std::optional<std::string> line = GetLineWith(s, text);
    if (!line)
        throw ArgumentError("no line holds \"{0}\"", text);
    return Replace(s, *line, replaceLine(*line));
}

std::string WithLineEndings(std::string_view text, std::string_view lineEndings) {
    std::vector<std::string_view> lines = Split(text, '\n');
    // Without this, text that already has "\r\n" would come out of ToCrLf with "\r\r\n".
    std::ranges::transform(lines, lines.begin(), WithoutClosingReturns);
    return fmt::to_string(fmt::join(lines, lineEndings));
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = text.find_first_of("\r\n")) != text.npos;) {
        lines.push_back(text.substr(0, end));
        // "a\r\nb\rc" gives a, b and c: the pair must go as one break, or an empty line would
        // appear between a and b.
        const bool crLf = text.substr(end, 2) == "\r\n";
        text.remove_prefix(end + (crLf ? 2 : 1));
    }
    lines.push_back(text);
    return lines;
}

std::string ToLf(std::string_view text) {
    return Replace(text, "\r", "");
}

std::string ToCrLf(std::string_view text) {
    return WithLineEndings(text, "\r\n");
}

} // namespace VantorelTools::StringUtils
