#pragma once

#include "engine/render/CameraPass.h"

namespace Engine {

/// Where the curved ground, at height 0, drops out of sight.
struct Horizon {
    Horizon() = default;
    Horizon(const Curvature& curvature, float eyeHeight);

    float distance = std::numeric_limits<float>::infinity();
    /// How far the line of sight to it falls in one unit.
    float slope = 0;
};

/// The part of the world that one camera can see.
class ViewVolume {
public:
    ViewVolume() = default;
    explicit ViewVolume(const CameraPass& pass);

    /// False only when nothing in the box can show.
    bool Sees(const Bounds& box) const;

    /// Holds the x and z of everything that can be seen.
    const Rect& footprint() const { return _footprint; }
    const Horizon& horizon() const { return _horizon; }

private:
    /// The six planes, as one list for each coefficient, so that the compiler tests several at a time. The
    /// two
    /// spare ones are zero and reject nothing.
    std::array<std::array<float, 8>, 4> _planes{};
    Rect _footprint;
    Vector3 _eye;
    Curvature _curvature;
    Horizon _horizon;
};

/// The box along the axes that holds a box after it has been moved, turned and scaled.
Bounds Transformed(const Bounds& box, const Matrix4& matrix);

} // namespace Engine
