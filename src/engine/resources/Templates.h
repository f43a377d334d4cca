#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

/// Templates that are found by resource name. Each is built when it is first asked for.
namespace Engine::Templates {

/// `build` fills the template's root object, which is called `name`.
void Register(const std::string& name, std::function<void(SceneObject& root)> build);

/// Null when no template has that name.
SceneObject* Load(const std::string& name);

/// The T on the root of the template; empty when there is no such template or it is of another kind.
template <class T>
Ref<T> Load(const std::string& name) {
    SceneObject* root = Load(name);
    return root ? root->GetComponent<T>() : nullptr;
}

} // namespace Engine::Templates
