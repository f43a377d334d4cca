/*
 * Sums the batches of a frame's passes; one generic visitor serves cameras and UI meshes, as both
 * have `batches`.
 */
#include "engine/render/DrawList.h"

#include "engine/render/CameraPass.h"
#include "engine/render/UiMesh.h"

namespace Engine {

std::size_t DrawList::drawCalls() const {
    std::size_t count = 0;
    for (const Pass& pass : _passes)
        count += std::visit([](const auto* drawn) { return drawn->batches.size(); }, pass);
    return count;
}

} // namespace Engine
