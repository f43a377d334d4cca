/*
 * Holds the preferences as a list of entries in memory, which ReadEntries fills from the file. The
 * getters look a key up through Find and Get; the setters go through Set, which marks the list as
 * changed only when a value differs. Setting or deleting therefore writes no file by itself. Save
 * writes the whole list at once, steered by three flags: changed, lastSaveFailed and storable.
 */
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
    // Each setter fills exactly one of these three, so the one that holds a value also tells its
    // kind.
    std::optional<int> integer;
    std::optional<float> number;
    std::optional<std::string> text;

    bool operator==(const Entry&) const = default;

    BOOST_DESCRIBE_CLASS(Entry, (), (key, integer, number, text), (), ())
};

std::string FilePath() {
    return ports().files->dataFolder() + "/" + FileName;
}

/// Cleared when the file could be neither read nor kept aside: then it must not be written over.
Static<bool> storable([] { return true; });

/// Keeps a file that could not be read, so that the first preference stored costs none of what it held.
void KeepUnread(const std::string& path, const std::optional<std::string>& bytes, const std::string& why) {
    try {
        // Goes to the handler below, so that a file without bytes to keep also ends with storable
        // cleared.
        if (!bytes)
            throw IoError("nothing could be read of it");
        Log::Error("{0} could not be read ({1}); it is kept as {2}, and the preferences began afresh", path,
                   why, ports().files->KeepUnloaded(path, *bytes));
    } catch (const IoError& error) {
        storable = false;
        Log::Error("{0} could not be read ({1}) nor kept aside ({2}), so it stays as it is and no preference "
                   "is stored in this run",
                   path, why, error.what());
    }
}

/// An entry that does not fit costs only itself; a file that cannot be read as a whole is kept aside.
std::vector<Entry> ReadEntries() {
    const std::string path = FilePath();
    // Declared outside the try so that the handler can tell a failed read, where this is still
    // empty, from bytes that did not parse.
    std::optional<std::string> text;
    try {
        std::vector<Entry> entries;
        text = ports().files->Read(path);
        if (text)
            Json::OverwriteWhatFits(*text, Value::Of(entries), path);
        return entries;
    } catch (const Error& error) {
        KeepUnread(path, text, error.what());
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
    // After SetInt("a", 3), GetFloat("a", 1) finds the entry but no number in it, and gives 1.
    const Entry* entry = Find(key);
    return entry ? (entry->*field).value_or(fallback) : fallback;
}

// Replaces the entry as a whole, so a key set as a number loses the text it held before. An equal
// entry leaves changed alone and so causes no write.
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
    if ((!changed && !lastSaveFailed) || !*storable)
        return;
    // Cleared before the attempt, so that after a failure SaveChanges does not try again in every
    // frame. lastSaveFailed lets the next direct call of Save retry, even without a new change.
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
