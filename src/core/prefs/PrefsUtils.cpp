#include "core/prefs/PrefsUtils.h"

#include "utils/binary/SerializationUtils.h"

namespace VantorelTools::PrefsUtils {

bool GetBool(const std::string& key, bool defaultValue) {
    return Preferences::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(const std::string& key, bool value) {
    Preferences::SetInt(key, value ? 1 : 0);
}

double GetDouble(const std::string& key, double defaultVal) {
    try {
        const auto bytes = SerializationUtils::DecodeFromString(Preferences::GetString(key));
        return bytes ? BinaryReader(*bytes).Read<double>() : defaultVal;
    } catch (const FormatError&) {
        return defaultVal;
    }
}

void SetDouble(const std::string& key, double val) {
    BinaryWriter writer;
    writer.Write(val);
    Preferences::SetString(key, SerializationUtils::EncodeToString(writer.bytes()));
}

} // namespace VantorelTools::PrefsUtils
