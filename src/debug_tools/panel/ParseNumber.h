#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Excerpt.h"
#include "utils/text/StringUtils.h"

#include <cmath>

namespace VantorelTools {

/// The finite number that a developer has typed, if that is what the text is.
template <class Number>
std::optional<Number> TypedNumber(std::string_view text) {
    Number number{};
    return StringUtils::TryParse(text, number) && std::isfinite(number) ? std::optional(number)
                                                                        : std::nullopt;
}

/// The same, but any other text is a FormatError.
template <class Number>
Number ParseNumber(std::string_view text) {
    if (const std::optional<Number> number = TypedNumber<Number>(text))
        return *number;
    throw FormatError("{0} is not a {1}number", Quote(text), std::integral<Number> ? "whole " : "");
}

} // namespace VantorelTools
