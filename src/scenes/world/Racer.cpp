/*
 * Assembles a racer from a skinned figure, flat marks on the ground, particles and a label.
 * BuildFigure makes the part that can stand alone, with skeleton, shadow, splash and animator.
 * BuildRacers puts that figure into a template, adds the highlight and change effects, and stores
 * each part in the template's view. The template then becomes the prefab of the view for all
 * racers.
 */
#include "scenes/world/Racer.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/TransformRotator.h"
#include "game/views/PlayersInLevelView.h"
#include "scenes/world/art/Colors.h"
#include "scenes/world/art/RacerClips.h"
#include "scenes/world/art/RacerMeshes.h"

namespace Tarquen {

namespace {

/// The sorting orders of what lies flat under a racer, from the ground up.
enum GroundMark { ShadowMark = -3, SplashMark, AuraMark };

// Makes a new material on each call, so changing one mark or particle system does not affect
// another.
std::shared_ptr<Material> Overlay() {
    return std::make_shared<Material>(Material{.name = "Overlay", .lit = false, .transparent = true});
}

SceneObject& AddGroundMark(SceneObject& parent, std::string name, std::shared_ptr<const Mesh> mesh,
                           GroundMark order) {
    auto& mark = parent.CreateChild(std::move(name)).AddComponent<MeshRenderer>();
    mark.mesh = std::move(mesh);
    mark.sharedMaterial = Overlay();
    mark.sortingOrder = order;
    // The marks all lie at this one height, just clear of the ground, so the sorting order alone
    // decides which covers which.
    mark.object().SetLocalPosition({0, 0.04f, 0});
    return mark.object();
}

// Sets only what both particle systems share; the callers choose when, where and how many
// particles come out.
ParticleSystem& AddSparkles(SceneObject& racer, std::string name) {
    auto& sparkles = racer.CreateChild(std::move(name)).AddComponent<ParticleSystem>();
    sparkles.mesh = RacerArt::Sparkle();
    sparkles.sharedMaterial = Overlay();
    sparkles.angularVelocity = {-180, 180};
    sparkles.shrinks = true;
    return sparkles;
}

ParticleSystem& AddChangeBurst(SceneObject& racer) {
    ParticleSystem& burst = AddSparkles(racer, "ChangeParticles");
    burst.object().SetLocalPosition({0, 1, 0});
    burst.bursts = {{.time = 0, .minCount = 18, .maxCount = 18}};
    burst.shapeRadius = 0.4f;
    burst.startLifetime = 0.55f;
    burst.startSpeed = {5, 9};
    burst.startSize = {0.28f, 0.55f};
    burst.startColors = {WorldColors::White, WorldColors::Gold, WorldColors::Player, WorldColors::Violet};
    // The sparkles start at 5 to 9, far above this limit, so they shoot out and are then slowed
    // down within their 0.55 seconds.
    burst.limitVelocity = {.enabled = true, .limit = 0.5f, .dampen = 0.22f};
    return burst;
}

SceneObject& AddHighlightParticles(SceneObject& racer) {
    ParticleSystem& stream = AddSparkles(racer, "HighlightParticles");
    stream.looping = stream.playOnEnable = true;
    // At 7 a second, each living 1.1 seconds, about eight sparkles are in the ring at once.
    stream.rateOverTime = 7;
    stream.shape = ParticleSystem::Shape::Ring;
    stream.shapeRadius = 0.72f;
    stream.startLifetime = 1.1f;
    stream.startSpeed = {0.9f, 1.5f};
    stream.startSize = {0.22f, 0.36f};
    stream.startColors = {WorldColors::Gold, Color::Hex(0xFFAE1F)};
    return stream.object();
}

// Hangs on the figure and so moves with it; facing the camera keeps it readable although the
// figure is turned.
SceneObject& AddHighlightText(SceneObject& figure) {
    auto& label = figure.CreateChild(RacerArt::LabelName).AddComponent<SpriteRenderer>();
    label.sprite = Sprite::Load("world/you");
    label.pixelsPerUnit = 150;
    label.sortingOrder = 1;
    label.facesCamera = true;
    return label.object();
}

SceneObject& AddHighlightAura(SceneObject& racer) {
    SceneObject& aura = AddGroundMark(racer, "HighlightUnderAura", RacerArt::Aura(), AuraMark);
    auto& rotator = aura.AddComponent<TransformRotator>();
    // The aura turns itself, about the vertical axis only, and so stays flat on the ground.
    rotator.target = aura;
    rotator.rotation = {0, 60, 0};
    return aura;
}

} // namespace

// The caller must set the material on the returned renderer, since none is assigned here.
SkinnedMeshRenderer& BuildFigure(SceneObject& parent, int detail) {
    SceneObject& figure = parent.CreateChild("Figure");
    auto& body = figure.AddComponent<SkinnedMeshRenderer>();
    body.mesh = RacerArt::Body(detail);
    // A fixed box that does not follow the mesh, so a taller body or a wider pose may need it
    // enlarged.
    body.localBounds = {{-1, -1, -1.2f}, {1, 3.6f, 1.8f}};
    for (const RacerArt::Joint& joint : RacerArt::Skeleton()) {
        // A joint names its parent by index among the bones made so far, so parents must come
        // before their children in the skeleton. A joint without a parent hangs on the figure.
        // Bones are stored in skeleton order, which keeps those indices valid.
        SceneObject& bone = (joint.parent ? *body.bones[*joint.parent] : figure).CreateChild(joint.name);
        bone.SetLocalPosition(joint.position);
        body.bones.emplace_back(bone);
    }
    AddGroundMark(figure, "Shadow", RacerArt::BlobShadow(), ShadowMark);
    AddGroundMark(figure, RacerArt::SplashName, RacerArt::Splash(), SplashMark);

    auto& animator = figure.AddComponent<Animator>();
    animator.clips = RacerArt::Clips();
    animator.crossFadeSeconds = 0.18f;
    return body;
}

void BuildRacers(SceneObject& world) {
    SceneObject& racer = SceneObject::CreateTemplate("Racer");
    auto& view = racer.AddComponent<PlayerInLevelView>();
    view.meshRenderer = BuildFigure(racer);
    // The figure is built facing +z, while the track runs along +x, hence the quarter turn.
    view.meshRenderer->object().SetLocalEulerAngles({0, 90, 0});
    view.changeParticles = AddChangeBurst(racer);
    view.highlightParticles = AddHighlightParticles(racer);
    // Needs the figure, so meshRenderer has to be set first.
    view.highlightText = AddHighlightText(view.meshRenderer->object());
    view.highlightUnderAura = AddHighlightAura(racer);
    world.CreateChild("Racers").AddComponent<PlayersInLevelView>().prefabs = {view};
}

} // namespace Tarquen
