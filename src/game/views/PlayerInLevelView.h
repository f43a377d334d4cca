#pragma once

#include "engine/animation/Animator.h"
#include "engine/entities/Entity.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/race/RaceTypes.h"

namespace Tarquen {

/// Shows one racer: its skin, its clip, its place and, for the player's, the highlight.
class PlayerInLevelView : public Component {
public:
    Ref<SkinnedMeshRenderer> meshRenderer;
    float swimHeight = -0.2f;
    /// Of the racer shown; 0 is the player's.
    int ind = 0;
    Ref<ParticleSystem> changeParticles;
    Ref<SceneObject> highlightParticles;
    Ref<SceneObject> highlightText;
    Ref<SceneObject> highlightUnderAura;

    /// Takes on a racer and forgets the last one, since views are reused.
    void Assign(int racerInd);

    void UpdateView(Entity e);

protected:
    void Awake() override { _animator = object().GetComponentInChildren<Animator>(); }

private:
    void UpdateSkinMaterial(PlayerType type, int skinInd, bool isPlayer);
    void ZoneTypeProcessing(LevelSegmentType zone, PlayerType type);
    void RoadProcessing(PlayerType type);
    void WallProcessing(PlayerType type);
    void WaterProcessing(PlayerType type);
    void FinishProcessing();
    void PlayAnimation(std::string_view trigger);
    void ShowTypeChange(PlayerType type);
    void UpdateHighlight(bool isPlayer);

    Ref<Animator> _animator;
    /// The skin's own material, of which the body wears `_copy`.
    std::shared_ptr<Material> _currentMat;
    std::shared_ptr<Material> _copy = std::make_shared<Material>();
    std::string _prevClip;
    PlayerType _lastType = PlayerType::Runner;

    BOOST_DESCRIBE_CLASS(PlayerInLevelView, (Component),
                         (meshRenderer, swimHeight, ind, changeParticles, highlightParticles, highlightText,
                          highlightUnderAura),
                         (), ())
};

} // namespace Tarquen
