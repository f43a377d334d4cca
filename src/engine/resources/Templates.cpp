/*
 * Keeps a build function per name and runs it on a new template root at the first Load; later
 * calls give the same root.
 */
#include "engine/resources/Templates.h"

#include "engine/base/Static.h"

#include <map>

namespace Engine::Templates {

namespace {

struct Entry {
    std::function<void(SceneObject&)> build;
    Ref<SceneObject> root;
};

Static<std::map<std::string, Entry>> entries;

} // namespace

void Register(const std::string& name, std::function<void(SceneObject&)> build) {
    (*entries)[name] = {std::move(build)};
}

SceneObject* Load(const std::string& name) {
    const auto found = entries->find(name);
    if (found == entries->end())
        return nullptr;
    Entry& entry = found->second;
    if (!entry.root) {
        // Stored before build runs, so that a build that loads its own name gets the unfinished
        // root instead of starting over.
        entry.root = SceneObject::CreateTemplate(name);
        entry.build(*entry.root);
    }
    return entry.root.get();
}

} // namespace Engine::Templates
