#pragma once

#include "ECSGame/money/MoneyData.h"
#include "ECSGame/money/views/CurrencyViews.h"
#include "core/scene/BehaviourHasInstance.h"
#include "engine/particles/ParticleSystem.h"

namespace VantorelTools {

/// The coins of a payment: they burst out, then fly one by one to the money counter, in real time. It only
/// shows; the money controller pays, to the rhythm that it takes from here.
class MoneySoakEffect : public BehaviourHasInstance<MoneySoakEffect> {
public:
    /// The visible part, active exactly while the effect plays.
    Ref<SceneObject> parent;
    /// Its first burst gives the number of coins.
    Ref<ParticleSystem> particleSystem;
    std::shared_ptr<const Mesh> softMesh;
    std::shared_ptr<Material> softMat;
    std::shared_ptr<const Mesh> hardMesh;
    std::shared_ptr<Material> hardMat;
    /// Shown for a payment with a bonus; may be unset.
    Ref<SceneObject> bonusParent;

    float explosionDuration = 2;
    /// From the first coin's launch to the last one's landing.
    float countingDuration = 2;
    float particleFlyDuration = 0.3f;

    int particlesCount() const { return _particlesCount; }
    float timeBetweenParticlesLaunch() const {
        return (countingDuration - particleFlyDuration) / static_cast<float>(_particlesCount);
    }

    bool isPlaying() const { return parent->activeInHierarchy(); }
    static const Ref<PlayerMoneyView>& GetView(CurrencyType) { return PlayerMoneyView::instance(); }

    /// Does nothing while the effect is playing.
    Task<> Soaking(MoneySoaking soaking);

    /// Ends once no advertisement is showing.
    static Task<> Ads();

private:
    void Awake() override;
    void Update() override;

    void Explode(const MoneySoaking& soaking);
    Task<> FlyParticle(Vector3 startPos, Vector3 tgtPosLocal, int i, Ref<PlayerMoneyView> moneyView);

    /// Passes over a coin that has expired, as they do under a long advertisement.
    void ChangeParticle(int ind, const std::function<void(Particle&)>& change);

    int _particlesCount = 1;
    std::vector<Particle> _particles;
    int _countFlying = 0;

    BOOST_DESCRIBE_CLASS(MoneySoakEffect, (BehaviourHasInstance<MoneySoakEffect>),
                         (parent, particleSystem, softMesh, softMat, hardMesh, hardMat, explosionDuration,
                          countingDuration, particleFlyDuration, bonusParent),
                         (), ())
};

} // namespace VantorelTools
