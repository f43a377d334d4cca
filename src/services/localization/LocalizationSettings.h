#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/ui/art/Font.h"
#include "services/localization/Language.h"

namespace VantorelTools {

struct TranslationData {
    Language language = Language::EN;
    std::string localizedText;
};
BOOST_DESCRIBE_STRUCT(TranslationData, (), (language, localizedText))

struct LocalizationKeyData {
    enum class Status { Normal, Obsolete };
    BOOST_DESCRIBE_NESTED_ENUM(Status, Normal, Obsolete)

    std::string localizationKey;
    int paramsCount = 0;
    std::string context;
    Status status = Status::Normal;
    std::vector<TranslationData> translations;
};
BOOST_DESCRIBE_STRUCT(LocalizationKeyData, (), (localizationKey, paramsCount, context, status, translations))

struct TextReplacement {
    std::string replaceWhat;
    std::string replaceToWhat;
};
BOOST_DESCRIBE_STRUCT(TextReplacement, (), (replaceWhat, replaceToWhat))

struct LocalizationFont {
    Language language = Language::EN;
    FontPtr fontAsset;
};
BOOST_DESCRIBE_STRUCT(LocalizationFont, (), (language, fontAsset))

enum class ExportFormat { CSV, PlainText };
BOOST_DESCRIBE_ENUM(ExportFormat, CSV, PlainText)

/// Translations for localisation tools. The game itself translates nothing.
class LocalizationSettings : public SettingsScriptable<LocalizationSettings> {
public:
    Language defaultPlayerLanguage = Language::EN;
    Language _playerLanguage = Language::EN;
    std::vector<Language> activeLanguages{Language::EN};
    std::vector<LocalizationKeyData> keys;
    ExportFormat exportFormat = ExportFormat::PlainText;
    std::vector<TextReplacement> replaceOnImport{TextReplacement{"\uFF1F", " ? "}};
    std::vector<LocalizationFont> fontSettings{LocalizationFont{}};

    BOOST_DESCRIBE_CLASS(LocalizationSettings, (SettingsScriptable<LocalizationSettings>),
                         (defaultPlayerLanguage, _playerLanguage, activeLanguages, keys, exportFormat,
                          replaceOnImport, fontSettings),
                         (), ())
};

} // namespace VantorelTools
