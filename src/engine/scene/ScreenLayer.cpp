/*
 * Enabled layers list themselves in one shared vector, and each frame DrawAll has them fill a
 * shared draw list by ascending depth, lets the immediate GUI add to it after them and presents
 * the result.
 */
#include "engine/scene/ScreenLayer.h"

#include "engine/base/Guarded.h"
#include "engine/base/Static.h"
#include "engine/ports/ImmediateGui.h"
#include "engine/ports/Renderer.h"

#include <algorithm>

namespace Engine {

namespace {
Static<std::vector<ScreenLayer*>> layers;
Static<DrawList> drawList;
} // namespace

void ScreenLayer::OnEnable() {
    layers->push_back(this);
}

void ScreenLayer::OnDisable() {
    std::erase(*layers, this);
}

std::span<ScreenLayer* const> ScreenLayer::inDrawOrder() {
    // Checked at every call because depth is a public field that changes without notice. The sort
    // is stable, so layers of equal depth keep their present order.
    if (!std::ranges::is_sorted(*layers, {}, &ScreenLayer::depth))
        std::ranges::stable_sort(*layers, {}, &ScreenLayer::depth);
    return *layers;
}

void ScreenLayer::DrawAll() {
    drawList->Clear();
    // By index, as drawing notifies components that may switch layers on or off.
    for (std::size_t i = 0; i < inDrawOrder().size(); ++i)
        Guarded([&] { (*layers)[i]->Draw(drawList); });
    if (ports().immediateGui)
        ports().immediateGui->EndFrame(drawList);
    ports().renderer->Present(drawList);
}

} // namespace Engine
