#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace VantorelTools {

/// Switches the outline of a 3D object, whose outline meshes are authored with it.
class Outlinable : public Component {
public:
    /// The objects that hold the outline meshes, and those drawn over them.
    std::vector<Ref<SceneObject>> outlinables;
    std::vector<Ref<SceneObject>> cloneOverOutlinables;
    std::shared_ptr<Material> outlineMat;
    float weldDist = 0.01f;

    bool outlined() const { return !outlinables.empty() && outlinables.front()->activeSelf(); }

    void SetOutlined(bool outlined) {
        for (const Ref<SceneObject>& outline : outlinables)
            outline->SetActive(outlined);
        for (const Ref<SceneObject>& clone : cloneOverOutlinables)
            clone->SetActive(outlined);
    }

    BOOST_DESCRIBE_CLASS(Outlinable, (Component), (outlinables, cloneOverOutlinables, outlineMat, weldDist),
                         (), ())
};

/// What the tools that build outline meshes keep.
class OutlinableSettings : public SettingsScriptable<OutlinableSettings> {
public:
    struct CachedMesh {
        std::int64_t hash = 0;
        std::shared_ptr<const Mesh> mesh;
        float weld = 0;

        BOOST_DESCRIBE_CLASS(CachedMesh, (), (hash, mesh, weld), (), ())
    };

    std::vector<CachedMesh> outlinables;
    std::shared_ptr<Material> material;
    float weldDist = 0.01f;
    int layerAbovePostEffects = 0;

    std::optional<std::string> SubFolder() const override { return ""; }

    BOOST_DESCRIBE_CLASS(OutlinableSettings, (SettingsScriptable<OutlinableSettings>),
                         (outlinables, material, weldDist, layerAbovePostEffects), (), ())
};

} // namespace VantorelTools
