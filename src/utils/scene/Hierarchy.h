#pragma once

#include "engine/scene/Scene.h"
#include "utils/Collections.h"

/// Walks over the scene's objects. A callback may destroy objects; those not yet visited are then passed
/// over.
namespace VantorelTools::Utils {

// Destroying. Children go from the last to the first.

void DestroyChildren(SceneObject& tr);
void DestroyChildrenImmediate(SceneObject& tr);

/// At the end of the frame. These three differ only under an editor, and the game has none.
void DestroyAlways(SceneObject& tr);
void DestroyEditOrPlayMode(SceneObject& go);
bool DestroyIfPlaying(Component& mono);

// One object and what is under it.

/// The first direct child of that name, or null.
SceneObject* GetChild(const SceneObject& transform, std::string_view name);
void SetDefaultLocalPosition(SceneObject& t);

/// Visits the object itself first.
void IterateChildren(SceneObject& tr, const std::function<void(SceneObject&)>& action);
void SetLayerRecursively(SceneObject& go, int layer);

/// As in "Root.Child.Leaf".
std::string FullName(const SceneObject& transform);

/// Encloses the object's position and its active renderers.
Bounds GetBoundsWithChildren(const SceneObject& transform);

template <class T>
T& GetOrAddComponent(SceneObject& go) {
    T* found = go.GetComponent<T>();
    return found ? *found : go.AddComponent<T>();
}

template <class T>
T& GetOrAddTransform(SceneObject& go) {
    return GetOrAddComponent<T>(go);
}

template <class T>
std::vector<T*> GetInterfacesInChildren(const SceneObject& t, bool includeInactive = false) {
    if (!includeInactive && !t.activeSelf())
        return {};
    return t.GetComponentsInChildren<T>(includeInactive ? Inactive::Include : Inactive::Skip);
}

// The whole scene.

/// Calls `action` for each of these components that is still alive when its turn comes.
template <class T>
void ForEachAlive(const std::vector<T*>& components, const std::function<void(T&)>& action) {
    const auto watch = [](T* component) { return Ref(dynamic_cast<Component*>(component)); };
    for (const Ref<Component>& component : ConvertAll(components, watch)) {
        if (component && action)
            action(dynamic_cast<T&>(*component));
    }
}

/// Active objects only, and none that is kept across scenes.
template <class T>
void IterateInterfacesInScene(const std::function<void(T&)>& action) {
    std::vector<T*> found;
    for (const SceneObject* root : Scene::activeSceneRoots())
        AddingRange(found, GetInterfacesInChildren<T>(*root));
    ForEachAlive(found, action);
}

/// Also inside templates, but not on objects that are hidden from tools.
template <class T>
std::vector<T*> FindSceneObjectsWithInactive() {
    std::vector<T*> found = Scene::FindAll<T>(Inactive::Include);
    for (const SceneObject* root : Scene::templateRoots())
        root->CollectInChildren(found, Inactive::Include);
    std::erase_if(found, [](const T* component) { return component->object().hideFlags != HideFlags::None; });
    return found;
}

template <class T>
void IterateSceneObjectsWithInactive(const std::function<void(T&)>& action) {
    ForEachAlive(FindSceneObjectsWithInactive<T>(), action);
}

/// Leaves out objects that nobody has named.
std::vector<SceneObject*> GetAllEnabledRootTransformsOnScene();

} // namespace VantorelTools::Utils
