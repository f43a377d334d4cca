#pragma once

#include "core/quad_tree/QuadTreeItems.h"
#include "engine/base/Math.h"
#include "utils/Framework.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace VantorelTools {

/// One square of a quad tree. It holds the items that fit none of its children.
template <class TItem>
class QuadTreeNode {
public:
    /// What a node needs of the tree that owns it.
    class QuadTree {
    public:
        explicit QuadTree(float minHalfWidth) : minHalfWidth(minHalfWidth) {}
        QuadTree(const QuadTree&) = delete;
        virtual ~QuadTree() = default;

        const float minHalfWidth;

        virtual QuadTreeNode& CreateChild(QuadTreeNode& node, Vector2 position) = 0;
        virtual Vector2 GetPos(const TItem& item) const = 0;
        /// Whether the whole of the item fits into the node.
        virtual bool Contains(const QuadTreeNode& node, const TItem& item) const = 0;
        virtual void ClearChildren(QuadTreeNode& node) = 0;
    };

    QuadTreeNode(QuadTree& quadTree, int startCapacity) : quadTree(quadTree) { items.reserve(startCapacity); }
    virtual ~QuadTreeNode() = default;

    std::vector<TItem> items;
    std::array<std::unique_ptr<QuadTreeNode>, 4> children;
    Vector2 center;
    float halfWidth = 0;
    QuadTree& quadTree;

    // The children by side: a capital letter lies above the centre on that axis.
    auto& XY() { return children[0]; }
    auto& Xy() { return children[1]; }
    auto& xY() { return children[2]; }
    auto& xy() { return children[3]; }

    float childHalfWidth() const { return halfWidth * 0.5f; }
    /// A little more than half the diagonal.
    float boundingRadius() const { return halfWidth * 1.415f; }
    bool isMinimum() const { return childHalfWidth() < quadTree.minHalfWidth; }
    bool hasChildren() const {
        return std::ranges::any_of(children, [](const auto& child) { return !!child; });
    }

    virtual void Init(Vector2 newCenter, float newHalfWidth) {
        center = newCenter;
        halfWidth = newHalfWidth;
    }

    bool Contains(Vector2 pos) const {
        return std::abs(pos.x - center.x) <= halfWidth && std::abs(pos.y - center.y) <= halfWidth;
    }

    int GetChildQuadPos(Vector2 pos) const { return (pos.x > center.x ? 0 : 2) + (pos.y > center.y ? 0 : 1); }
    QuadTreeNode* GetChild(Vector2 pos) const { return children[GetChildQuadPos(pos)].get(); }

    void Add(Vector2 itemPos, TItem item) {
        if (!isMinimum()) {
            QuadTreeNode& child =
                GetChild(itemPos) ? *GetChild(itemPos) : quadTree.CreateChild(*this, itemPos);
            if (quadTree.Contains(child, item))
                return child.Add(itemPos, std::move(item));
        }
        items.push_back(std::move(item));
    }

    void Remove(Vector2 itemPos, const TItem& item) {
        if (const auto found = std::ranges::find(items, item); found != items.end())
            items.erase(found);
        else if (QuadTreeNode* child = GetChild(itemPos))
            child->Remove(itemPos, item);
    }

    void Clear() {
        items.clear();
        quadTree.ClearChildren(*this);
    }

    auto GetAllItems() const { return QuadTreeItems<QuadTreeNode, TItem>(this); }
    auto GetCloseItems(Vector2 pos, float r) const {
        return QuadTreeItems<QuadTreeNode, TItem>(this, pos, r);
    }
};

} // namespace VantorelTools
