#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The plainest follow camera: it keeps the offset from the player's racer that it starts with.
class TarqCamera : public Component {
public:
    Vector3 shift;

    /// Where the player's racer is shown; the origin when it is not.
    static Vector3 player();

protected:
    void Start() override { shift = object().position() - player(); }

private:
    void LateUpdate() override { object().SetPosition(player() + shift); }

    BOOST_DESCRIBE_CLASS(TarqCamera, (Component), (shift), (), ())
};

} // namespace Tarquen
