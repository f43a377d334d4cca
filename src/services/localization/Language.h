#pragma once

#include "utils/Framework.h"

#include <boost/describe.hpp>

#include <string_view>

namespace VantorelTools {

enum class Language { EN, UA, RU, CHs, CHt, HIN, IND, ESP };
BOOST_DESCRIBE_ENUM(Language, EN, UA, RU, CHs, CHt, HIN, IND, ESP)

namespace LanguageUtils {

/// From a device's locale, such as "uk" or "zh_TW". One that the game does not know gives the default
/// language.
Language ToLanguage(std::string_view systemLang);

bool IsChinese(Language lang);

} // namespace LanguageUtils
} // namespace VantorelTools
