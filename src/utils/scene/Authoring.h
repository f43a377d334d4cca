#pragma once

#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

// What an editor would use. The game has none, so the questions get neutral answers.
namespace VantorelTools {

enum class TypeFilterName { Prefab, Script, Folder, Material, TextFontAsset, Font };

/// Names a scene.
struct SceneField {
    std::string m_SceneName;

    const std::string& SceneName() const { return m_SceneName; }
    operator std::string() const { return m_SceneName; }
};
BOOST_DESCRIBE_STRUCT(SceneField, (), (m_SceneName))

/// On a list field: which field of each element titles it.
struct CollectionElementTitleAttribute : Attribute {
    explicit CollectionElementTitleAttribute(std::string elementFieldName)
        : elementFieldName(std::move(elementFieldName)) {}

    std::string elementFieldName;
};

namespace Utils {

inline bool PrefabChangesAllowed(const SceneObject&) {
    return true;
}

inline bool IsPrefabOpened() {
    return false;
}

/// The paths of the files with that extension under a folder, at any depth, sorted.
std::vector<std::string> GetFiles(const std::string& folder, const std::string& extension);

} // namespace Utils

namespace PrefabUtils {

inline bool IsPrefabOpening() {
    return false;
}

inline Ref<SceneObject> openedPrefab() {
    return nullptr;
}

inline void SetPrefabDirty() {}

template <class T>
Ref<T> InstantiatePrefab(const T& /*prefab*/, SceneObject* /*parent*/) {
    return nullptr;
}

} // namespace PrefabUtils

namespace AssetByTypeAndName {

template <class T>
T* Find(std::string_view /*fileName*/, TypeFilterName, bool /*okIfNotFound*/ = false) {
    return nullptr;
}

} // namespace AssetByTypeAndName
} // namespace VantorelTools
