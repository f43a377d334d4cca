#include "utils/text/StringUtils.h"

#include "engine/base/Static.h"
#include "engine/ports/Device.h"

namespace VantorelTools::StringUtils {

namespace {
Static<std::string> sb;
}

bool IsNullOrEmpty(OptionalText str) {
    return !str || str->empty();
}

std::string ToPrintable(OptionalText str, std::string_view whenNullOrEmpty) {
    return std::string(IsNullOrEmpty(str) ? whenNullOrEmpty : *str);
}

std::string If(std::string_view str, bool condition) {
    return std::string(condition ? str : "");
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    pieces.push_back(text);
    return pieces;
}

std::string Replace(std::string_view text, std::string_view oldText, std::string_view newText) {
    if (oldText.empty())
        throw ArgumentError("the text to be replaced is empty");
    std::string result;
    for (std::size_t at; (at = text.find(oldText)) != text.npos; text.remove_prefix(at + oldText.size()))
        result.append(text.substr(0, at)).append(newText);
    return result.append(text);
}

int Count(std::string_view s, std::string_view str) {
    if (str.empty())
        return LengthSafe(s);
    int count = 0;
    for (std::size_t at = s.find(str); at != s.npos; at = s.find(str, at + 1))
        ++count;
    return count;
}

std::string& InitStringBuilder() {
    sb->clear();
    return sb;
}

std::string Repeat(std::string_view s, int count) {
    std::string& builder = InitStringBuilder();
    for (int i = 0; i < count; ++i)
        builder += s;
    return builder;
}

bool CopyToClipboard(const std::string& text) {
    return ports().clipboard->SetText(text);
}

std::optional<std::string> PasteFromClipboard() {
    return ports().clipboard->text();
}

} // namespace VantorelTools::StringUtils
