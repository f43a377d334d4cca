#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "engine/render/VirtualCamera.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Keeps one of the follow cameras active. The keys 1 to 4 choose among them.
class CameraSwitch : public BehaviourHasInstance<CameraSwitch> {
public:
    std::vector<Ref<VirtualCamera>> Cameras;
    Ref<CameraBrain> cams;

    /// Points every camera at `transform` and returns to the first.
    void SetFolowers(SceneObject& transform);

    /// An index outside the list is a RangeError and changes nothing.
    void CameraActivation(int index);

    /// Leaves the real camera where it is.
    void DisablePursuit();

protected:
    void Start() override;

private:
    void Update() override;

    BOOST_DESCRIBE_CLASS(CameraSwitch, (BehaviourHasInstance<CameraSwitch>), (Cameras, cams), (), ())
};

} // namespace Tarquen
