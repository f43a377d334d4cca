/*
 * Plays short hand-made clips and particle systems for a set time and compares positions and
 * counts with values worked out by hand. Slide builds clips that move one named object, so its x
 * tells which clip is playing and how far it has got. The expected numbers rest on 60 steps to the
 * second.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/particles/ParticleSystem.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using Animation = SceneTest;
using Particles = SceneTest;

/// Moves the object "limb" along x in one second.
ClipPtr Slide(std::string name, float from, float to, bool looped) {
    const AnimationTrack track{
        "limb", AnimationTrack::Channel::Position, {{0, {from, 0, 0}}, {1, {to, 0, 0}}}};
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), 1, looped, {track}});
}

TEST_F(Animation, ATriggerFadesIntoItsClipAndEnablingStartsOver) {
    SceneObject& model = SceneObject::CreateTemplate("model");
    // The limb sits two levels below the model, so the track has to find it by name beneath the
    // joint.
    model.CreateChild("joint").CreateChild("limb");
    auto& original = model.AddComponent<Animator>();
    original.clips = {Slide("rest", 0, 1, true), Slide("reach", 10, 10, true)};
    original.crossFadeSeconds = 0.2f;
    Animator& animator = Instantiate(original);
    const SceneObject& limb = *animator.object().children()[0]->children()[0];

    // 75 steps are 1.25 s; the looped one-second clip has wrapped once and stands at 0.25.
    Step(75);
    EXPECT_NEAR(limb.localPosition().x, 0.25f, 0.01f);
    animator.SetTrigger("reach");
    // Six steps are 0.1 s, half of the 0.2 s fade, so x is midway between 0.25 and 10: 5.125.
    Step(6);
    EXPECT_NEAR(limb.localPosition().x, 5.125f, 0.05f);
    animator.SetTrigger("unknown");
    // 13 steps in all pass the end of the fade; the unknown trigger has not disturbed it.
    Step(7);
    EXPECT_EQ(limb.localPosition().x, 10);

    animator.object().SetActive(false);
    animator.object().SetActive(true);
    EXPECT_EQ(animator.currentState(), "rest");
    animator.Play("rest", 0.5f);
    // Advancing by zero applies the pose that Play chose without letting time move on from it.
    animator.Advance(0);
    EXPECT_EQ(limb.localPosition().x, 0.5f);
}

TEST_F(Animation, AClipThatDoesNotLoopEndsOnItsLastKey) {
    auto& player = SceneObject::Create("model").AddComponent<ClipPlayer>();
    const SceneObject& limb = player.object().CreateChild("limb");
    player.Play(Slide("once", 2, 4, false));
    Step(0.5s);
    EXPECT_TRUE(player.isPlaying());
    Step(0.6s);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(limb.localPosition().x, 4);
}

TEST_F(Particles, ABurstIsBrakedCanBeRewrittenAndDies) {
    auto& system = SceneObject::Create("coins").AddComponent<ParticleSystem>();
    // The burst asks for 20 particles, but maxParticles lets only 12 live.
    system.bursts = {{0, 20, 20}};
    system.maxParticles = 12;
    system.startLifetime = 2;
    system.startSpeed = {100, 100};
    system.limitVelocity = {.enabled = true, .limit = 0, .dampen = 0.5f};
    system.Play();
    Step(1s);

    std::vector<Particle> particles(12);
    ASSERT_EQ(system.GetParticles(particles), 12);
    EXPECT_THAT(glm::length(particles[3].position), testing::AllOf(testing::Gt(3), testing::Lt(6)));
    particles[3].position = {50, 0, 0};
    system.SetParticles(particles);
    // The brake has used up nearly all speed by now, so a rewritten particle stays where it was
    // put. The next 0.6 s bring the age to 2.1 s, past the lifetime of 2.
    Step(0.5s);
    EXPECT_NEAR(system.particles()[3].position.x, 50, 0.01f);
    Step(0.6s);
    EXPECT_TRUE(system.particles().empty());
    EXPECT_FALSE(system.isPlaying());
}

TEST_F(Particles, ASteadyStreamKeepsItsRateAcrossCycles) {
    auto& system = SceneObject::Create("sparks").AddComponent<ParticleSystem>();
    system.looping = true;
    system.rateOverTime = 10;
    system.startLifetime = 100;
    system.Play();
    // Ten per second over 3.05 s gives 30.5, hence 30 whole particles; the extra 0.05 s keeps the
    // count off the edge of an emission. The long lifetime makes sure none has died.
    Step(3.05s);
    EXPECT_EQ(system.particles().size(), 30u);
}

} // namespace
} // namespace Testing
