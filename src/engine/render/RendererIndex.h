#pragma once

#include "engine/render/MeshQueue.h"

#include <unordered_map>

namespace Engine {

class Renderer;

/// The enabled renderers. Static ones lie in a grid over the ground, so that the cost of a frame depends
/// on what is near the camera and not on the size of the world.
class RendererIndex {
public:
    static RendererIndex& current();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// Queues every renderer on the layers of the mask that the queue's camera sees.
    void Submit(MeshQueue& queue, std::uint32_t layerMask);

private:
    struct Entry {
        Renderer* renderer;
        /// Kept only in a cell.
        Bounds bounds;
    };

    /// Holds the renderers whose centres lie in one square; none reaches farther than into the next.
    struct Cell {
        std::vector<Entry> entries;
        Bounds bounds;
    };

    void FileStatics();
    static void Submit(const Cell& cell, MeshQueue& queue, std::uint32_t layerMask);
    static void Submit(Renderer& renderer, const Bounds& bounds, MeshQueue& queue);

    /// Those that move or are too big for a cell, and static ones that no camera has looked for yet.
    std::vector<Entry> _loose;
    std::unordered_map<std::uint64_t, Cell> _cells;
    bool _staticsWaiting = false;
};

} // namespace Engine
