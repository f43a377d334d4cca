/*
 * Runs a one-second move and a two-second scaling on one child, then destroys the parent midway.
 */
#include "core/time/Motions.h"

#include "support/Driver.h"

using namespace VantorelTools;
using namespace Testing;

namespace {

using Motions = SceneTest;

TEST_F(Motions, LandExactlyAndOutlastTheirObject) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetPosition({10, 0, 0});
    SceneObject& child = parent.CreateChild("Child");
    const Task<> moving = Utils::MovingTo(child, {0, 4, 0}, 1, false, true);
    const Task<> scaling = Utils::ScalingTo(child, 3, 2);
    ASSERT_TRUE(StepUntil([&] { return moving.done(); }));
    EXPECT_EQ(child.position(), Vector3(10, 4, 0));
    // Half of the two seconds has passed, so the scale is halfway from 1 to 3.
    EXPECT_NEAR(child.localScale().y, 2, 0.05);
    parent.DestroyImmediate();
    // The scaling has lost its object and must still end without an error.
    Step(1.1s);
    EXPECT_TRUE(scaling.done() && !scaling.failed());
}

} // namespace
