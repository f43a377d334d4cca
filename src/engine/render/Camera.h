#pragma once

#include "engine/base/Signal.h"
#include "engine/render/MeshQueue.h"
#include "engine/scene/ScreenLayer.h"

namespace Engine {

/// Draws the renderers that it sees, looking along its object's forward axis.
class Camera : public ScreenLayer {
public:
    enum class Projection {
        Perspective,
        Orthographic,
        /// Orthographic, and wherever the camera is, the world's x and y are the screen's pixels, as they
        /// are for the overlay UI. It sees `farClip` to both sides of z = 0.
        ScreenPixels
    };

    enum class Background {
        /// `backgroundColor` under the skybox, with the world's fog, light and curvature.
        Sky,
        SolidColor,
        /// What earlier layers drew.
        None
    };

    Projection projection = Projection::Perspective;
    /// Vertical, in degrees.
    float fieldOfView = 60;
    /// A view narrower than this width over height widens its angle instead of losing its sides.
    float narrowestAspect = 0;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    /// The part of the screen to draw on, in fractions of it.
    Rect viewport{{0, 0}, {1, 1}};
    /// Bit n is set when objects on layer n are drawn.
    std::uint32_t cullingMask = ~0u;
    Background background = Background::Sky;
    Color backgroundColor;
    bool isMain = false;

    /// The first enabled camera that is marked `isMain`, or null.
    static Camera* main();

    bool orthographic() const { return projection != Projection::Perspective; }
    Rect pixelRect() const;

    // Viewport points run from 0 to 1 over the camera's picture and screen points are pixels. The z of
    // either is the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;

    /// Raised around the moment at which the camera looks at the scene and its settings.
    Event<>& onPreRender() { return _onPreRender; }
    Event<>& onPostRender() { return _onPostRender; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

private:
    Vector3 eye() const;
    Quaternion attitude() const;
    /// Half the width and height that are seen at a distance.
    Vector2 HalfViewAt(float distance) const;
    Matrix4 viewProjection() const;
    void PreparePass();
    void QueueMeshes();

    Signal<> _onPreRender;
    Signal<> _onPostRender;
    CameraPass _pass;
    MeshQueue _queue;

    BOOST_DESCRIBE_CLASS(Camera, (ScreenLayer),
                         (projection, fieldOfView, narrowestAspect, orthographicSize, nearClip, farClip,
                          viewport, cullingMask, background, backgroundColor, isMain),
                         (), ())
};

} // namespace Engine
