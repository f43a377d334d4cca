/*
 * Keeps files in a map and can make one chosen operation fail, so that a test can interrupt a save
 * at any step. Reads and changes pass through CountOperation, while Exists and List are not
 * counted. Find looks in the map first and then, for assets not removed, in the built folder.
 */
#include "support/FakeFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {

namespace {

std::optional<std::string> ReadBuiltAsset(const std::string& name) {
    // The link names the running executable, so the assets are found beside it whatever the
    // working directory is.
    static const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    std::ifstream file(folder.string() + name, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

} // namespace

bool FakeFiles::Exists(const std::string& path) {
    return unreadable.contains(path) || Find(path).has_value();
}

std::optional<std::string> FakeFiles::Read(const std::string& path) {
    CountOperation(path);
    if (unreadable.contains(path))
        throw Engine::IoError("cannot read {0}: Permission denied", path);
    return Find(path);
}

std::vector<std::string> FakeFiles::List(const std::string& folder) {
    std::vector<std::string> paths;
    for (const auto& [path, content] : contents) {
        // The slash keeps "/database/x" out of a listing of "/data"; files in subfolders are
        // included.
        if (path.starts_with(folder + "/"))
            paths.push_back(path);
    }
    return paths;
}

void FakeFiles::Write(const std::string& path, std::string_view bytes) {
    // Stored before the operation is counted, so a failure there leaves a torn file: 5 bytes of
    // 10.
    contents[path] = bytes.substr(0, bytes.size() / 2);
    CountOperation(path);
    contents[path] = bytes;
    if (onWritten)
        onWritten(path);
}

void FakeFiles::Sync(const std::string& path) {
    CountOperation(path);
}

void FakeFiles::Rename(const std::string& from, const std::string& to) {
    // Counted before anything moves, so a failing rename leaves both files as they were.
    CountOperation(from);
    auto file = contents.extract(from);
    if (!file)
        throw Engine::IoError("there is no file {0}", from);
    contents[to] = std::move(file.mapped());
    if (onWritten)
        onWritten(to);
}

void FakeFiles::Remove(const std::string& path) {
    CountOperation(path);
    contents.erase(path);
}

void FakeFiles::CountOperation(const std::string& path) {
    // Numbers start at 0, so a failingOperation of 2 fails the third operation. Paths outside the
    // data folder do not advance the count.
    if (path.starts_with(dataFolder()) && operations++ == failingOperation)
        throw Engine::IoError("the disk failed at {0}", path);
}

std::optional<std::string> FakeFiles::Find(const std::string& path) const {
    if (const auto file = contents.find(path); file != contents.end())
        return file->second;
    if (useRealAssets && path.starts_with(assetsFolder()) && !_removedAssets.contains(path))
        return ReadBuiltAsset(path.substr(assetsFolder().size()));
    return std::nullopt;
}

} // namespace Testing
