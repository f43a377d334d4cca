/*
 * Scales a root canvas to the screen, resolves the layout under it and flattens the branch into a
 * back-to-front list of graphics with the appearance each inherits. Drawing turns that list into
 * one mesh, and raycasting reads it backwards. Both rebuild the list first, so neither depends on
 * the other having run. A nested canvas keeps an empty list, as the root collects straight through
 * it.
 */
#include "engine/ui/Canvas.h"

#include "engine/app/Screen.h"
#include "engine/render/DrawList.h"

namespace Engine {
namespace {

/// Pictures are drawn finer than a coarse screen needs, so that they stay crisp between pixels and when
/// animated larger; and in steps, so that resizing the window does not redraw them in every frame.
float DensityFor(float scaleFactor) {
    // Half as fine again as the screen, up to 2, but never below the screen's own scale, then
    // rounded up to an eighth: 1.1 gives 1.65 and then 1.75, while 3 stays 3.
    const float wanted = std::max(scaleFactor, std::min(scaleFactor * 1.5f, 2.0f));
    return std::ceil(wanted * 8) / 8;
}

} // namespace

Canvas& Canvas::rootCanvas() const {
    const SceneObject* parent = object().parent();
    const Canvas* outer = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return outer ? outer->rootCanvas() : const_cast<Canvas&>(*this);
}

float Canvas::scaleFactor() const {
    const Vector2 screen = glm::max(pixelRect().size(), 1.0f);
    Vector2 reference = referenceResolution;
    if (turnsWithScreen && screen.x >= screen.y)
        std::swap(reference.x, reference.y);
    // The tighter side decides: 1080 by 2400 pixels over 540 by 960 gives the lesser of 2 and 2.5,
    // so the canvas becomes 540 by 1200 units.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Rect Canvas::pixelRect() const {
    return {{}, Screen::size()};
}

void Canvas::FitToScreen() {
    if (!isRootCanvas())
        return;
    const float scale = scaleFactor();
    RectTransform::Of(object()).SetSize(pixelRect().size() / scale);
    object().SetLocalScale(scale);
    object().SetPosition({pixelRect().center(), 0});
}

void Canvas::Refresh() {
    _items.clear();
    if (!isRootCanvas())
        return;
    FitToScreen();
    RectTransform& transform = RectTransform::Of(object());
    transform.Resolve(transform.parentRect(), false);

    _itemsOnTop.clear();
    Collect(object(), {});
    _items.insert(_items.end(), _itemsOnTop.begin(), _itemsOnTop.end());
}

// The appearance comes by value, so what modifies one branch does not leak into its siblings.
void Canvas::Collect(const SceneObject& branch, Appearance appearance) {
    if (const auto* canvas = branch.GetComponent<Canvas>(); canvas && !canvas->enabled())
        return;
    // The order of components matters: a Popup replaces the whole appearance, so modifiers before
    // it on the same object are lost, while those after it still count.
    for (Component* component : branch.components()) {
        const auto* modifier = component->As<IAppearanceModifier>();
        if (modifier && (component->enabled() || modifier->modifiesWhileDisabled()))
            modifier->Modify(appearance);
    }
    if (auto* graphic = branch.GetComponent<Graphic>(); graphic && graphic->enabled())
        (appearance.onTop ? _itemsOnTop : _items).push_back({graphic, appearance});
    for (const SceneObject* child : branch.children()) {
        if (child->activeSelf())
            Collect(*child, appearance);
    }
}

void Canvas::Draw(DrawList& list) {
    Refresh();
    _mesh.vertices.clear();
    _mesh.indices.clear();
    _mesh.batches.clear();
    const float density = DensityFor(scaleFactor());
    for (const Item& item : _items)
        item.graphic->AppendTo(_mesh, item.appearance, density);
    if (!_mesh.batches.empty())
        list.Add(_mesh);
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits) {
    Refresh();
    for (const auto& [graphic, appearance] : std::views::reverse(_items)) {
        const bool exposed =
            appearance.blocksRaycasts && (!appearance.clip || appearance.clip->Contains(screenPoint));
        if (exposed && graphic->raycastTarget && graphic->rectTransform().ContainsScreenPoint(screenPoint))
            hits.emplace_back(graphic->object());
    }
}

} // namespace Engine
