/*
 * Draws many copies of one mesh from matrices and boxes worked out once, when the pattern is
 * built. Submit tests the whole pattern, then each patch, then each copy against the view, all
 * shifted by the object's position, and queues the copies that pass. A pattern with a period goes
 * through this once for each repeat that the view's footprint reaches, up to a fixed number.
 */
#include "engine/render/ScatterRenderer.h"

#include "engine/render/MeshQueue.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>

namespace Engine {

namespace {

constexpr float PatchSide = 16;
constexpr float Endless = 1e9f;
constexpr int MostRepeatsInView = 64;

Bounds Moved(const Bounds& box, Vector3 offset) {
    return {box.min + offset, box.max + offset};
}

} // namespace

ScatterRenderer::Pattern::Pattern(std::shared_ptr<const Mesh> mesh, const std::vector<Copy>& copies,
                                  float period)
    : _mesh(std::move(mesh)), _period(period) {
    std::map<std::pair<float, float>, Patch> patches;
    for (const Copy& copy : copies) {
        const Matrix4 turned = glm::translate(Matrix4(1), copy.position) *
                               glm::mat4_cast(Math::AngleAxis(copy.degrees, Axis::Up));
        const Matrix4 matrix = glm::scale(turned, Vector3(copy.scale));
        const Bounds bounds = Transformed(_mesh->bounds, matrix);
        // The copy's position alone picks the patch, so its box may stick out of the square; the
        // patch's bounds grow to hold it.
        const Vector3 square = glm::floor(copy.position / PatchSide);
        if (patches.empty())
            _bounds = bounds;
        Patch& patch = patches.try_emplace({square.x, square.z}, Patch{bounds}).first->second;
        patch.copies.push_back({matrix, bounds, copy.tint});
        patch.bounds.Encapsulate(bounds);
        _bounds.Encapsulate(bounds);
    }
    std::ranges::move(patches | std::views::values, std::back_inserter(_patches));
}

Bounds ScatterRenderer::bounds() const {
    Bounds box = Moved(pattern ? pattern->_bounds : Bounds{}, object().position());
    if (pattern && pattern->_period > 0) {
        // Infinite ends would make the centre NaN, while these cancel out to 0. A box this wide
        // also never fits a cell of the index, so a repeating pattern stays among the loose
        // renderers.
        box.min.x = -Endless;
        box.max.x = Endless;
    }
    return box;
}

void ScatterRenderer::Submit(MeshQueue& queue) {
    if (!pattern || !sharedMaterial)
        return;
    Vector3 origin = object().position();
    const float period = pattern->_period;
    if (period <= 0)
        return SubmitAt(origin, queue);

    const Rect& seen = queue.view().footprint();
    // Goes to the first repeat whose right edge reaches the view. With period 10, bounds that end
    // at 4, the origin at 0 and a view from 27, ceil(23 / 10) = 3 gives 30; the repeat at 20 ends
    // at 24, out of view.
    origin.x += period * std::ceil((seen.min.x - pattern->_bounds.max.x - origin.x) / period);
    for (int repeat = 0; repeat < MostRepeatsInView && origin.x + pattern->_bounds.min.x <= seen.max.x;
         ++repeat) {
        SubmitAt(origin, queue);
        origin.x += period;
    }
}

void ScatterRenderer::SubmitAt(Vector3 origin, MeshQueue& queue) const {
    const ViewVolume& view = queue.view();
    if (!view.Sees(Moved(pattern->_bounds, origin)))
        return;
    for (const Pattern::Patch& patch : pattern->_patches) {
        if (!view.Sees(Moved(patch.bounds, origin)))
            continue;
        for (const Pattern::Placed& copy : patch.copies) {
            if (!view.Sees(Moved(copy.bounds, origin)))
                continue;
            Matrix4 matrix = copy.matrix;
            // The last column holds the translation, and the 0 leaves its w as it is.
            matrix[3] += Vector4(origin, 0);
            queue.Add(*pattern->_mesh, *sharedMaterial, matrix, copy.tint);
        }
    }
}

} // namespace Engine
