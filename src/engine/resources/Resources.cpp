/*
 * Makes assets on demand from registered factories or a fallback, keeps them under their type and
 * name, and reads files from the assets folder.
 */
#include "engine/resources/Resources.h"

#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/ports/Files.h"

#include <map>
#include <typeindex>

namespace Engine::Resources {

namespace {

struct Entry {
    Factory make;
    // Empty until the first Load has finished. A null pointer inside means that the attempt gave
    // nothing, which is remembered so that it is not repeated.
    std::optional<std::shared_ptr<Asset>> loaded;
};

Static<std::map<std::pair<std::type_index, std::string>, Entry>> entries;

} // namespace

// Registering a name again also drops the loaded asset, so the next Load runs the new factory.
void Register(const std::type_info& type, const std::string& name, Factory make) {
    (*entries)[{type, name}] = {std::move(make)};
}

std::shared_ptr<Asset> Load(const std::type_info& type, const std::string& name, const Factory& fallback) {
    // Stays valid while a factory loads further assets, since a map does not move its elements on
    // insertion.
    Entry& entry = (*entries)[{type, name}];
    if (!entry.loaded) {
        const Factory& make = entry.make ? entry.make : fallback;
        entry.loaded = make ? make() : nullptr;
        if (*entry.loaded)
            (*entry.loaded)->name = name;
    }
    return *entry.loaded;
}

std::optional<std::string> ReadFile(const std::string& path) {
    try {
        return ReadFileOrThrow(path);
    } catch (const IoError& error) {
        Log::Error("the asset {0} cannot be read: {1}", Excerpt(path), error.what());
        return std::nullopt;
    }
}

std::optional<std::string> ReadFileOrThrow(const std::string& path) {
    // Names come from settings files, and must not lead out of the folder.
    if (path.find("..") != std::string::npos)
        return std::nullopt;
    return ports().files->Read(ports().files->assetsFolder() + "/" + path);
}

} // namespace Engine::Resources
