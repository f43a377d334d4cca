#pragma once

#include "core/prefs/PrefsUtils.h"
#include "engine/base/Errors.h"
#include "engine/base/Excerpt.h"

namespace VantorelTools {

/// One stored preference with its key and default. It caches nothing, so a constant of this type can be
/// written through, and two with one key see each other's writes.
template <class T>
class InPrefs {
public:
    InPrefs(std::string key, T defaultValue) : key(std::move(key)), defaultValue(std::move(defaultValue)) {}
    virtual ~InPrefs() = default;

    const std::string key;
    const T defaultValue;

    T value() const { return Preferences::HasKey(key) ? Read() : defaultValue; }
    void SetValue(const T& value) const { Write(value); }
    operator T() const { return value(); }

private:
    virtual T Read() const = 0;
    virtual void Write(const T& value) const = 0;
};

class BoolInPrefs final : public InPrefs<bool> {
    using InPrefs::InPrefs;
    bool Read() const override { return PrefsUtils::GetBool(key, defaultValue); }
    void Write(const bool& value) const override { PrefsUtils::SetBool(key, value); }
};

class IntInPrefs final : public InPrefs<int> {
    using InPrefs::InPrefs;
    int Read() const override { return Preferences::GetInt(key, defaultValue); }
    void Write(const int& value) const override { Preferences::SetInt(key, value); }
};

class FloatInPrefs final : public InPrefs<float> {
    using InPrefs::InPrefs;
    float Read() const override { return Preferences::GetFloat(key, defaultValue); }
    void Write(const float& value) const override { Preferences::SetFloat(key, value); }
};

class StringInPrefs final : public InPrefs<std::string> {
    using InPrefs::InPrefs;
    std::string Read() const override { return Preferences::GetString(key, defaultValue); }
    void Write(const std::string& value) const override { Preferences::SetString(key, value); }
};

/// Stored by name. Reading a text that names no value is a FormatError.
template <class T>
class EnumInPrefs final : public InPrefs<T> {
    using InPrefs<T>::InPrefs;

    T Read() const override {
        const std::string name = Preferences::GetString(this->key);
        if (const std::optional<T> parsed = ParseEnum<T>(name))
            return *parsed;
        throw FormatError("the preference {0} holds {1}, which is no {2}", this->key, Quote(name),
                          TypeOf<T>().name);
    }

    void Write(const T& value) const override { PrefsUtils::SetEnum(this->key, value); }
};

} // namespace VantorelTools
