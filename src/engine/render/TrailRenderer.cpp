/*
 * Records the object's path once a frame in LateUpdate, and builds a ribbon from it in Submit,
 * turned towards the camera that asks. The points are in world space, so the ribbon is queued with
 * an identity matrix and old parts stay put when the object moves on.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/app/Time.h"
#include "engine/render/MeshQueue.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Bounds TrailRenderer::bounds() const {
    const Vector3 head = object().position();
    Bounds box{head, head};
    for (const Point& point : _points)
        box.Encapsulate({point.position - width / 2, point.position + width / 2});
    return box;
}

void TrailRenderer::Submit(MeshQueue& queue) {
    if (!sharedMaterial || _points.size() < 2)
        return;
    const Vector3 viewDirection = queue.cameraRotation() * Axis::Forward;
    _ribbon->vertices.clear();
    _ribbon->indices.clear();
    for (std::uint32_t index = 0; index < _points.size(); ++index) {
        const Point& point = _points[index];
        // The first point has no predecessor, so it takes the direction to the second; this is why
        // two points are needed.
        const Vector3 along =
            index > 0 ? point.position - _points[index - 1].position : _points[1].position - point.position;
        const Vector3 across = glm::cross(along, viewDirection);
        // Falls from 1 to 0 with age: with a `time` of 0.3, a point 0.1 old has 2/3 of the width
        // and of the alpha left.
        const float life = Math::Clamp01(1 - (Time::time() - point.born) / time);
        // Where the path runs along the view, `across` is zero; the lower limit then avoids a
        // division by zero, and both edges meet in the point.
        const Vector3 reach = across * (life * width / 2 / std::max(glm::length(across), 1e-6f));
        for (const Vector3& edge : {point.position + reach, point.position - reach})
            _ribbon->vertices.push_back({edge, -viewDirection, {}, ToBytes(color.WithAlpha(color.a * life))});
        // Each point adds two vertices, so point 1 joins up with point 0 by the triangles 0, 1, 2
        // and 2, 1, 3.
        if (const std::uint32_t left = 2 * index; index > 0)
            _ribbon->indices.insert(_ribbon->indices.end(),
                                    {left - 2, left - 1, left, left, left - 1, left + 1});
    }
    _ribbon->Commit();
    queue.Add(*_ribbon, *sharedMaterial, Matrix4(1));
}

void TrailRenderer::LateUpdate() {
    const Vector3 head = object().position();
    if (_points.empty() || glm::distance(_points.back().position, head) > minVertexDistance)
        _points.push_back({head, Time::time()});
    std::erase_if(_points, [&](const Point& point) { return Time::time() - point.born >= time; });
}

} // namespace Engine
