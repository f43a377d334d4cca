/*
 * Each setter applies the entry for the chosen set to one target: a camera's background, the fog,
 * the skybox, a renderer's material or a pair of objects.
 */
#include "game/themes/SkinSetSetters.h"

#include "engine/render/RenderSettings.h"
#include "utils/Collections.h"

namespace Tarquen {

void CameraSkinSetter::Init() {
    // The camera must be found first, because the base Init calls SetSkin at once.
    // MaterialSkinSetter keeps the same order for its renderer.
    camera = object().GetComponent<Camera>();
    SkinSetSetter::Init();
}

void CameraSkinSetter::SetSkin(int ind) {
    camera->backgroundColor = Utils::At(colors, ind);
}

void FogColorSkinSetter::SetSkin(int ind) {
    renderSettings().fogColor = Utils::At(colors, ind);
}

void SkyBoxSkinSetter::SetSkin(int ind) {
    renderSettings().skybox = Utils::At(skyboxes, ind);
}

void MaterialSkinSetter::Init() {
    renderer = object().GetComponent<Renderer>();
    SkinSetSetter::Init();
}

void MaterialSkinSetter::SetSkin(int ind) {
    renderer->sharedMaterial = Utils::At(materials, ind);
}

void TarquenSkinSetSetter::SetSkin(int ind) {
    if (ind != 0 && ind != 1)
        return;
    oldSkin->SetActive(ind == 0);
    newSkin->SetActive(ind == 1);
}

} // namespace Tarquen
