#include "platform/desktop/PosixFiles.h"

#include "engine/base/Excerpt.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace Engine {

namespace {

[[noreturn]] void Fail(std::string_view verb, const std::string& path) {
    const int error = errno;
    // A path too long for any file is no file of ours but a name from outside, such as a settings asset's.
    throw IoError("cannot {} {}: {}", verb, error == ENAMETOOLONG ? Excerpt(path) : path,
                  std::strerror(error));
}

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (_descriptor < 0)
            Fail("open", path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    int descriptor() const { return _descriptor; }

private:
    int _descriptor;
};

} // namespace

bool PosixFiles::Exists(const std::string& path) {
    // A file that cannot be looked at may well be there, and must not be taken for absent.
    return access(path.c_str(), F_OK) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

std::optional<std::string> PosixFiles::Read(const std::string& path) {
    if (!Exists(path))
        return std::nullopt;
    const OpenFile file(path, O_RDONLY);
    std::string bytes;
    char chunk[1 << 16];
    while (const ssize_t count = read(file.descriptor(), chunk, sizeof chunk)) {
        if (count > 0)
            bytes.append(chunk, count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    return bytes;
}

std::vector<std::string> PosixFiles::List(const std::string& folder) {
    std::vector<std::string> paths;
    if (!Exists(folder))
        return paths;
    try {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                paths.push_back(entry.path());
        }
    } catch (const std::filesystem::filesystem_error& error) {
        throw IoError("cannot list {}: {}", folder, error.code().message());
    }
    return paths;
}

void PosixFiles::Write(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        const ssize_t count = write(file.descriptor(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            Fail("write", path);
    }
}

void PosixFiles::Sync(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    // EINVAL comes from file systems that have nothing to flush for a folder.
    if (fsync(file.descriptor()) != 0 && errno != EINVAL)
        Fail("flush", path);
}

void PosixFiles::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0)
        Fail("rename", from + " to " + to);
}

void PosixFiles::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("remove", path);
}

} // namespace Engine
