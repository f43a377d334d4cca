#pragma once

#include "engine/reflection/TypeOf.h"
#include "engine/resources/Preferences.h"
#include "utils/Framework.h"

/// The kinds of preference that the store itself does not know.
namespace VantorelTools::PrefsUtils {

/// Stored as 1 or 0; any other integer reads as false.
bool GetBool(const std::string& key, bool defaultValue = false);
void SetBool(const std::string& key, bool value);

/// Stored as the Base64 text of its eight bytes; any other text reads as the default.
double GetDouble(const std::string& key, double defaultVal = 0);
void SetDouble(const std::string& key, double val);

/// Stored by name; an unknown name reads as the default.
template <class T>
T GetEnum(const std::string& key, T defaultValue) {
    return ParseEnum<T>(Preferences::GetString(key)).value_or(defaultValue);
}

template <class T>
void SetEnum(const std::string& key, T value) {
    Preferences::SetString(key, EnumName(value));
}

} // namespace VantorelTools::PrefsUtils
