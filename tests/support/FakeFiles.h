#pragma once

#include "engine/ports/Files.h"

#include <functional>
#include <map>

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

    /// Called with the path of each file that a write or a rename has just made whole.
    std::function<void(const std::string&)> onWritten;

    void SetAsset(const std::string& name, std::string text) {
        contents[assetsFolder() + "/" + name] = std::move(text);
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
};

} // namespace Testing
