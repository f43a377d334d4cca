#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/themes/SkinSet.h"

// The lists of these setters hold one entry for each theme set.

namespace Tarquen {

class CameraSkinSetter : public SkinSetSetter {
public:
    Ref<Camera> camera;
    std::vector<Color> colors;

protected:
    void Init() override;
    void SetSkin(int ind) override;

    BOOST_DESCRIBE_CLASS(CameraSkinSetter, (SkinSetSetter), (camera, colors), (), ())
};

class FogColorSkinSetter : public SkinSetSetter {
public:
    std::vector<Color> colors;

protected:
    void SetSkin(int ind) override;

    BOOST_DESCRIBE_CLASS(FogColorSkinSetter, (SkinSetSetter), (colors), (), ())
};

class SkyBoxSkinSetter : public SkinSetSetter {
public:
    std::vector<std::shared_ptr<Material>> skyboxes;

protected:
    void SetSkin(int ind) override;

    BOOST_DESCRIBE_CLASS(SkyBoxSkinSetter, (SkinSetSetter), (skyboxes), (), ())
};

class MaterialSkinSetter : public SkinSetSetter {
public:
    Ref<Renderer> renderer;
    std::vector<std::shared_ptr<Material>> materials;

protected:
    void Init() override;
    void SetSkin(int ind) override;

    BOOST_DESCRIBE_CLASS(MaterialSkinSetter, (SkinSetSetter), (renderer, materials), (), ())
};

/// Shows one object in set 0 and another in set 1; further sets leave them as they are.
class TarquenSkinSetSetter : public SkinSetSetter {
public:
    Ref<SceneObject> oldSkin;
    Ref<SceneObject> newSkin;

protected:
    void SetSkin(int ind) override;

    BOOST_DESCRIBE_CLASS(TarquenSkinSetSetter, (SkinSetSetter), (oldSkin, newSkin), (), ())
};

} // namespace Tarquen
