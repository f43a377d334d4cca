#pragma once

#include "engine/base/Signal.h"
#include "engine/scene/SceneObject.h"

#include <functional>

/// The loaded scene as a whole.
namespace Engine::Scene {

/// Creates the objects of one scene.
using Builder = std::function<void()>;

/// Runs `build` with no hooks called, so that fields can be set, and then wakes the new objects by
/// execution order and hierarchy order. Every scene is loaded this way.
void BuildWhole(const Builder& build);

/// Replaces, at the end of the frame, every object that is not kept across scenes by the scene with that
/// build index. An unknown index is a RangeError.
void Load(int buildIndex);

/// Raised with the build index when the objects of a loaded scene have woken.
Event<int>& onLoaded();

bool isLoaded();

/// Every object without a parent, inactive ones and those kept across scenes included.
std::vector<SceneObject*> allRoots();

/// The same without those kept across scenes.
std::vector<SceneObject*> activeSceneRoots();

/// The roots of the templates that have been built.
std::vector<SceneObject*> templateRoots();

/// Every component that is a T, in hierarchy order; templates are not searched.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const SceneObject* root : allRoots()) {
        if (root->activeSelf() || inactive == Inactive::Include)
            root->CollectInChildren(found, inactive);
    }
    return found;
}

template <class T>
T* Find(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

/// For the Application: sets the scenes of the build, and carries out a Load that is waiting.
void SetBuilders(std::vector<Builder> builders);
void FinishLoading();

} // namespace Engine::Scene
