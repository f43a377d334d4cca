/*
 * Finds the renderers that a camera sees. Each one enters through Add into a loose list, whose
 * bounds are asked for anew on every Submit. The next Submit moves static ones that are small
 * enough into square grid cells, which keep the bounds taken at that moment. Loose or filed, a
 * renderer then passes the same test before it queues its meshes. It holds its own cell key and
 * slot, and these must always match its place in the vectors.
 */
#include "engine/render/RendererIndex.h"

#include "engine/base/Static.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

constexpr float CellSide = 16;

/// Also takes what is not a number.
int CellCoordinate(float position) {
    // This fits an int, and fmin and fmax prefer a number to a NaN, so the cast is defined for any
    // position. Flooring sends -5 to square -1, not 0.
    constexpr float Limit = 1e8f;
    return static_cast<int>(std::fmax(std::fmin(std::floor(position / CellSide), Limit), -Limit));
}

std::uint64_t CellKey(int x, int z) {
    // The inner cast keeps the sign of a negative z out of the upper half: x = 1 and z = -1 give
    // 0x00000001FFFFFFFF.
    return std::uint64_t{static_cast<std::uint32_t>(x)} << 32 | static_cast<std::uint32_t>(z);
}

bool OnLayers(const Renderer& renderer, std::uint32_t mask) {
    return (mask >> (renderer.object().layer & 31) & 1) != 0;
}

} // namespace

RendererIndex& RendererIndex::current() {
    static Static<RendererIndex> index;
    return index;
}

void RendererIndex::Add(Renderer& renderer) {
    renderer._slot = _loose.size();
    _loose.push_back({&renderer});
    _staticsWaiting = true;
}

void RendererIndex::Remove(Renderer& renderer) {
    const std::optional<std::uint64_t> key = std::exchange(renderer._cell, std::nullopt);
    std::vector<Entry>& entries = key ? _cells.at(*key).entries : _loose;
    // The last entry takes over the freed slot, so no search is needed. A renderer that is itself
    // the last only rewrites its own slot.
    entries.back().renderer->_slot = renderer._slot;
    entries[renderer._slot] = entries.back();
    entries.pop_back();
    if (key && entries.empty())
        _cells.erase(*key);
}

void RendererIndex::Submit(MeshQueue& queue, std::uint32_t layerMask) {
    if (std::exchange(_staticsWaiting, false))
        FileStatics();
    for (const Entry& entry : _loose) {
        if (OnLayers(*entry.renderer, layerMask))
            Submit(*entry.renderer, entry.renderer->bounds(), queue);
    }

    const Rect& area = queue.view().footprint();
    // A filed box is at most two sides wide, so it reaches at most one side past its centre.
    // Widening the area by that much takes in each cell whose contents could touch it.
    const Vector2Int first(CellCoordinate(area.min.x - CellSide), CellCoordinate(area.min.y - CellSide));
    const Vector2Int last(CellCoordinate(area.max.x + CellSide), CellCoordinate(area.max.y + CellSide));
    const Vector2 span = last - first + 1;
    // In a wide view it is cheaper to walk the filled cells than to look up every square. The
    // product is taken in floats, as it can exceed an int.
    if (span.x * span.y > static_cast<float>(_cells.size())) {
        for (const auto& [key, cell] : _cells)
            Submit(cell, queue, layerMask);
        return;
    }
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.y; z <= last.y; ++z) {
            if (const auto cell = _cells.find(CellKey(x, z)); cell != _cells.end())
                Submit(cell->second, queue, layerMask);
        }
    }
}

void RendererIndex::FileStatics() {
    // Backwards, because removing an entry moves the last one into its place.
    for (std::size_t slot = _loose.size(); slot-- > 0;) {
        Renderer& renderer = *_loose[slot].renderer;
        if (!renderer.isStatic)
            continue;
        const Bounds bounds = renderer.bounds();
        if (std::max(bounds.size().x, bounds.size().z) > 2 * CellSide)
            continue;
        // Must come before the cell is set: while `_cell` is empty, Remove takes the renderer out
        // of the loose list.
        Remove(renderer);
        renderer._cell = CellKey(CellCoordinate(bounds.center().x), CellCoordinate(bounds.center().z));
        Cell& cell = _cells.try_emplace(*renderer._cell, Cell{.bounds = bounds}).first->second;
        renderer._slot = cell.entries.size();
        cell.entries.push_back({&renderer, bounds});
        cell.bounds.Encapsulate(bounds);
    }
}

void RendererIndex::Submit(const Cell& cell, MeshQueue& queue, std::uint32_t layerMask) {
    if (!queue.view().Sees(cell.bounds))
        return;
    for (const Entry& entry : cell.entries) {
        if (OnLayers(*entry.renderer, layerMask))
            Submit(*entry.renderer, entry.bounds, queue);
    }
}

void RendererIndex::Submit(Renderer& renderer, const Bounds& bounds, MeshQueue& queue) {
    // An animation hides a thing by scaling it to nothing.
    if (bounds.min == bounds.max || !queue.view().Sees(bounds))
        return;
    // Must precede the renderer's own Submit, since it holds for the meshes added after it.
    queue.SetSorting(renderer.sortingOrder, bounds.center());
    renderer.Submit(queue);
}

} // namespace Engine
