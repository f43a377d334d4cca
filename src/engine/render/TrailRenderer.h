#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A ribbon along the path that its object has lately taken, tapering and fading towards its old end.
class TrailRenderer : public Renderer {
public:
    /// How long a point of the path stays, in scaled seconds.
    float time = 0.3f;
    float width = 0.2f;
    float minVertexDistance = 0.05f;
    Color color;

    std::size_t positionCount() const { return _points.size(); }
    void Clear() { _points.clear(); }

    Bounds bounds() const override;

protected:
    void Submit(MeshQueue& queue) override;

private:
    struct Point {
        Vector3 position;
        float born;
    };

    void LateUpdate() override;

    /// Oldest first.
    std::vector<Point> _points;
    std::shared_ptr<Mesh> _ribbon = std::make_shared<Mesh>();

    BOOST_DESCRIBE_CLASS(TrailRenderer, (Renderer), (time, width, minVertexDistance, color), (), ())
};

} // namespace Engine
