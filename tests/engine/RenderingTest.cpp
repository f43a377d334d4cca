/*
 * Renders small scenes on the simulated platform and checks which instances reach the draw list,
 * in what order and in how many draw calls. The fixture copies the first camera pass of each
 * frame, so a test sets up objects, steps at least once and then reads the copy. Culling, curved
 * ground, scatters, projections, virtual cameras, trails and debug lines are all judged by that
 * pass or by the camera's placement.
 */
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScatterRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Allows a distance of 0.02 in total, not per axis, and prints the vector when the match fails.
MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 0.02f;
}

// Counts how often its bounds are asked for, which reveals whether culling visited it. The counter
// is mutable because bounds() is const.
class CountingRenderer : public MeshRenderer {
public:
    mutable int asked = 0;

    Bounds bounds() const override {
        ++asked;
        return MeshRenderer::bounds();
    }

    BOOST_DESCRIBE_CLASS(CountingRenderer, (MeshRenderer), (), (), ())
};

class Rendering : public SceneTest {
protected:
    Rendering() {
        camera.isMain = true;
        camera.farClip = 50;
        platform.renderer.inspect = [this](const DrawList& list) {
            // Copies the pass instead of keeping the pointer, so that it can still be examined
            // after the step.
            pass = *std::get<const CameraPass*>(list.passes()[0]);
        };
    }

    CountingRenderer& AddCube(Vector3 position, const std::shared_ptr<Material>& material) {
        auto& renderer = SceneObject::Create("cube").AddComponent<CountingRenderer>();
        renderer.mesh = cube;
        renderer.sharedMaterial = material;
        renderer.object().SetPosition(position);
        return renderer;
    }

    /// The z of each instance of the next frame, in drawing order.
    std::vector<float> DrawnDepths() {
        // The pass holds the last frame drawn, so changes to the scene show only after another
        // step.
        Step();
        std::vector<float> depths;
        // Each row of the placement ends in its translation, so row 2 holds z and row 0 holds x.
        for (const MeshInstance& instance : pass.instances)
            depths.push_back(instance.placement[2].w);
        return depths;
    }

    Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
    std::shared_ptr<const Mesh> cube = MeshBuilder().Box(Vector3(-0.5f), Vector3(0.5f)).Build();
    std::shared_ptr<Material> solid = std::make_shared<Material>();
    std::shared_ptr<Material> glass = std::make_shared<Material>(Material{.transparent = true});
    CameraPass pass;
};

TEST_F(Rendering, LikeMeshesShareADrawCallAndTransparentOnesFollowFromFarToNear) {
    for (const float z : {5, 20, 10}) {
        AddCube({0, 0, z}, glass);
        AddCube({0, 0, 7}, solid);
    }
    AddCube({0, 0, 30}, glass).sortingOrder = 1;
    // The three solid cubes share one call. The glass ones follow from far to near, except that
    // the cube at 30 comes last because its sorting order outranks its distance; they share the
    // second call.
    EXPECT_THAT(DrawnDepths(), ElementsAre(7, 7, 7, 20, 10, 5, 30));
    EXPECT_EQ(platform.renderer.drawCalls, 2u);
}

TEST_F(Rendering, WhatIsOutOfViewOnAnotherLayerOrDisabledIsNotDrawn) {
    // In turn: behind the camera, too far to the side for its depth, beyond the far clip of 50,
    // and in plain view.
    for (const Vector3& position : {Vector3(0, 0, -5), {20, 0, 6}, {0, 0, 60}, {0, 0, 8}})
        AddCube(position, solid);
    AddCube({0, 0, 9}, solid).object().layer = 3;
    AddCube({0, 0, 10}, solid).SetEnabled(false);
    camera.cullingMask = ~(1u << 3);
    EXPECT_THAT(DrawnDepths(), ElementsAre(8));
}

TEST_F(Rendering, CurvedGroundHidesWhatIsLowBeyondTheHorizon) {
    renderSettings().curvature = {.flatRadius = 0, .strength = 0.01f};
    camera.object().SetPosition({0, 4, 0});
    // The cubes at 18 and 35 stand at ground height, and the farther one sinks behind the horizon.
    // The one at 36 is farther still but 5 higher, so it shows.
    for (const Vector3& position : {Vector3(0, 0, 18), {0, 0, 35}, {0, 5, 36}})
        AddCube(position, solid);
    EXPECT_THAT(DrawnDepths(), testing::UnorderedElementsAre(18, 36));
}

