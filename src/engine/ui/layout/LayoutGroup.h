#pragma once

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

/// Places and sizes the active children of its object, again whenever they or its own size change. After
/// changing a field of a group that is on screen, call MarkLayoutDirty.
class LayoutGroup : public UiComponent, public ILayoutContent {
public:
    Margins padding;
    float spacing = 0;
    /// Where the children go when they leave room, as fractions from the bottom-left corner.
    Vector2 childAlignment{0, 1};

    void Arrange();

protected:
    struct Item {
        RectTransform* transform;
        Vector2 size;
        Vector2 flexibility;
    };

    /// The children that take part, not yet sized. The list is reused by the next call.
    std::span<Item> CollectItems();

    /// The gaps between that many items.
    float Gaps(std::size_t count) const { return count > 1 ? spacing * static_cast<float>(count - 1) : 0; }

    void Place(const Item& item, Vector2 bottomLeft) const;

private:
    virtual void ArrangeIn(Rect area) = 0;

    void OnEnable() override { rectTransform().MarkLayoutDirty(); }

    std::vector<Item> _items;

    BOOST_DESCRIBE_CLASS(LayoutGroup, (UiComponent), (padding, spacing, childAlignment), (), ())
};

/// A row or a column. Room left over along it goes to the flexible children, by their shares.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    /// Children fill the group's breadth instead of keeping their own.
    bool stretchAcross = true;
    /// Children share the group's length equally, whatever they ask for.
    bool equalLengths = false;

protected:
    /// Turns the lengths that the items ask for along `axis` into those they get in `room`.
    void Share(std::span<Item> items, int axis, float room) const;
    float Length(std::span<const Item> items, int axis) const;

    BOOST_DESCRIBE_CLASS(HorizontalOrVerticalLayoutGroup, (LayoutGroup), (stretchAcross, equalLengths), (),
                         ())
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

private:
    void ArrangeIn(Rect area) override;
    std::span<Item> Measure(float innerWidth);

    BOOST_DESCRIBE_CLASS(HorizontalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    float PreferredWidth() override;
    float PreferredHeight(float width) override;

private:
    void ArrangeIn(Rect area) override;
    std::span<Item> Measure(float innerWidth);

    BOOST_DESCRIBE_CLASS(VerticalLayoutGroup, (HorizontalOrVerticalLayoutGroup), (), (), ())
};

/// Equal cells in reading order.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vector2 cellSize{100};
    int columns = 3;

    float PreferredWidth() override { return BlockSize().x + padding.total().x; }
    float PreferredHeight(float) override { return BlockSize().y + padding.total().y; }

private:
    void ArrangeIn(Rect area) override;
    std::size_t columnCount() const { return std::max(columns, 1); }
    Vector2 BlockSize();

    BOOST_DESCRIBE_CLASS(GridLayoutGroup, (LayoutGroup), (cellSize, columns), (), ())
};

} // namespace Engine
