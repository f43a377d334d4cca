/*
 * Two components tied to cameras. One hooks into the rendering of the camera on its own object and
 * switches the global fog off just for that time; the other copies a camera's rotation to its
 * object at each update.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Lets the camera of its object see without fog.
class FogDisabler : public Component {
public:
    // Holds the fog setting between the two render callbacks, so fog that was already off stays
    // off afterwards.
    bool previousFogState = false;

protected:
    void OnEnable() override {
        _camera = object().RequireComponent<Camera>();
        // The callbacks capture this, so their ids are kept for OnDisable to remove them;
        // otherwise they would still change the fog while the component is disabled.
        _before = _camera->onPreRender().Subscribe(
            [this] { previousFogState = std::exchange(renderSettings().fog, false); });
        _after = _camera->onPostRender().Subscribe([this] { renderSettings().fog = previousFogState; });
    }

    void OnDisable() override {
        if (!_camera)
            return;
        _camera->onPreRender().Unsubscribe(_before);
        _camera->onPostRender().Unsubscribe(_after);
    }

private:
    Ref<Camera> _camera;
    ListenerId _before{};
    ListenerId _after{};

    BOOST_DESCRIBE_CLASS(FogDisabler, (Component), (previousFogState), (), ())
};

/// Turns its object as the camera that a subclass names is turned.
class BillboardCameraAligned : public Component {
protected:
    BillboardCameraAligned() = default;

    // With the null of the base class the object is left unturned. The function hides the type
    // name Camera in this class, hence the Engine:: in front of it.
    virtual Engine::Camera* Camera() const { return nullptr; }

private:
    void Update() override {
        if (const Engine::Camera* camera = Camera())
            object().SetRotation(camera->object().rotation());
    }

    BOOST_DESCRIBE_CLASS(BillboardCameraAligned, (Component), (), (), ())
};

} // namespace Tarquen
