#pragma once

#include <string>

/// Small values that outlive the process, kept in one file in the data folder. A key holds one kind of
/// value; read as another kind, it gives the fallback. An entry of the file that does not fit is left out; a
/// file that cannot be read counts as an empty one, and is kept beside it before anything is stored.
namespace Engine::Preferences {

inline constexpr const char* FileName = "Preferences.json";

bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);

/// Writes the file if a value has changed since the last attempt. The application does so after each frame.
void SaveChanges();

/// Writes the file unless it is known to be up to date. The application does so on pause and on quit.
void Save();

} // namespace Engine::Preferences
