#include "game/hud/LevelProgressSlider.h"
#include "game/hud/PlayerUIView.h"
#include "game/hud/TarquenViews.h"
#include "game/hud/Tutorial.h"
#include "scenes/screens/Screens.h"

namespace Tarquen::Screens {

using namespace Kit::Anchor;

namespace {

constexpr float TypeButtonSize = 112;
constexpr float TypeButtonRadius = 28;
/// How far the current type's white frame stands out of its button.
constexpr float FrameWidth = 5;
/// From the centre of one button to the next.
constexpr float TypeButtonStep = 150;
/// Left between the grown button's frame and the tray's edge.
constexpr float TrayMargin = 11;

/// Half the side of the current type's button, grown, with its frame: the tray is built around it, so that
/// even the outer buttons grow without leaving it.
constexpr float GrownHalfSide = (TypeButtonSize / 2 + FrameWidth) * PlayerUIView::CurrentTypeScale;
constexpr float TrayHeight = 2 * (GrownHalfSide + TrayMargin);
// The outer buttons have as much room towards the ends as towards the top and the bottom.
constexpr float TrayWidth = 2 * TypeButtonStep + TrayHeight;

/// What the hint shows on the button to press: a flashing frame and a tapping hand.
void BuildHintLight(SceneObject& button) {
    const auto light = Kit::Group(button, "Hint").Hidden();
    const auto frame = Kit::Outline(light, "Frame", Palette::Gold.light, TypeButtonRadius + 10).Inset(-9);
    const auto flash = light.With<TweenColor>();
    flash->tgt = frame;
    flash->tgtColor = Palette::White;
    flash->duration = 0.5f;
    flash->startsEnabled = true;
    Kit::Pulses(frame, 1.08f, 0.5f);

    const auto pointer = Kit::Group(light, "Pointer").Size(0, 0).At(Top, {16, 74});
    pointer.object().SetLocalEulerAngles({0, 0, 162});
    Kit::Pulses(Kit::Icon(pointer, "Hand", "hand", 84).Pin(Bottom, {10, 0}), 1.2f, 0.5f);
}

Kit::Node<Button> TypeButton(SceneObject& tray, const std::string& name, const std::string& icon,
                             Palette::Swatch swatch) {
    const auto button = Kit::Group(tray, name).Size(TypeButtonSize, TypeButtonSize).With<Button>();
    // The current type's button cannot be pressed, but must not look switched off.
    button->disabledTint = {};
    const auto marker = Kit::Group(button, "Current");
    // The halo fades out just where the tray ends.
    constexpr float haloWidth = TrayHeight / 2 / PlayerUIView::CurrentTypeScale - TypeButtonSize / 2;
    Kit::Glow(marker, "Halo", swatch.light, 2 * haloWidth).Inset(-haloWidth);
    Kit::Rounded(marker, "Frame", Palette::White, TypeButtonRadius + FrameWidth).Inset(-FrameWidth);

    const auto face = Kit::Slab(button, swatch, TypeButtonRadius, 7);
    const auto figure = Kit::Icon(face, "Icon", icon, 60).At(Center, {0, 14});
    figure->edgeColor = swatch.deep;
    figure->SetShadow(3);
    Kit::Heading(face, "Label", name, 28, swatch.deep).Size(96, 30).At(Bottom, {0, 20});
    BuildHintLight(button);
    return button;
}

void BuildTypeButtons(SceneObject& hud, SceneObject& stage) {
    const auto tray = Kit::Group(stage, "Tray").Size(TrayWidth, TrayHeight).AtPercent(50, 88);
    Kit::Rounded(tray, "Plate", Palette::Card.base, 48).Inset(0)->bottomColor = Palette::Ink;
    Kit::PopsIn(tray);

    auto& view = hud.AddComponent<PlayerUIView>();
    view.swimmerButton =
        TypeButton(tray, "Swim", "icon-swim", Palette::Blue).At(Center, {-TypeButtonStep, 0});
    view.runnerButton = TypeButton(tray, "Run", "icon-run", Palette::Pink).At(Center);
    view.jumperButton =
        TypeButton(tray, "Jump", "icon-jump", Palette::Orange).At(Center, {TypeButtonStep, 0});

    auto& hint = hud.AddComponent<Tutorial>();
    hint.swimmerButton = view.swimmerButton;
    hint.runnerButton = view.runnerButton;
    hint.jumperButton = view.jumperButton;
}

struct Bar {
    Ref<Slider> slider;
    Ref<Image> icon;
};

Bar ProgressBar(SceneObject& board, std::string name, float y, float thickness, Palette::Swatch swatch) {
    const float radius = thickness / 2;
    const auto slider =
        Kit::Group(board, std::move(name)).Size(330, thickness).At(Center, {-18, y}).With<Slider>();
    slider->SetInteractable(false);
    slider->disabledTint = {};
    Kit::Rounded(slider, "Track", Palette::Night.WithAlpha(0.7f), radius).Inset({-radius, 0, -radius, 0});
    const auto fill = Kit::Rounded(slider, "Fill", swatch.light, radius).Inset({-radius, 0, -radius, 0});
    fill->bottomColor = swatch.base;
    slider->fillRect = fill.rect();

    const float size = thickness + 22;
    const auto handle = Kit::Icon(slider, "Handle", "circle", size);
    handle->edgeColor = Palette::Night.WithAlpha(0.45f);
    handle->SetShadow(2);
    slider->handleRect = handle.rect();
    return {slider, Kit::Picture(handle, "Skin", "circle").Inset(2)};
}

void BuildProgressBars(SceneObject& hud, SceneObject& stage) {
    const auto board =
        Kit::Rounded(stage, "Progress", Palette::Card.base, 28).Size(430, 104).Pin(Top, {0, -88});
    board->bottomColor = Palette::Ink;
    Kit::Icon(board, "Flag", "flag", 38).Pin(Right, {-12, 0});
    const Palette::Swatch rival{Palette::White, Palette::Muted};
    const Bar first = ProgressBar(board, "Rival1", -2, 10, rival);
    const Bar second = ProgressBar(board, "Rival2", -31, 10, rival);
    const Bar player = ProgressBar(board, "Player", 28, 18, Palette::Pink);

    auto& view = hud.AddComponent<LevelProgressSlider>();
    view.playerSlider = player.slider;
    view.playerImage = player.icon;
    view.npc1Slider = first.slider;
    view.npc1Image = first.icon;
    view.npc2Slider = second.slider;
    view.npc2Image = second.icon;
}

} // namespace

void BuildRaceHud(SceneObject& parent) {
    // The views sit on the part that is always active, so that they are up to date when a race begins.
    const auto hud = Kit::Group(parent, "Hud").With<TarquenCoreGameView>();
    const auto shown = Kit::Group(hud, "Race").Hidden();
    hud->shownParent = shown;
    const auto stage = Stage(shown);
    BuildProgressBars(hud, stage);
    BuildTypeButtons(hud, stage);
}

} // namespace Tarquen::Screens
