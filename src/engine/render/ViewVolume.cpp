/*
 * Decides whether a box can show in a camera's view, over ground that drops away with distance.
 * The planes, the footprint and the horizon are worked out once from the pass. Sees first lowers
 * the box by the drop at its distance, then tests it against the planes.
 */
#include "engine/render/ViewVolume.h"

namespace Engine {

namespace {

Vector2 OnGround(Vector3 point) {
    return {point.x, point.z};
}

Rect FootprintOf(const Matrix4& viewProjection) {
    const Matrix4 toWorld = glm::inverse(viewProjection);
    Rect area{Vector2(std::numeric_limits<float>::max()), Vector2(std::numeric_limits<float>::lowest())};
    // The three bits pick the signs of one corner of the clip cube: 5 gives x = 1, y = -1, z = 1.
    // Dividing by w then undoes the perspective.
    for (int bits = 0; bits < 8; ++bits) {
        const Vector4 corner = toWorld * Vector4(bits & 1 ? 1 : -1, bits & 2 ? 1 : -1, bits & 4 ? 1 : -1, 1);
        const Vector2 point = OnGround(corner / corner.w);
        area = {glm::min(area.min, point), glm::max(area.max, point)};
    }
    return area;
}

} // namespace

Horizon::Horizon(const Curvature& curvature, float eyeHeight) {
    // The defaults stay, and no box is ever beyond an infinite distance.
    if (curvature.strength <= 0 || eyeHeight <= 0)
        return;
    // Fits a drop of strength * (d - flatRadius)². With strength 0.01, radius 30 and eye height
    // 16, the distance is sqrt(900 + 1600) = 50 and the slope 0.4: the sight line is then at 16 -
    // 20 = -4, just where the ground is.
    distance = std::sqrt(curvature.flatRadius * curvature.flatRadius + eyeHeight / curvature.strength);
    slope = 2 * curvature.strength * (distance - curvature.flatRadius);
}

ViewVolume::ViewVolume(const CameraPass& pass)
    : _footprint(FootprintOf(pass.viewProjection)), _eye(pass.eye), _curvature(pass.curvature),
      _horizon(pass.curvature, pass.eye.y) {
    const Matrix4 rows = glm::transpose(pass.viewProjection);
    for (int plane = 0; plane < 6; ++plane) {
        // A visible point has -w <= x, y, z <= w, so each plane is the last row plus or minus
        // another, and is not negative inside.
        const Vector4 equation = plane % 2 ? rows[3] - rows[plane / 2] : rows[3] + rows[plane / 2];
        for (int coefficient = 0; coefficient < 4; ++coefficient)
            _planes[coefficient][plane] = equation[coefficient];
    }
}

bool ViewVolume::Sees(const Bounds& box) const {
    Vector3 centre = box.center();
    Vector3 extent = box.size() * 0.5f;
    if (_curvature.strength > 0) {
        const Vector2 offset = glm::abs(OnGround(centre - _eye));
        // Zero when the eye is above or within the box: an offset of (10, 2) and an extent of (4,
        // 3) give (6, 0), so 6.
        const float nearest = glm::length(glm::max(offset - OnGround(extent), 0.0f));
        const float top = box.max.y - _curvature.DropAt(nearest);
        if (nearest > _horizon.distance && top < _eye.y - _horizon.slope * nearest)
            return false;
        // The top drops as at the nearest point and the bottom as at the farthest corner, so the
        // new box holds the whole bent one.
        const float bottom = box.min.y - _curvature.DropAt(glm::length(offset + OnGround(extent)));
        centre.y = (top + bottom) / 2;
        extent.y = (top - bottom) / 2;
    }
    const auto& [a, b, c, d] = _planes;
    int outside = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const float height = a[i] * centre.x + b[i] * centre.y + c[i] * centre.z + d[i];
        const float reach = std::abs(a[i]) * extent.x + std::abs(b[i]) * extent.y + std::abs(c[i]) * extent.z;
        // Counts a plane when even the box's farthest reach lies behind it. Written this way
        // round, NaN also counts as outside.
        outside += !(height + reach >= 0);
    }
    return outside == 0;
}

Bounds Transformed(const Bounds& box, const Matrix4& matrix) {
    const Vector3 centre = matrix * Vector4(box.center(), 1);
    const Vector3 half = box.size() * 0.5f;
    // Absolute values add up the reach of each turned axis, so a quarter turn about y just swaps
    // the x and z extents.
    const Vector3 extent =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {centre - extent, centre + extent};
}

} // namespace Engine
