/*
 * Steps animations through simulated time and compares scale, colour, angle, sprite and position
 * with the values due at that moment. The fixture supplies one white panel that most tests
 * animate, and its short frames let a test stop close to a chosen time. Several tests also hold
 * the task returned by a play call, to see when the animation counts as finished.
 */
#include "ui/tweens/Tweens.h"

#include "engine/app/Time.h"
#include "support/InterfaceTest.h"
#include "ui/effects/AnimatedEffect.h"
#include "ui/effects/FadeText.h"
#include "ui/effects/VFXPool.h"

namespace Testing {
namespace {

class Tweens : public InterfaceTest {
protected:
    Tweens() { frameTime = 10ms; }

    const Kit::Node<Image> target = Kit::Panel(canvas, "Target", Palette::White);
    float scale() const { return target.object().localScale().x; }
};

// One cycle lasts a second, with its peak at 500ms. Play(2) arrives at 750ms and does not restart
// it: at 1950ms the second cycle is still running, at 2050ms both are over and the first task
// completes with them.
TEST_F(Tweens, ScaleGoesThereAndBackAndPlayingAgainOnlyChangesTheCount) {
    const auto tween = target.With<TweenScale>();
    tween->tgt = target;
    tween->tgtScale = 2;
    const Task<> playing = tween->PlayingOnce();
    for (const float expected : {1.5f, 2.0f, 1.5f}) {
        Step(250ms);
        EXPECT_NEAR(scale(), expected, 0.001f);
    }
    tween->Play(2);
    Step(1200ms);
    EXPECT_FALSE(playing.done());
    Step(100ms);
    EXPECT_TRUE(playing.done());
    EXPECT_EQ(scale(), 1);
}

TEST_F(Tweens, ColourRunsInRealTimeWhenAskedAndIsRestoredOnStopping) {
    auto& tween = Add<TweenColor>(target, [&](auto& it) {
        it.tgt = target;
        it.tgtColor = {0, 0, 0, 0};
        it.realtime = it.startsEnabled = true;
    });
    // With game time stopped, only an animation in real time can reach the half-faded colour.
    Time::SetTimeScale(0);
    Step(250ms);
    EXPECT_NEAR(target->color.a, 0.5f, 0.001f);
    tween.SetEnabled(false);
    EXPECT_EQ(target->color, Palette::White);
}

TEST_F(Tweens, RotationEasesBetweenItsAnglesWhileTheSteadyOneJustTurns) {
    const auto swing = target.With<TweenRotation>();
    swing->tgt = target;
    swing->angleEnd = {0, 0, 100};
    swing->PlayLooped();
    const auto turn = Kit::Group(canvas, "Wheel").With<TransformRotation>();
    turn->tgt = turn;
    turn->angleSpeed = {0, 0, 200};
    turn->PlayLooped();
    Step(100ms);
    // A fifth of the way through the swing, smooth easing gives 3 * 0.04 - 2 * 0.008 = 0.104 of
    // the 100 degrees. The wheel turns evenly: 200 degrees a second for 0.1 seconds is 20.
    EXPECT_NEAR(target.object().localEulerAngles().z, 10.4f, 0.01f);
    EXPECT_NEAR(turn.object().localEulerAngles().z, 20, 0.01f);
}

TEST_F(Tweens, SingleShakeRocksThenPulsesAndStopsShortOfTheCycle) {
    const auto shake = target.With<TweenShake>();
    shake->PlayOnce();
    // A single frame of 45ms lands exactly on the moment to be checked, which frames of 10ms would
    // miss. The later steps bring the total to 545ms and then 915ms, by when the shake has
    // switched itself off.
    StepOnce(45ms);
    EXPECT_NEAR(scale(), 1.2f, 0.001f);
    EXPECT_NEAR(target.object().localEulerAngles().z, 5 * std::cos(5.0f), 0.01f);
    Step(500ms);
    EXPECT_NEAR(scale(), 1.05f, 0.001f);
    Step(370ms);
    EXPECT_FALSE(shake->enabled());
    EXPECT_EQ(scale(), 1);
}

TEST_F(Tweens, SpriteEffectShowsItsFramesThenGoesUnlessLooped) {
    const auto effect = target.With<AnimatedEffect>();
    effect->pic = target;
    // Without sprites there is no frame to show, and the error surfaces when the result is asked
    // for.
    EXPECT_THROW(effect->Play(30).result(), RangeError);

    effect->sprites = {Sprite::Load("coin"), Sprite::Load("star")};
    const Task<> once = effect->PlayInstance({}, &canvas);
    const Ref<Image> copy = canvas.children().back()->GetComponent<Image>();
    EXPECT_EQ(copy->sprite()->name, "coin");
    // Set after the copy was made, so the copy still plays once while the original repeats. At 30
    // frames a second the second sprite is up at 50ms; by 90ms the copy has gone and the original
    // is back at its first.
    effect->looped = true;
    const Task<> looped = effect->Play(30);
    Step(50ms);
    EXPECT_EQ(copy->sprite()->name, "star");
    Step(40ms);
    EXPECT_TRUE(once.done() && !copy);
    EXPECT_EQ(target->sprite()->name, "coin");

    // A looped effect has no end of its own, so destroying its object must complete the task.
    target.object().DestroyImmediate();
    Step();
    EXPECT_TRUE(looped.done());
}

TEST_F(Tweens, FloatingTextMovesFadesAndGoes) {
    const auto label = Kit::Label(canvas, "Floating", "").Size(50, 20);
    const auto fade = label.With<FadeText>();
    fade->label = label;
    fade->PlayInstance("+5", {100, 100, 0}, &canvas);
    Step(500ms);
    EXPECT_EQ(TextOf("Floating"), "+5");
    EXPECT_NEAR(CenterOf("Floating").y, 115, 0.01f);
    EXPECT_NEAR(Shown("Floating").RequireComponent<Text>().color.a, 0.5f, 0.001f);
    Step(550ms);
    EXPECT_FALSE(IsShown("Floating"));
}

TEST_F(Tweens, EffectPoolGrowsOnlyWhenAllItsViewsAreBusy) {
    auto& pool = Add<VFXPool>(SceneObject::Create("Pool"), [](auto& it) {
        it.prefab = SceneObject::CreateTemplate("Puff").AddComponent<VFXView>();
        it.prefab->duration = 0.2f;
        it.initialCount = 1;
    });
    // The first round needs a second view besides the initial one. Both are free again after their
    // 0.2 seconds, so the second round reuses them and the pool ends with two.
    for (int round = 0; round < 2; ++round) {
        pool.Show({});
        pool.Show({});
        Step(150ms);
        EXPECT_TRUE(IsShown("Puff"));
        Step(100ms);
        EXPECT_FALSE(IsShown("Puff"));
    }
    EXPECT_EQ(pool.object().children().size(), 2u);
}

} // namespace
} // namespace Testing
