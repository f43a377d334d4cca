#pragma once

#include <span>
#include <variant>
#include <vector>

namespace Engine {

struct CameraPass;
struct UiMesh;

/// What one frame shows, back to front. It only borrows its passes, which their cameras and canvases keep
/// and reuse, so it is good until the scene changes again.
class DrawList {
public:
    using Pass = std::variant<const CameraPass*, const UiMesh*>;

    void Clear() { _passes.clear(); }
    void Add(const CameraPass& pass) { _passes.emplace_back(&pass); }
    void Add(const UiMesh& mesh) { _passes.emplace_back(&mesh); }

    std::span<const Pass> passes() const { return _passes; }
    std::size_t drawCalls() const;

private:
    std::vector<Pass> _passes;
};

} // namespace Engine
