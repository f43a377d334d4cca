#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws many copies of one mesh without an object for each: trees, tiles of ground. The copies move with
/// the object, but do not turn or scale with it.
class ScatterRenderer : public Renderer {
public:
    struct Copy {
        Vector3 position;
        /// About the y axis.
        float degrees = 0;
        float scale = 1;
        Color tint;
    };

    /// One arrangement of copies, which renderers can share.
    class Pattern {
    public:
        /// With a `period` above 0 the arrangement repeats along x without end.
        Pattern(std::shared_ptr<const Mesh> mesh, const std::vector<Copy>& copies, float period = 0);

    private:
        friend class ScatterRenderer;

        struct Placed {
            Matrix4 matrix;
            Bounds bounds;
            Color tint;
        };

        /// Neighbours, which one test can rule out together.
        struct Patch {
            Bounds bounds;
            std::vector<Placed> copies;
        };

        std::shared_ptr<const Mesh> _mesh;
        std::vector<Patch> _patches;
        Bounds _bounds;
        float _period;
    };

    std::shared_ptr<const Pattern> pattern;

    Bounds bounds() const override;

protected:
    void Submit(MeshQueue& queue) override;

private:
    void SubmitAt(Vector3 origin, MeshQueue& queue) const;

    BOOST_DESCRIBE_CLASS(ScatterRenderer, (Renderer), (pattern), (), ())
};

} // namespace Engine
