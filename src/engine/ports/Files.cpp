#include "engine/ports/Files.h"

#include <fmt/format.h>

namespace Engine {

void IFiles::WriteSafely(const std::string& path, std::string_view bytes) {
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string temporary = path + "~";
    try {
        Write(temporary, bytes);
        Sync(temporary);
        Rename(temporary, path);
    } catch (...) {
        // Left behind on a full disk, the part written would keep the next write from fitting, in this run
        // and the next. The failure to report is the write's, whatever becomes of the removal.
        try {
            Remove(temporary);
        } catch (const IoError&) {
        }
        throw;
    }
    Sync(folder);
}

std::string IFiles::KeepUnloaded(const std::string& path, std::string_view bytes) {
    for (int number = 1;; ++number) {
        std::string copyPath = fmt::format("{0}.unloaded{1}", path, number);
        const std::optional<std::string> earlier = Read(copyPath);
        if (!earlier)
            WriteSafely(copyPath, bytes);
        if (!earlier || earlier == bytes)
            return copyPath;
    }
}

} // namespace Engine
