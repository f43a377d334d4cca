#pragma once

#include "engine/render/Renderer.h"
#include "game/TarquenSystems.h"
#include "game/config/TarquenMoneySkinsViewConfig.h"

namespace Tarquen {

/// Dresses a figure in the skin that the player is wearing.
class SkinPreviewView : public Component {
public:
    Ref<Renderer> body;

private:
    void LateUpdate() override {
        const int skinInd = Controller::Require<TarquenMoneySkinController>().activeSkinInd();
        body->sharedMaterial = TarquenMoneySkinsViewConfig::instance()->GetSkin(skinInd).runnerMaterial;
    }

    BOOST_DESCRIBE_CLASS(SkinPreviewView, (Component), (body), (), ())
};

} // namespace Tarquen
