#pragma once

#include "utils/Framework.h"

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 texts. Lengths and positions count characters, never bytes.
namespace VantorelTools::StringUtils {

using OptionalText = std::optional<std::string_view>;

bool IsNullOrEmpty(OptionalText str);
int LengthSafe(OptionalText s);
std::string ToPrintable(OptionalText str, std::string_view whenNullOrEmpty);
std::string If(std::string_view str, bool condition);

std::string ClampLength(std::string_view str, int maxChars);
std::string WithMaxLength(std::string_view s, int maxLength);

template <std::same_as<std::string> Text>
std::optional<std::string> WithMaxLength(const std::optional<Text>& s, int maxLength) {
    return s ? std::optional(WithMaxLength(*s, maxLength)) : std::nullopt;
}

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// The pieces between the separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Replaces every occurrence. An empty `oldText` is an ArgumentError.
std::string Replace(std::string_view text, std::string_view oldText, std::string_view newText);

/// Overlapping occurrences count.
int Count(std::string_view s, std::string_view str);

/// The shared builder, emptied; finish with it before the next call here or to Repeat.
std::string& InitStringBuilder();
std::string Repeat(std::string_view s, int count);

// Characters

/// The zero character outside the text.
char32_t GetCharSafe(std::string_view text, int ind);
bool IsLetter(char32_t ch);
bool IsDigit(char32_t ch);
bool IsLetterOrDigit(char32_t ch);

/// These four know only ASCII.
int DigitsCount(OptionalText s);
int LowerCaseLettersCount(OptionalText s);
bool HasDigits(OptionalText s);
std::string RemoveDigits(std::string_view s);

/// Expands sequences such as "0x263A" into their characters. A bad one is a FormatError or RangeError.
std::string WithUTF32Support(std::string_view str);

int LevenshteinDistance(std::string_view s, std::string_view t);

// Lines

std::string FirstLine(std::string_view s);
std::string GetLineWithCharInd(std::string_view s, int characterInd);
std::optional<std::string> GetLineWith(std::string_view s, std::string_view text);

/// Replaces the first line that holds `text`, and every copy of it. Having none is an ArgumentError.
std::string ReplaceLineWith(std::string_view s, std::string_view text, std::string_view replacingLine);
std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            const std::function<std::string(const std::string&)>& replaceLine);

/// The lines of a text whose lines may end in LF, CRLF or a lone CR, without their ends.
std::vector<std::string_view> Lines(std::string_view text);
std::string WithLineEndings(std::string_view text, std::string_view lineEndings);
std::string ToLf(std::string_view text);
std::string ToCrLf(std::string_view text);

// Numbers

/// Takes "," or "." as the decimal point under any locale. `val` is 0 after a failure.
bool TryParse(std::string_view str, double& val);
bool TryParse(std::string_view str, float& val);

/// Decimal digits with an optional sign and blanks around them.
bool TryParse(std::string_view str, int& val);

/// Compares dotted versions part by part, as numbers. Any other part is a FormatError.
bool VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion);

// Clipboard

/// False when the system refused the text.
bool CopyToClipboard(const std::string& text);
std::optional<std::string> PasteFromClipboard();

} // namespace VantorelTools::StringUtils
