/*
 * Plays the coins of one payment as coroutines. Update looks for a payment in its explosion phase
 * and starts Soaking, which shows the burst, waits it out, then launches a FlyParticle for each
 * coin without waiting for it to land. The flights share the particle buffer and a count of coins
 * in the air, and the parent is hidden once that count is back at 0.
 */
#include "ECSGame/money/views/MoneySoakEffect.h"

#include "ECSGame/time/DurableProcess.h"
#include "ads/AdsManager.h"
#include "core/time/AsyncUtils.h"
#include "engine/entities/World.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {
namespace {

/// How long coins outlive the effect's planned end, in case it runs late.
constexpr float SpareSeconds = 2;

} // namespace

void MoneySoakEffect::Awake() {
    BehaviourHasInstance::Awake();
    particleSystem->Stop();
    parent->SetActive(false);
    _particles.resize(std::max(particleSystem->maxParticles, 0));
    particleSystem->duration = particleSystem->startLifetime =
        explosionDuration + countingDuration + SpareSeconds;

    const auto& bursts = particleSystem->bursts;
    if (bursts.empty() || bursts.front().maxCount < 1)
        throw RangeError("the first burst of {0} must have at least one coin", object().name());
    // At least 1, since timeBetweenParticlesLaunch divides by it.
    _particlesCount = bursts.front().maxCount;
}

void MoneySoakEffect::Update() {
    World::current().ForEach<MoneySoaking, DurableProcess>(
        [this](Entity, const MoneySoaking& soaking, const DurableProcess& timer) {
            const bool bursting = soaking.state == MoneySoaking::State::Explosion && timer.elapsed >= 0;
            if (bursting && !parent->activeSelf())
                Soaking(soaking);
        });
}

Task<> MoneySoakEffect::Ads() {
    if (const Ref<AdsManager> ads = AdsManager::instance())
        co_await ads->WhileAdsShowing();
}

Task<> MoneySoakEffect::Soaking(MoneySoaking soaking) {
    if (isPlaying())
        co_return;
    const Ref<PlayerMoneyView> view = GetView(soaking.currency);
    Explode(soaking);
    co_await RealSeconds(explosionDuration);
    co_await Ads();
    // The object may have been destroyed during either wait, and the steps below use its members.
    if (!alive())
        co_return;

    particleSystem->limitVelocity.enabled = false;
    const Vector3 target =
        particleSystem->object().InverseTransformPoint(view->moneyIcoTween->object().position());
    // With 10 coins and the default times, launches are (2 - 0.3) / 10 = 0.17 s apart, longer when
    // an advertisement shows.
    for (int i = 0; i < _particlesCount && alive(); ++i) {
        const auto coins = particleSystem->particles();
        // A coin that has already expired gets the target as its start; its flight moves nothing
        // but still bumps the counter.
        FlyParticle(i < std::ssize(coins) ? coins[i].position : target, target, i, view);
        co_await RealSeconds(timeBetweenParticlesLaunch());
        co_await Ads();
    }
    // Hiding the parent makes isPlaying false, so doing it early would let another payment start
    // and reuse indices that coins in flight still hold.
    while (_countFlying > 0)
        co_await EndOfFrame();
    Utils::SetActiveSafe(parent, false);
}

void MoneySoakEffect::Explode(const MoneySoaking& soaking) {
    parent->SetActive(true);
    Utils::SetActiveSafe(bonusParent, soaking.bonus);
    const bool hard = soaking.currency == CurrencyType::Hard;
    particleSystem->limitVelocity.enabled = true;
    particleSystem->mesh = hard ? hardMesh : softMesh;
    particleSystem->sharedMaterial = hard ? hardMat : softMat;
    particleSystem->Play();
}

Task<> MoneySoakEffect::FlyParticle(Vector3 startPos, Vector3 tgtPosLocal, int i,
                                    Ref<PlayerMoneyView> moneyView) {
    ++_countFlying;
    // Squaring makes the coin speed up: halfway through the time it has covered a quarter of the
    // way.
    const std::function<void(float)> fly = [=, this](float progress) {
        ChangeParticle(i, [&](Particle& coin) {
            coin.position = Math::Lerp(startPos, tgtPosLocal, progress * progress);
        });
    };
    co_await AsyncUtils::SecondsWithProgress(particleFlyDuration, fly, true);
    --_countFlying;
    ChangeParticle(i, [](Particle& coin) { coin.startSize = 0; });
    if (moneyView)
        moneyView->Bump();
}

void MoneySoakEffect::ChangeParticle(int ind, const std::function<void(Particle&)>& change) {
    const int count = particleSystem ? particleSystem->GetParticles(_particles) : 0;
    if (ind >= count)
        return;
    change(_particles[ind]);
    particleSystem->SetParticles(std::span(_particles).first(count));
}

} // namespace VantorelTools
