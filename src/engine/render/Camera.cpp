/*
 * Converts between world, viewport and screen coordinates and fills the render pass for one
 * camera. Enabled cameras are kept in a shared list, from which main() picks. Each Draw sets up
 * the pass, queues the meshes for it and adds it to the draw list. The conversions and the
 * projection matrix all rest on eye, attitude and HalfViewAt, so a change to one of these affects
 * picking and drawing alike.
 */
#include "engine/render/Camera.h"

#include "engine/app/Screen.h"
#include "engine/base/Static.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererIndex.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {
Static<std::vector<Camera*>> enabledCameras;
}

// If several enabled cameras are marked as main, the one enabled first wins; null if there is
// none.
Camera* Camera::main() {
    const auto found = std::ranges::find_if(*enabledCameras, &Camera::isMain);
    return found != enabledCameras->end() ? *found : nullptr;
}

Rect Camera::pixelRect() const {
    const Vector2 screen = Screen::size();
    return {viewport.min * screen, viewport.max * screen};
}

// Undoes the camera's position, then its rotation, and divides by the full width and height of the
// view. With half extents of (10, 5), a point 5 to the right lands at 5 / 20 + 0.5 = 0.75. The z
// returned is the distance along the view direction, negative behind the camera.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = glm::conjugate(attitude()) * (world - eye());
    const Vector2 half = HalfViewAt(local.z);
    // In perspective the view shrinks to nothing at distance 0, where the centre is returned
    // instead of dividing by zero.
    const Vector2 fromCentre = half.y != 0 ? Vector2(local) / (2.0f * half) : Vector2();
    return {fromCentre + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 point = WorldToViewportPoint(world);
    const Rect pixels = pixelRect();
    return {pixels.min + Vector2(point) * pixels.size(), point.z};
}

// Reverses WorldToViewportPoint: 0.75 becomes (2 * 0.75 - 1) * 10 = 5 to the right.
Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    return eye() + attitude() * Vector3((2.0f * Vector2(point) - 1.0f) * HalfViewAt(point.z), point.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    return ViewportToWorldPoint({(Vector2(point) - pixels.min) / glm::max(pixels.size(), 1.0f), point.z});
}

void Camera::OnEnable() {
    ScreenLayer::OnEnable();
    enabledCameras->push_back(this);
}

void Camera::OnDisable() {
    std::erase(*enabledCameras, this);
    ScreenLayer::OnDisable();
}

// Both events are raised even when the area is smaller than a pixel and nothing is drawn.
// PreparePass goes first because the queue begins with the pass.
void Camera::Draw(DrawList& list) {
    _onPreRender.Raise();
    if (const Vector2 size = pixelRect().size(); size.x >= 1 && size.y >= 1) {
        PreparePass();
        QueueMeshes();
        list.Add(_pass);
    }
    _onPostRender.Raise();
}

void Camera::QueueMeshes() {
    _queue.Begin(_pass, attitude());
    RendererIndex::current().Submit(_queue, cullingMask);
    if (const auto& skybox = renderSettings().skybox; skybox && background == Background::Sky)
        _queue.AddSky(*skybox);
    if (isMain)
        DebugDraw::Submit(_queue);
    _queue.End();
}

// In ScreenPixels the eye sits at the centre of the area and half the view is half its size, so
// world (300, 200) falls on pixel (300, 200).
Vector3 Camera::eye() const {
    return projection == Projection::ScreenPixels ? Vector3(pixelRect().center(), 0) : object().position();
}

Quaternion Camera::attitude() const {
    return projection == Projection::ScreenPixels ? Quaternion() : object().rotation();
}

Vector2 Camera::HalfViewAt(float distance) const {
    const Vector2 pixels = glm::max(pixelRect().size(), 1.0f);
    if (projection == Projection::ScreenPixels)
        return pixels / 2.0f;
    const float aspect = pixels.x / pixels.y;
    const float height =
        orthographic() ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    // On a screen narrower than narrowestAspect both extents grow, which keeps the width in view.
    // With a limit of 1.5 and an aspect of 1, the factor is 1.5.
    return Vector2(aspect, 1) * height * std::max(narrowestAspect / aspect, 1.0f);
}

Matrix4 Camera::viewProjection() const {
    const Vector2 half = HalfViewAt(nearClip);
    // Reaches as far behind the zero plane as in front of it, so that content at z = 0 is not
    // clipped.
    const float nearest = projection == Projection::ScreenPixels ? -farClip : nearClip;
    const Matrix4 lens = orthographic() ? glm::ortho(-half.x, half.x, -half.y, half.y, nearest, farClip)
                                        : glm::frustum(-half.x, half.x, -half.y, half.y, nearest, farClip);
    return lens * glm::translate(glm::mat4_cast(glm::conjugate(attitude())), -eye());
}

void Camera::PreparePass() {
    const RenderSettings& settings = renderSettings();
    const bool outdoors = background == Background::Sky;
    _pass.viewport = pixelRect();
    _pass.background = background == Background::None ? std::nullopt : std::optional(backgroundColor);
    _pass.viewProjection = viewProjection();
    _pass.eye = eye();
    _pass.towardsLight = settings.towardsLight;
    _pass.lightColor = outdoors && settings.skybox ? settings.skybox->color : Color{};
    _pass.curvature = outdoors ? settings.curvature : Curvature{};
    // The pass is reused from frame to frame, so fog from the last one has to be cleared before
    // the condition.
    _pass.fog.reset();
    if (outdoors && settings.fog)
        _pass.fog = {settings.fogColor, settings.fogStartDistance, settings.fogEndDistance};
}

} // namespace Engine
