#pragma once

#include "core/quad_tree/QuadTreeNode.h"
#include "engine/base/Errors.h"
#include "engine/render/DebugDraw.h"
#include "utils/collections/Pool.h"
#include "utils/math/Vectors.h"
#include "utils/scene/DebugDrawUtils.h"

#include <optional>

namespace VantorelTools {

/// A spatial index of the plane that grows outwards as far as its items lie and recycles its nodes.
/// Derive from it to say where an item is (GetPos) and whether it fits into a node (Contains).
template <class TItem, class TNode = QuadTreeNode<TItem>>
class QuadTree : public QuadTreeNode<TItem>::QuadTree {
    using Node = QuadTreeNode<TItem>;

public:
    explicit QuadTree(float minHalfWidth, int nodesPoolItemsCount = 100, int startNodeCapacity = 2)
        : Node::QuadTree(minHalfWidth), _nodesPoolItemsCount(nodesPoolItemsCount),
          _startNodeCapacity(startNodeCapacity) {
        if (!(minHalfWidth > 0))
            throw RangeError("the smallest square of a quad tree must have a size");
    }

    /// Null while the tree is empty.
    const TNode* root() const { return _root.get(); }

    /// An item that no finite square can hold is an ArgumentError.
    void Add(TItem item) {
        const Vector2 pos = this->GetPos(item);
        if (!Utils::IsSane(pos))
            throw ArgumentError("an item of a quad tree needs a finite position");
        if (!_root)
            _root = CreateNode(
                {}, Checked(this->minHalfWidth * 4 + std::max(std::abs(pos.x), std::abs(pos.y)) * 1.97f));
        while (!this->Contains(*_root, item))
            CreateParent(pos);
        _root->Add(pos, std::move(item));
    }

    /// The item must still be where it was when it was added.
    void Remove(const TItem& item) {
        if (_root)
            _root->Remove(this->GetPos(item), item);
    }

    void Clear() { DestroyNode(std::move(_root)); }

    /// The items nearer than `r`, found as they are asked for.
    auto GetCloseItems(Vector2 pos, float r) const { return QuadTreeItems<Node, TItem>(root(), pos, r); }

    /// Looks inside only the nodes for which `openingCondition` holds.
    void IteratePartialOpening(auto onClosedNodeFound, auto onItemFound, auto openingCondition) const {
        Walk(root(), [&](const TNode& node) {
            const bool open = openingCondition(node);
            if (open)
                std::ranges::for_each(node.items, std::ref(onItemFound));
            else
                onClosedNodeFound(node);
            return open;
        });
    }

    /// `transform` lays the plane into the world.
    void DebugDraw(bool drawQuads, bool drawItems, const std::function<Vector3(Vector2)>& transform,
                   float vertexSize, Color quadColor, Color itemColor) const {
        Walk(root(), [&](const TNode& node) {
            Vector2 corner(node.halfWidth);
            for (int side = 0; drawQuads && side < 4; ++side, corner = Utils::Rotate90(corner)) {
                Engine::DebugDraw::DrawLine(transform(node.center + corner),
                                            transform(node.center + Utils::Rotate90(corner)), quadColor);
            }
            for (std::size_t i = 0; drawItems && i < node.items.size(); ++i)
                DebugDrawUtils::DrawCross(transform(this->GetPos(node.items[i])), vertexSize, itemColor);
            return true;
        });
    }

    Node& CreateChild(Node& node, Vector2 position) override {
        auto& slot = node.children[node.GetChildQuadPos(position)];
        slot = CreateNode(CenterTowards(node, position, node.childHalfWidth()), node.childHalfWidth());
        return *slot;
    }

    void ClearChildren(Node& node) override {
        for (auto& child : node.children)
            DestroyNode(std::unique_ptr<TNode>(static_cast<TNode*>(child.release())));
    }

protected:
    /// Makes a node for the pool.
    virtual std::unique_ptr<TNode> CreateNode() { return std::make_unique<TNode>(*this, _startNodeCapacity); }

private:
    static float Checked(float halfWidth) {
        if (!Utils::IsSane(halfWidth * halfWidth))
            throw ArgumentError("the item is too far out, or too large, for a quad tree");
        return halfWidth;
    }

    static Vector2 CenterTowards(const Node& node, Vector2 pos, float step) {
        return node.center +
               step * Vector2(Utils::Sign(pos.x > node.center.x), Utils::Sign(pos.y > node.center.y));
    }

    /// `visit` says whether to go on into the node's children.
    static void Walk(const Node* node, const auto& visit) {
        if (!node || !visit(static_cast<const TNode&>(*node)))
            return;
        for (const auto& child : node->children)
            Walk(child.get(), visit);
    }

    std::unique_ptr<TNode> CreateNode(Vector2 center, float halfWidth) {
        // A constructor could not reach the derived class's CreateNode, so the pool is filled at first need.
        if (!_nodesPool)
            _nodesPool.emplace(_nodesPoolItemsCount, [this] { return CreateNode(); });
        std::unique_ptr<TNode> node = _nodesPool->Get();
        node->Init(center, halfWidth);
        return node;
    }

    void CreateParent(Vector2 itemPos) {
        auto parent =
            CreateNode(CenterTowards(*_root, itemPos, _root->halfWidth), Checked(2 * _root->halfWidth));
        const int slot = parent->GetChildQuadPos(_root->center);
        parent->children[slot] = std::move(_root);
        _root = std::move(parent);
    }

    void DestroyNode(std::unique_ptr<TNode> node) {
        if (!node)
            return;
        node->Clear();
        _nodesPool->Return(std::move(node));
    }

    int _nodesPoolItemsCount;
    int _startNodeCapacity;
    std::optional<Pool<std::unique_ptr<TNode>>> _nodesPool;
    std::unique_ptr<TNode> _root;
};

} // namespace VantorelTools
