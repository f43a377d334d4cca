/*
 * Creates the one entity tagged IsPlayer for a new world and lets other controllers find it, so
 * that they can attach the player's data to it.
 */
#pragma once

#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/root/Controller.h"

namespace VantorelTools {

/// Tags the player's entity.
struct IsPlayer {
    bool ignored = false;

    BOOST_DESCRIBE_CLASS(IsPlayer, (), (ignored), (), ())
};

class PlayerController : public Controller {
public:
    static Entity entity() { return ECSUtils::GetSingleEntity<IsPlayer>(); }

    void InitDefault() override { ECSUtils::CreateEntity(IsPlayer{}); }
    void CheckLoadedWorld() override { entity(); }

    BOOST_DESCRIBE_CLASS(PlayerController, (Controller), (), (), ())
};

} // namespace VantorelTools
