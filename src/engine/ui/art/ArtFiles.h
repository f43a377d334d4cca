#pragma once

#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/ports/Files.h"

#include <map>

namespace Engine {

/// Makes an `Art` from its name and the bytes of an asset file, once per run. A failure is logged, once too,
/// and gives none.
template <class Art>
std::shared_ptr<const Art> LoadArtFile(const std::string& path, const std::string& name) {
    static Static<std::map<std::string, std::shared_ptr<const Art>>> loaded;
    const auto [entry, isNew] = loaded->try_emplace(path);
    if (!isNew)
        return entry->second;
    try {
        auto bytes = ports().files->Read(ports().files->assetsFolder() + "/" + path);
        if (!bytes)
            throw IoError("there is no such file");
        entry->second = std::make_shared<const Art>(name, std::move(*bytes));
    } catch (const Error& error) {
        Log::Error("Asset {} cannot be loaded: {}", path, error.what());
    }
    return entry->second;
}

} // namespace Engine
