#pragma once

#include "core/quad_tree/QuadTree.h"

namespace Testing {

/// A quad tree of bare points that counts the nodes it has had to make.
class PointTree : public VantorelTools::QuadTree<Engine::Vector2> {
public:
    using Point = Engine::Vector2;
    using Node = VantorelTools::QuadTreeNode<Point>;

    explicit PointTree(float minHalfWidth = 1) : QuadTree(minHalfWidth) {}

    int nodesMade = 0;

    Point GetPos(const Point& item) const override { return item; }
    bool Contains(const Node& node, const Point& item) const override { return node.Contains(item); }

private:
    std::unique_ptr<Node> CreateNode() override {
        ++nodesMade;
        return std::make_unique<Node>(*this, 2);
    }
};

} // namespace Testing
