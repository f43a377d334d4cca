#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

} // namespace

void LayoutGroup::Arrange() {
    ArrangeIn(padding.Inset(rectTransform().rect()));
}

std::span<LayoutGroup::Item> LayoutGroup::CollectItems() {
    _items.clear();
    for (const SceneObject* child : object().children()) {
        auto* transform = child->GetComponent<RectTransform>();
        const auto* element = child->GetComponent<LayoutElement>();
        if (!child->activeSelf() || !transform || (element && element->ignoreLayout()))
            continue;
        const LayoutElement::Wishes wishes = Layout::WishesOf(*child);
        _items.push_back({transform, {}, {wishes.flexibleWidth, wishes.flexibleHeight}});
    }
    return _items;
}

void LayoutGroup::Place(const Item& item, Vector2 bottomLeft) const {
    item.transform->Occupy({bottomLeft, bottomLeft + item.size}, rectTransform().rect());
}

float HorizontalOrVerticalLayoutGroup::Length(std::span<const Item> items, int axis) const {
    float length = Gaps(items.size());
    for (const Item& item : items)
        length += item.size[axis];
    return length;
}

void HorizontalOrVerticalLayoutGroup::Share(std::span<Item> items, int axis, float room) const {
    if (equalLengths) {
        for (Item& item : items) {
            item.size[axis] = 0;
            item.flexibility[axis] = 1;
        }
    }
    const float spare = room - Length(items, axis);
    // A row cannot scroll, so one that is too long squeezes its children even if none is flexible.
    const bool rigid =
        std::ranges::all_of(items, [&](const Item& item) { return item.flexibility[axis] == 0; });
    const bool squeezeAll = rigid && axis == X && spare < 0;
    const auto share = [&](const Item& item) {
        return squeezeAll ? item.size[axis] : item.flexibility[axis];
    };

    float shares = 0;
    for (const Item& item : items)
        shares += share(item);
    if (shares <= 0)
        return;
    for (Item& item : items)
        item.size[axis] = std::max(item.size[axis] + spare * share(item) / shares, 0.0f);
}

float HorizontalLayoutGroup::PreferredWidth() {
    const std::span<Item> items = CollectItems();
    for (Item& item : items)
        item.size.x = Layout::PreferredWidth(item.transform->object());
    return Length(items, X) + padding.total().x;
}

float HorizontalLayoutGroup::PreferredHeight(float width) {
    float height = 0;
    for (const Item& item : Measure(width - padding.total().x))
        height = std::max(height, item.size.y);
    return height + padding.total().y;
}

std::span<LayoutGroup::Item> HorizontalLayoutGroup::Measure(float innerWidth) {
    const std::span<Item> items = CollectItems();
    for (Item& item : items)
        item.size.x = Layout::PreferredWidth(item.transform->object());
    Share(items, X, innerWidth);
    for (Item& item : items)
        item.size.y = Layout::PreferredHeight(item.transform->object(), item.size.x);
    return items;
}

void HorizontalLayoutGroup::ArrangeIn(Rect area) {
    const std::span<Item> items = Measure(area.width());
    float x = area.min.x + (area.width() - Length(items, X)) * childAlignment.x;
    for (Item& item : items) {
        if (stretchAcross || item.flexibility.y > 0)
            item.size.y = area.height();
        Place(item, {x, area.min.y + (area.height() - item.size.y) * childAlignment.y});
        x += item.size.x + spacing;
    }
}

float VerticalLayoutGroup::PreferredWidth() {
    float width = 0;
    for (const Item& item : CollectItems())
        width = std::max(width, Layout::PreferredWidth(item.transform->object()));
    return width + padding.total().x;
}

float VerticalLayoutGroup::PreferredHeight(float width) {
    return Length(Measure(width - padding.total().x), Y) + padding.total().y;
}

std::span<LayoutGroup::Item> VerticalLayoutGroup::Measure(float innerWidth) {
    const std::span<Item> items = CollectItems();
    for (Item& item : items) {
        const SceneObject& child = item.transform->object();
        const bool fills = stretchAcross || item.flexibility.x > 0;
        item.size.x = fills ? innerWidth : std::min(Layout::PreferredWidth(child), innerWidth);
        item.size.y = Layout::PreferredHeight(child, item.size.x);
    }
    return items;
}

void VerticalLayoutGroup::ArrangeIn(Rect area) {
    const std::span<Item> items = Measure(area.width());
    Share(items, Y, area.height());
    float top = area.max.y - (area.height() - Length(items, Y)) * (1 - childAlignment.y);
    for (const Item& item : items) {
        Place(item, {area.min.x + (area.width() - item.size.x) * childAlignment.x, top - item.size.y});
        top -= item.size.y + spacing;
    }
}

Vector2 GridLayoutGroup::BlockSize() {
    const std::size_t count = CollectItems().size();
    const std::size_t across = std::min(count, columnCount());
    const std::size_t down = (count + columnCount() - 1) / columnCount();
    return cellSize * Vector2(across, down) + Vector2(Gaps(across), Gaps(down));
}

void GridLayoutGroup::ArrangeIn(Rect area) {
    const Vector2 block = BlockSize();
    const Vector2 firstCell =
        area.min + (area.size() - block) * childAlignment + Vector2(0, block.y - cellSize.y);
    std::size_t index = 0;
    for (Item& item : CollectItems()) {
        const Vector2 cell(index % columnCount(), index / columnCount());
        item.size = cellSize;
        Place(item, firstCell + cell * (cellSize + spacing) * Vector2(1, -1));
        ++index;
    }
}

} // namespace Engine
