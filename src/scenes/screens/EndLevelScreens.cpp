/*
 * Builds the windows shown when a level is won or lost and hands their parts to the window
 * components. The helpers build one piece each on the window's stage and return the view or object
 * that the window has to refer to. Labels made with an empty text get their wording later. In both
 * windows the buttons hang under one parent, so they can be shown and hidden together.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/services/TarquenWatchAdButtonView.h"
#include "game/windows/TarquenWinLevelWindow.h"
#include "game/windows/TarquenWindows.h"
#include "scenes/screens/Screens.h"
#include "ui/tweens/Tweens.h"

namespace Tarquen::Screens {

using namespace Kit::Anchor;

namespace {

/// Sparks that fly whenever `parent` appears.
void BuildSparks(SceneObject& parent) {
    auto& sparks = parent.CreateChild("Sparks").AddComponent<ParticleSystem>();
    // The camera made in BuildEffectsCamera draws this layer and no other, after the interface. On
    // another layer the sparks would miss that camera.
    sparks.object().layer = OverlayEffectsLayer;
    sparks.sharedMaterial = MaterialOf(Sprite::Load("sparkle"));
    sparks.playOnEnable = sparks.shrinks = true;
    // Equal bounds make every burst exactly 16 sparks.
    sparks.bursts = {{.minCount = 16, .maxCount = 16}};
    sparks.shape = ParticleSystem::Shape::Circle;
    sparks.startLifetime = 0.7f;
    sparks.startSpeed = {350, 800};
    sparks.startSize = {18, 38};
    sparks.angularVelocity = {-200, 200};
    sparks.startColors = {Palette::White, Palette::Gold.light};
    // The sparks start at 350 to 800 and are braked towards 30, so they burst out fast and then
    // nearly hang in the air.
    sparks.limitVelocity = {.enabled = true, .limit = 30, .dampen = 0.16f};
}

// The socket is visible from the start, while the lit star on top of it is hidden and goes to the
// view as `starParent`. The landing movement and the sparks both hang on the lit star, so
// activating that one object sets off everything.
void BuildStar(SceneObject& stars, float size, Vector2 offset, float tilt) {
    const auto star = Kit::Group(stars, "Star").Size(size, size).At(Center, offset).With<StarView>();
    star.object().SetLocalEulerAngles({0, 0, tilt});
    const auto socket = Kit::Picture(star, "Socket", "star-plain", Palette::Night);
    socket->bottomColor = Palette::Card.deep;
    socket->edgeColor = Palette::Slate.base;
    socket->SetShadow(3);

    const auto lit = Kit::Picture(star, "Lit", "star").Hidden();
    // Starting above full size turns the pop into a landing: the scale goes from 2.2 through 1.3
    // down to 0.76 and then to 1.
    Kit::PopsIn(lit, 2.2f);
    BuildSparks(lit);
    star->starParent = lit;
}

SceneObject& BuildStars(SceneObject& stage) {
    // A group without size is a mere point, here 34 percent below the stage's top, from which the
    // offsets of the stars are measured.
    const auto stars = Kit::Group(stage, "Stars").Size(0, 0).AtPercent(50, 34);
    // The headline is on the stage already. Moving the stars to the front of the child list has
    // them drawn first, so that the wide sunburst lies behind the text.
    stars.object().SetSiblingIndex(0);
    Kit::Sunburst(stars, 640, Palette::Violet.light.WithAlpha(0.6f));
    // The outer stars are smaller, sit 26 lower than the middle one and lean outwards. The window
    // gets just their common parent, so their order as children, from left to right, is what it
    // can go by.
    BuildStar(stars, 124, {-146, -20}, 14);
    BuildStar(stars, 164, {0, 6}, 0);
    BuildStar(stars, 124, {146, -20}, -14);
    return stars;
}

GainedRewardView& BuildReward(SceneObject& stage) {
    const auto plate =
        Kit::Rounded(stage, "Reward", Palette::Night.WithAlpha(0.6f), 38).Size(230, 76).AtPercent(50, 54);
    Kit::Outline(plate, "Rim", Palette::White.WithAlpha(0.14f), 38);
    const auto row = Kit::Row(plate, "Row", {.spacing = 12, .padding = {16, 0, 20, 0}});
    Kit::Icon(row, "Coin", "coin", 56);

    // The view and the tween sit on the plate itself, so the swelling takes the rim, the coin and
    // the number along.
    const auto view = plate.With<GainedRewardView>();
    const auto amount = Kit::Heading(row, "Amount", "", 54, Palette::Night);
    amount->bottomColor = Palette::Gold.light;
    view->rewardText = amount;

    const auto swell = plate.With<TweenScale>();
    swell->tgt = plate;
    swell->tgtScale = 1.35f;
    swell->duration = 0.5f;
    swell->loopsCount = 1;
    view->tween = swell;
    // The node is just a handle. The component belongs to its object in the scene, so the
    // reference outlives this function.
    return *view;
}

AppearingText& BuildPlace(SceneObject& stage) {
    const auto place = Kit::Group(stage, "Place").Size(400, 60).AtPercent(50, 45.5f).With<AppearingText>();
    place->text = Kit::Heading(place, "Text", "", 52);
    return *place;
}

/// Holds the offer at 65 percent of the height and the plain way on at 75.
Kit::Node<> Buttons(SceneObject& stage) {
    // The group fills the stage, so percentages given to the buttons count as if they stood on the
    // stage directly, and they pop in as one.
    const auto buttons = Kit::Group(stage, "Buttons");
    Kit::PopsIn(buttons, 0.8f);
    return buttons;
}

} // namespace

void BuildWinWindow(SceneObject& windows) {
    const auto window = NewWindow<TarquenWinLevelWindow>(windows, "Win");
    const auto stage = Stage(window);
    window->shownTextLabel = Headline(stage);
    // Must follow the headline, since BuildStars puts itself behind what is there, and precedes
    // the reward and the place, which are drawn later.
    window->starsParent = BuildStars(stage);
    window->rewardView = BuildReward(stage);
    window->appearingText = BuildPlace(stage);

    const auto buttons = Buttons(stage);
    window->buttonsParent = buttons;
    const auto offer = AdButton(buttons, "MultiplyReward", "Get x2").AtPercent(50, 65);
    window->xAdRewardForButton = offer;
    window->xAdRewardTitle = Kit::LabelOf(offer);
    window->nextLevelButton =
        Kit::Button(buttons, "Next", {.label = "Next", .size = {320, 80}}).AtPercent(50, 75);
}

// Has no stars or reward to show. Its buttons stand at the same heights as in the win window, so
// the way on is found in the same spot after either outcome.
void BuildLoseWindow(SceneObject& windows) {
    const auto window = NewWindow<TarquenLoseLevelWindow>(windows, "Lose");
    const auto stage = Stage(window);
    window->shownTextLabel = Headline(stage);
    Kit::Icon(stage, "Flag", "flag", 170).AtPercent(50, 39).object().SetLocalEulerAngles({0, 0, -12});
    Kit::Heading(stage, "Comfort", "So close!", 52).Size(400, 60).AtPercent(50, 54);

    const auto buttons = Buttons(stage);
    window->buttonsParent = buttons;
    window->continueForAdButton = AdButton(buttons, "Continue", "Continue").AtPercent(50, 65);
    // The look is filled in by position: label, icon, swatch, size. A change to the order of those
    // fields has to be followed here.
    window->restartLevelButton =
        Kit::Button(buttons, "Restart", {"Restart", "icon-restart", Palette::Blue, {320, 80}})
            .AtPercent(50, 75);
}

} // namespace Tarquen::Screens
