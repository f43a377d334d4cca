#include "engine/ports/Files.h"

namespace Engine {

void IFiles::WriteSafely(const std::string& path, std::string_view bytes) {
    const std::string folder = path.substr(0, path.rfind('/'));
    const std::string temporary = path + "~";
    Write(temporary, bytes);
    Sync(temporary);
    Rename(temporary, path);
    Sync(folder);
}

} // namespace Engine
