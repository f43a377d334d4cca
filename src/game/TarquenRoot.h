/*
 * Extends the shared game root with what this game does once its world is ready and on each
 * update; `levels` must be set before Update reads its state.
 */
#pragma once

#include "ECSGame/root/GameRoot.h"
#include "game/TarquenSystems.h"
#include "game/race/TarquenLevelsController.h"

namespace Tarquen {

class TarquenRoot : public GameRootOf<TarquenRoot> {
public:
    TarquenLevelsController* levels = nullptr;
    TarquenMoneyController* money = nullptr;

protected:
    void OnWorldInited() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(TarquenRoot, (GameRootOf<TarquenRoot>), (levels, money), (), ())
};

} // namespace Tarquen
