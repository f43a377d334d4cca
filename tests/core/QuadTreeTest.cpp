/*
 * Compares the quad tree with a plain scan over the same points, and checks how it sizes its root,
 * refuses coordinates and walks only part of its nodes. The point list and the tree are changed
 * together, so the scan stays a valid reference.
 */
#include "engine/base/Random.h"
#include "support/PointTree.h"
#include "utils/Collections.h"

#include <gmock/gmock.h>

using namespace VantorelTools;
using Testing::PointTree;

namespace {

Vector2 RandomPoint() {
    return Utils::XY(Random::insideUnitSphere()) * 200.0f;
}

TEST(QuadTree, AgreesWithAScanAndRefillsWithoutNewNodes) {
    Random::Seed(3);
    std::vector<Vector2> points{{0, 0}};
    Utils::Repeat(600, [&] { points.push_back(RandomPoint()); });
    PointTree tree;
    Utils::ForEach(points, [&](Vector2 point) { tree.Add(point); });
    const int nodes = tree.nodesMade;
    // Clearing drops the points but keeps the nodes, so adding the same points again must make no
    // new ones.
    tree.Clear();
    EXPECT_THAT(Utils::ToList(tree.GetCloseItems({}, 1e3)), testing::IsEmpty());
    Utils::ForEach(points, [&](Vector2 point) { tree.Add(point); });
    EXPECT_EQ(tree.nodesMade, nodes);

    for (const float r : {0.f, 5.f, 20.f, 60.f, 150.f, 500.f}) {
        tree.Remove(points.back());
        points.pop_back();
        const Vector2 pos = RandomPoint();
        // The distance is compared strictly, so a radius of 0 finds nothing. The order of the
        // results is free.
        const auto close = [&](Vector2 point) { return glm::distance(point, pos) < r; };
        EXPECT_TRUE(std::ranges::is_permutation(Utils::ToList(tree.GetCloseItems(pos, r)),
                                                Utils::Filter(points, close)))
            << r;
    }
}

TEST(QuadTree, SizesItsRootAndRefusesWhatNoSquareCanHold) {
    PointTree tree;
    tree.Add({10, -3});
    EXPECT_FLOAT_EQ(tree.root()->halfWidth, 23.7f);
    // 3e38 is finite, but a square around it would leave the range of a float.
    for (const float x : {NAN, INFINITY, 3e38f})
        EXPECT_THROW(tree.Add({x, 0}), ArgumentError);
    // The refused points left no trace behind.
    EXPECT_EQ(Utils::ToList(tree.root()->GetAllItems()).size(), 1u);
}

TEST(QuadTree, APartialWalkStaysOutOfClosedNodes) {
    PointTree tree;
    tree.Add({10, 10});
    tree.Add({-10, -10});
    int closed = 0;
    std::vector<Vector2> found;
    // The last callback decides which nodes are opened. The node left of zero goes to the first
    // callback instead, and its point is not reported.
    tree.IteratePartialOpening([&](const auto&) { ++closed; }, [&](Vector2 point) { found.push_back(point); },
                               [](const auto& node) { return node.center.x >= 0; });
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(found, testing::ElementsAre(Vector2(10, 10)));

    tree.DebugDraw(false, true, Utils::ToXZ, 1, {}, {});
    EXPECT_EQ(DebugDraw::lines().size(), 6u);
}

} // namespace
