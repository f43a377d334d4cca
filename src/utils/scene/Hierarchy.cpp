#include "utils/scene/Hierarchy.h"

#include "engine/render/Renderer.h"

namespace VantorelTools::Utils {

namespace {

std::vector<Ref<SceneObject>> ChildrenOf(const SceneObject& parent) {
    return {parent.children().begin(), parent.children().end()};
}

} // namespace

void DestroyChildren(SceneObject& tr) {
    ForEachDownTo(ChildrenOf(tr), [](const Ref<SceneObject>& child) { DestroyAlways(*child); });
}

void DestroyChildrenImmediate(SceneObject& tr) {
    for (const Ref<SceneObject>& child : Reversed(ChildrenOf(tr))) {
        if (child)
            child->DestroyImmediate();
    }
}

void DestroyAlways(SceneObject& tr) {
    tr.Destroy();
}

void DestroyEditOrPlayMode(SceneObject& go) {
    DestroyAlways(go);
}

bool DestroyIfPlaying(Component& mono) {
    mono.Destroy();
    return true;
}

SceneObject* GetChild(const SceneObject& transform, std::string_view name) {
    return Find(transform.children(), [&](const SceneObject* child) { return child->name() == name; });
}

void SetDefaultLocalPosition(SceneObject& t) {
    t.SetLocalPosition({});
    t.SetLocalRotation({});
    t.SetLocalScale(1);
}

void IterateChildren(SceneObject& tr, const std::function<void(SceneObject&)>& action) {
    const Ref self(tr);
    if (action)
        action(tr);
    if (!self)
        return;
    for (const Ref<SceneObject>& child : ChildrenOf(tr)) {
        if (child)
            IterateChildren(*child, action);
    }
}

void SetLayerRecursively(SceneObject& go, int layer) {
    IterateChildren(go, [layer](SceneObject& each) { each.layer = layer; });
}

std::string FullName(const SceneObject& transform) {
    return transform.parent() ? FullName(*transform.parent()) + "." + transform.name() : transform.name();
}

Bounds GetBoundsWithChildren(const SceneObject& transform) {
    Bounds bounds{transform.position(), transform.position()};
    for (const Renderer* renderer : GetInterfacesInChildren<Renderer>(transform))
        bounds.Encapsulate(renderer->bounds());
    return bounds;
}

std::vector<SceneObject*> GetAllEnabledRootTransformsOnScene() {
    return Filter(Scene::allRoots(), [](const SceneObject* root) {
        return root->activeSelf() && root->name() != "New Game Object";
    });
}

} // namespace VantorelTools::Utils
