#include "engine/resources/Preferences.h"

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/ports/Files.h"
#include "engine/resources/Json.h"

#include <algorithm>

namespace Engine::Preferences {

namespace {

struct Entry {
    std::string key;
    std::optional<int> integer;
    std::optional<float> number;
    std::optional<std::string> text;

    bool operator==(const Entry&) const = default;

    BOOST_DESCRIBE_CLASS(Entry, (), (key, integer, number, text), (), ())
};

std::string FilePath() {
    return ports().files->dataFolder() + "/" + FileName;
}

std::vector<Entry> ReadEntries() {
    try {
        std::vector<Entry> entries;
        if (const auto text = ports().files->Read(FilePath()))
            Json::Overwrite(*text, Value::Of(entries));
        return entries;
    } catch (const Error& error) {
        Log::Warning("{0} is ignored: {1}", FileName, error.what());
        return {};
    }
}

Static<std::vector<Entry>> entries(ReadEntries);
Static<bool> changed;
Static<bool> lastSaveFailed;

Entry* Find(const std::string& key) {
    const auto found = std::ranges::find(*entries, key, &Entry::key);
    return found == entries->end() ? nullptr : &*found;
}

template <class T>
T Get(const std::string& key, std::optional<T> Entry::*field, const T& fallback) {
    const Entry* entry = Find(key);
    return entry ? (entry->*field).value_or(fallback) : fallback;
}

void Set(Entry entry) {
    Entry* existing = Find(entry.key);
    if (existing && *existing == entry)
        return;
    (existing ? *existing : entries->emplace_back()) = std::move(entry);
    changed = true;
}

} // namespace

bool HasKey(const std::string& key) {
    return Find(key) != nullptr;
}

void DeleteKey(const std::string& key) {
    if (std::erase_if(*entries, [&](const Entry& entry) { return entry.key == key; }) > 0)
        changed = true;
}

int GetInt(const std::string& key, int fallback) {
    return Get(key, &Entry::integer, fallback);
}

float GetFloat(const std::string& key, float fallback) {
    return Get(key, &Entry::number, fallback);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, &Entry::text, fallback);
}

void SetInt(const std::string& key, int value) {
    Set({.key = key, .integer = value});
}

void SetFloat(const std::string& key, float value) {
    Set({.key = key, .number = value});
}

void SetString(const std::string& key, const std::string& value) {
    Set({.key = key, .text = value});
}

void SaveChanges() {
    if (changed)
        Save();
}

void Save() {
    if (!changed && !lastSaveFailed)
        return;
    changed = false;
    try {
        ports().files->WriteSafely(FilePath(), Json::Write(Value::Of(*entries)));
        lastSaveFailed = false;
    } catch (const IoError& error) {
        lastSaveFailed = true;
        Log::Error("{0} could not be written: {1}", FileName, error.what());
    }
}

} // namespace Engine::Preferences