TEST_F(Rendering, StaticRenderersAreNotVisitedAgainUntilTheyMove) {
    std::vector<CountingRenderer*> row;
    for (int index = 0; index < 200; ++index) {
        // Cube i stands at 30 * i + 10. From 3000 with a far clip of 50, only cubes 100 and 101,
        // at 3010 and 3040, are in view.
        row.push_back(&AddCube({0, 0, 30 * index + 10}, solid));
        row.back()->isStatic = true;
    }
    camera.object().SetPosition({0, 0, 3000});
    Step(5);
    EXPECT_THAT(DrawnDepths(), testing::UnorderedElementsAre(3010, 3040));
    // Six frames have been drawn, yet the first cube gave its bounds only once.
    EXPECT_EQ(row.front()->asked, 1);

    // Moving a static cube must bring it into view at its new place, and destroying one must take
    // it out of whatever was remembered about it.
    row[0]->object().SetPosition({0, 0, 3020});
    row[100]->object().DestroyImmediate();
    EXPECT_THAT(DrawnDepths(), testing::UnorderedElementsAre(3020, 3040));
}

TEST_F(Rendering, AScatterRepeatsWhereverTheCameraGoes) {
    auto& scatter = SceneObject::Create("posts").AddComponent<ScatterRenderer>();
    scatter.sharedMaterial = solid;
    scatter.pattern = std::make_shared<ScatterRenderer::Pattern>(
        cube, std::vector<ScatterRenderer::Copy>{{{1, 0, 10}}}, 20);
    camera.object().SetPosition({-4000, 0, 0});
    Step();
    ASSERT_EQ(pass.instances.size(), 1u);
    // -4000 is a whole multiple of the pattern's 20, so the copy at x = 1 turns up again at -3999.
    EXPECT_EQ(pass.instances[0].placement[0].w, -3999);
}

TEST_F(Rendering, ScreenPointsAgreeWithWhatIsDrawnInEveryProjection) {
    using enum Camera::Projection;
    // An off-centre viewport and a turned camera keep mistakes in offset or axis from cancelling
    // out.
    camera.viewport = {{0.5f, 0}, {1, 0.5f}};
    camera.object().SetPosition({3, 2, 1});
    camera.object().SetEulerAngles({20, 70, 0});
    for (const auto projection : {Perspective, Orthographic, ScreenPixels}) {
        camera.projection = projection;
        Step();
        const Vector3 screen(300, 120, 8);
        const Vector3 world = camera.ScreenToWorldPoint(screen);
        const Vector4 clip = pass.viewProjection * Vector4(world, 1);
        // Repeats by hand what happens to a drawn vertex: divide by w, then scale from the range
        // -1 to 1 to the viewport around its centre.
        const Vector2 drawn = pass.viewport.center() + Vector2(clip) / clip.w * pass.viewport.size() / 2.0f;
        EXPECT_THAT(Vector3(drawn, 8), IsNear(screen));
        EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear(screen));
    }
    // The loop ends on ScreenPixels, where world and screen coordinates coincide wherever the
    // camera stands.
    EXPECT_THAT(camera.ScreenToWorldPoint({300, 120, 0}), IsNear(Vector3(300, 120, 0)));
}

TEST_F(Rendering, TheBrainFollowsWithDampingAndGlidesToTheCameraEnabledLast) {
    SceneObject& target = SceneObject::Create("target");
    const auto addView = [&](Vector3 offset) -> VirtualCamera& {
        auto& view = SceneObject::Create("view").AddComponent<VirtualCamera>();
        view.follow = view.lookAt = target;
        view.followOffset = offset;
        view.damping = 0.2f;
        return view;
    };
    SceneObject::Create("brain").AddComponent<CameraBrain>().camera = camera;
    addView({0, 0, -5});
    Step();
    EXPECT_THAT(camera.object().position(), IsNear(Vector3(0, 0, -5)));

    target.SetPosition({1, 0, 0});
    // 12 steps are 0.2 s, one damping time, so the camera has covered 1 - 1/e of the way, about
    // 0.63.
    Step(12);
    EXPECT_NEAR(camera.object().position().x, 0.63f, 0.01f);

    // The new view takes over because it was enabled last. With the target at x = 1 it settles at
    // 9, and after 0.3 s the glide is still under way.
    addView({8, 0, 0});
    Step(0.3s);
    EXPECT_THAT(camera.object().position().x, testing::AllOf(testing::Gt(2), testing::Lt(8)));
    Step(1s);
    EXPECT_THAT(camera.object().position(), IsNear(Vector3(9, 0, 0)));
    EXPECT_THAT(camera.object().forward(), IsNear(-Axis::Right));
}

TEST_F(Rendering, TrailsAndDebugLinesShowAndExpire) {
    auto& trail = SceneObject::Create("trail").AddComponent<TrailRenderer>();
    trail.sharedMaterial = glass;
    DebugDraw::DrawLine({0, 0, 5}, {1, 1, 5}, {}, 0.2f);
    for (const float x : {0, 1, 2}) {
        trail.object().SetPosition({x, 0, 10});
        Step();
    }
    // One batch is the trail and the other the debug line, whose 0.2 s have not yet run out after
    // three steps.
    EXPECT_EQ(pass.batches.size(), 2u);
    Step(0.5s);
    EXPECT_THAT(pass.batches, IsEmpty());
}

} // namespace
} // namespace Testing
