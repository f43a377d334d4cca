/*
 * Builds the money counter and the burst of coins that flies when money is gained. The coins are
 * particles on a layer of their own, drawn by a separate camera over the interface. The camera's
 * mask and the particles' layer must name the same layer, or the coins vanish from that camera's
 * picture.
 */
#include "ECSGame/money/views/MoneySoakEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hud/TarquenViews.h"
#include "scenes/screens/Screens.h"
#include "ui/tweens/Tweens.h"

namespace Tarquen::Screens {

using namespace Kit::Anchor;

namespace {

constexpr int CoinCount = 20;

void BuildEffectsCamera() {
    auto& camera = SceneObject::Create("OverlayEffectsCamera").AddComponent<Camera>();
    camera.depth = Depth::Coins;
    camera.projection = Camera::Projection::ScreenPixels;
    // Without a background the camera leaves the interface, drawn before it, visible around the
    // coins.
    camera.background = Camera::Background::None;
    // A mask with the one bit of this layer, so nothing else is drawn a second time.
    camera.cullingMask = 1u << OverlayEffectsLayer;
}

ParticleSystem& BuildCoins(SceneObject& parent) {
    auto& coins = parent.CreateChild("Coins").AddComponent<ParticleSystem>();
    coins.object().layer = OverlayEffectsLayer;
    coins.useUnscaledTime = true;
    // The limit equals the burst, so all 20 coins fit. The shared constant keeps them equal: with
    // a lower limit, part of the burst would be missing.
    coins.maxParticles = CoinCount;
    coins.bursts = {{.minCount = CoinCount, .maxCount = CoinCount}};
    coins.shape = ParticleSystem::Shape::Circle;
    coins.shapeRadius = 20;
    coins.startSpeed = {350, 1400};
    coins.startSize = {44, 60};
    coins.angularVelocity = {-140, 140};
    coins.limitVelocity = {.limit = 12, .dampen = 0.2f};
    return coins;
}

} // namespace

void BuildMoneyCounter(SceneObject& parent) {
    // Of a fixed width, so that the icon stays where the coins are flying while the number grows.
    const auto counter =
        Kit::Rounded(parent, "Money", Palette::Ink, 24).Size(146, 48).Pin(TopRight, {-16, -22});
    Kit::Outline(counter, "Rim", Palette::White.WithAlpha(0.16f), 24);

    const auto view = counter.With<TarquenMoneyView>();
    // The coin is 60 wide and centred 8 from the left edge, so it reaches to 38. The margin of 42
    // keeps the number clear of it and leaves 88 for the digits.
    view->money = Kit::Heading(counter, "Amount", "", 32, Palette::Night).Inset({42, 0, 16, 0});
    const auto coin = Kit::Icon(counter, "Coin", "coin", 60).At(Left, {8, 0});
    // The tween moves the coin alone, so the plate and the number stay still. It runs in real
    // time, even while the game's time is stopped.
    const auto bump = coin.With<TweenScale>();
    bump->tgt = coin;
    bump->tgtScale = 1.25f;
    bump->duration = 0.12f;
    bump->realtime = true;
    view->moneyIcoTween = bump;
}

void BuildCoinEffect(SceneObject& canvas) {
    BuildEffectsCamera();
    // The same point of the screen as the reward plate of the win window, so the coins seem to
    // burst out of it.
    const auto effect = Kit::Group(canvas, "CoinEffect").Size(0, 0).AtPercent(50, 54).With<MoneySoakEffect>();
    // Only this inner object is hidden. The effect sits on the group above, which stays active and
    // can switch the burst on.
    effect->parent = Kit::Group(effect, "Burst").Hidden();
    // Needs `parent` from the step before, which it dereferences.
    effect->particleSystem = BuildCoins(*effect->parent);
    effect->softMat = effect->hardMat = MaterialOf(Sprite::Load("coin"));
    effect->explosionDuration = 0.8f;
    effect->countingDuration = 1.3f;
}

} // namespace Tarquen::Screens
