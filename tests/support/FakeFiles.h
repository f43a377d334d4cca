#pragma once

#include "engine/ports/Files.h"

#include <functional>
#include <map>
#include <set>

namespace Testing {

/// Files in memory. An asset that a test has not set is read from the built assets folder.
class FakeFiles : public Engine::IFiles {
public:
    /// By full path.
    std::map<std::string, std::string> contents;

    /// Whether assets that are not in `contents` come from the real folder.
    bool useRealAssets = true;

    /// The operation on the data folder with this number, counted by `operations`, fails. A failing write
    /// leaves half the bytes behind.
    std::optional<int> failingOperation;
    int operations = 0;

    /// By full path: files that are there but cannot be read, as a folder or a file without permission.
    std::set<std::string> unreadable;

    /// Called with the path of each file that a write or a rename has just made whole.
    std::function<void(const std::string&)> onWritten;

    void SetAsset(const std::string& name, std::string text) {
        const std::string path = assetsFolder() + "/" + name;
        _removedAssets.erase(path);
        contents[path] = std::move(text);
    }
    /// Makes an asset missing, a built one too, until it is set again.
    void RemoveAsset(const std::string& name) {
        const std::string path = assetsFolder() + "/" + name;
        _removedAssets.insert(path);
        contents.erase(path);
    }

    std::string dataFolder() const override { return "/data"; }
    std::string assetsFolder() const override { return "/assets"; }
    bool Exists(const std::string& path) override;
    std::optional<std::string> Read(const std::string& path) override;
    std::vector<std::string> List(const std::string& folder) override;
    void Write(const std::string& path, std::string_view bytes) override;
    void Sync(const std::string& path) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Remove(const std::string& path) override;

private:
    void CountOperation(const std::string& path);
    std::optional<std::string> Find(const std::string& path) const;

    /// By full path.
    std::set<std::string> _removedAssets;
};

} // namespace Testing
