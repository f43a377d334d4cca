#include "services/localization/Language.h"

#include "services/localization/LocalizationSettings.h"
#include "utils/Collections.h"
#include "utils/text/StringUtils.h"

#include <map>

namespace VantorelTools::LanguageUtils {

Language ToLanguage(std::string_view systemLang) {
    using enum Language;
    const std::string locale = StringUtils::Replace(systemLang, "-", "_");
    const auto parts = StringUtils::Split(locale, '_');
    if (parts.front() == "zh") {
        // A script, where there is one, comes before the region and overrules it.
        const std::string_view variant = Utils::GetElementSafe(parts, 1);
        return variant == "Hant" || variant == "TW" || variant == "HK" || variant == "MO" ? CHt : CHs;
    }
    const std::map<std::string_view, Language> languages{{"en", EN}, {"id", IND}, {"ru", RU},  {"es", ESP},
                                                         {"uk", UA}, {"hi", HIN}, {"hin", HIN}};
    return Utils::GetValueWithDefault(languages, parts.front(),
                                      LocalizationSettings::instance().defaultPlayerLanguage);
}

bool IsChinese(Language lang) {
    return lang == Language::CHs || lang == Language::CHt;
}

} // namespace VantorelTools::LanguageUtils
