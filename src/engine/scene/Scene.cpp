/*
 * Keeps the scene builders and the one load that is waiting. Load merely notes an index;
 * FinishLoading later destroys the roots that are not kept, builds the new scene and raises
 * onLoaded. The root lists are handed out as copies, so a caller may destroy objects while walking
 * one.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Errors.h"
#include "engine/base/Static.h"
#include "engine/scene/Lifecycle.h"

namespace Engine::Scene {

namespace {

struct Loader {
    std::vector<Builder> builders;
    std::optional<int> requested;
    bool loaded = false;
    Signal<int> onLoaded;
};

Static<Loader> loader;

} // namespace

void BuildWhole(const Builder& build) {
    Lifecycle::current().BuildWhole(build);
}

void Load(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(loader->builders))
        throw RangeError("this build has no scene {0}", buildIndex);
    // A second Load before FinishLoading replaces the first.
    loader->requested = buildIndex;
}

Event<int>& onLoaded() {
    return loader->onLoaded;
}

bool isLoaded() {
    return loader->loaded;
}

std::vector<SceneObject*> allRoots() {
    return Lifecycle::current().roots;
}

std::vector<SceneObject*> activeSceneRoots() {
    std::vector<SceneObject*> roots = allRoots();
    std::erase_if(roots, std::mem_fn(&SceneObject::keptAcrossScenes));
    return roots;
}

std::vector<SceneObject*> templateRoots() {
    return Lifecycle::current().templates;
}

void SetBuilders(std::vector<Builder> builders) {
    loader->builders = std::move(builders);
}

void FinishLoading() {
    // The request is cleared first, so a Load made by a hook or listener below waits for the next
    // FinishLoading.
    const std::optional<int> buildIndex = std::exchange(loader->requested, std::nullopt);
    if (!buildIndex)
        return;
    loader->loaded = false;
    for (SceneObject* root : activeSceneRoots())
        root->DestroyImmediate();
    BuildWhole(loader->builders[*buildIndex]);
    // Set only after the build, so isLoaded is still false while the new objects wake, and stays
    // false if the builder throws.
    loader->loaded = true;
    loader->onLoaded.Raise(*buildIndex);
}

} // namespace Engine::Scene
