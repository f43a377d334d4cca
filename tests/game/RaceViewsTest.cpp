/*
 * Checks what the scene shows against the rules and configurations behind it: laid segments,
 * clips, colours, highlights and the camera. The fixture has a game running before a test body
 * begins; a test then changes a component, a configuration or a preference and steps a frame for
 * the views to follow. Configurations that shape the level or the number of racers are set before
 * SetLocation or RestartLocation, which bring them into effect.
 */
#include "game/TarquenSystems.h"
#include "game/cameras/TarqCamera.h"
#include "game/config/TarquenMoneySkinsViewConfig.h"
#include "game/race/PlayerInLevelController.h"
#include "game/race/TarquenLevelsController.h"
#include "game/views/PlayerHighlight.h"
#include "game/views/PlayersInLevelView.h"
#include "game/views/TarquenLevelsView.h"
#include "scenes/MainScene.h"
#include "support/Driver.h"
#include "utils/Collections.h"

namespace Testing {
namespace {

using namespace Tarquen;
using enum PlayerType;
using testing::ElementsAre;

// The helpers find racer and view afresh at each call, because views are handed round between
// racers when their number changes; a reference kept over a restart could belong to another one.
class RaceViews : public DriverTest {
protected:
    RaceViews() {
        Start(GameSetup());
        Step(2);
    }

    static TarquenLevelsController& levels() { return Controller::Require<TarquenLevelsController>(); }
    static Entity Racer(int ind) { return ECSUtils::GetAllEntitiesWith<PlayerInLevel>().at(ind); }
    static PlayerInLevelView& View(int ind) { return *PlayersInLevelView::instance()->GetView(Racer(ind)); }
    static std::string_view Clip(int ind) {
        return View(ind).object().GetComponentInChildren<Animator>()->currentState();
    }
    static Color ColorOf(int ind) { return View(ind).meshRenderer->sharedMaterial->color; }
    // Compares the channels exactly. Plain white has equal channels as well and is ruled out by
    // the last condition, so an untinted material does not pass for grey.
    static bool IsGrey(Color color) { return color.r == color.g && color.g == color.b && color.r < 1; }

    static const TarquenMoneySkinViewConfig& SkinLook(int ind) {
        return TarquenMoneySkinsViewConfig::instance()->skins[ind];
    }

    // The order is particles, text, aura; the expected arrays in the tests follow it.
    static std::array<bool, 3> Highlights(int ind) {
        const PlayerInLevelView& view = View(ind);
        return {view.highlightParticles->activeSelf(), view.highlightText->activeSelf(),
                view.highlightUnderAura->activeSelf()};
    }

    // Changes type and position together, so no frame sees one without the other, and then steps
    // once for the view to catch up. During a race that step also lets the game run on for a
    // frame.
    void Put(int ind, PlayerType type, float x) {
        ECSUtils::ModifyComponent<PlayerInLevel>(
            Racer(ind), [&](PlayerInLevel& racer) { std::tie(racer.type, racer.x) = std::pair(type, x); });
        Step();
    }
};

TEST_F(RaceViews, EachSegmentIsLaidInTheMiddleOfItsSpan) {
    // Set before the level is laid, and different from each other, so that length and width cannot
    // be mixed up unnoticed.
    GeneralConfig::instance()->segmentLength = 2;
    GeneralConfig::instance()->segmentWidth = 3;
    levels().SetLocation(7);
    Step();

    const TarquenLevelsView& view = *TarquenLevelsView::instance();
    const TarquenLevelView& level = *view.shownLocationView();
    const Track& track = level.config().GetSegment(7);
    // Must hold before the loop, which indexes the track by the number of the child object.
    ASSERT_EQ(level.object().children().size(), track.size());
    for (int index = 0; const SceneObject* segment : level.object().children()) {
        EXPECT_EQ(segment->name(), EnumName(track[index]));
        // With a length of 2, segment 0 covers 0 to 2 and lies at 1, and segment 1 lies at 3. The
        // index moves on here, so the name has to be compared before this line.
        EXPECT_EQ(segment->position(), Vector3(2 * index++ + 1, 0, 0));
        EXPECT_EQ(segment->localScale(), Vector3(1, 1, 3));
    }
    // The finish is measured to the middle of its segment as well: on a track of 10 it lies at 19.
    EXPECT_EQ(level.finishPos, 2 * Utils::LastInd(track) + 1);
}

TEST_F(RaceViews, TheRulesReadTheTrackOfTheLevelOnScreen) {
    const TarquenLevelView& shown = *TarquenLevelsView::instance()->shownLocationView();
    // The component on the level object is edited in place. The rules must point at this very
    // object, as a copy would still give them the old track.
    LevelConfig& laid = shown.object().RequireComponent<LevelConfig>();
    laid.isRandom = false;
    laid.segments = {LevelSegmentType::Water, LevelSegmentType::Wall, LevelSegmentType::Finish};
    const auto& rules = Controller::Require<PlayerInLevelController>();
    EXPECT_EQ(rules.levelConfig(), &laid);
    // With segments of length 1, 0.5 falls into the first and 2.5 into the third.
    EXPECT_EQ(rules.GetZoneType(0.5f), LevelSegmentType::Water);
    EXPECT_EQ(rules.GetZoneType(2.5f), LevelSegmentType::Finish);
}

// The first tracks are retuned by measurement from time to time; what they teach must survive that.
TEST_F(RaceViews, TheFirstLevelsTeachWaterThenWallsThenBoth) {
    // The level index, then whether it has water and whether it has walls.
    const std::pair<int, std::array<bool, 2>> lessons[] = {
        {0, {true, false}}, {1, {false, true}}, {2, {true, true}}};
    for (const auto& [level, waterAndWalls] : lessons) {
        levels().SetLocation(level);
        Step();
        const Track& track = TarquenLevelsView::instance()->shownLocationView()->config().GetSegment(level);
        // IndexOf gives a negative number when the ground does not occur.
        const auto has = [&](LevelSegmentType ground) { return Utils::IndexOf(track, ground) >= 0; };
        EXPECT_EQ(track.front(), LevelSegmentType::Road) << "level " << level + 1 << " starts on the ground";
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ((std::array{has(LevelSegmentType::Water), has(LevelSegmentType::Wall)}), waterAndWalls)
            << "level " << level + 1;
    }
}

TEST_F(RaceViews, TheClipAndTheHeightFollowGroundAndType) {
    levels().SetLocation(2);
    Step();
    const Track& track = TarquenLevelsView::instance()->shownLocationView()->config().GetSegment(2);
    // The half puts the racer in the middle of a segment of length 1. The ground must occur on the
    // track, which holds for this level with its water and walls.
    const auto middleOfFirst = [&](LevelSegmentType ground) { return Utils::IndexOf(track, ground) + 0.5f; };
    const float water = middleOfFirst(LevelSegmentType::Water);
    // Stops the rivals from changing type by themselves, which would undo the type that Put has
    // just given.
    GeneralConfig::instance()->AISwitchPerSec = 0;
    Put(2, Swimmer, water);
    // Before Play the racer idles even in the water, but it is already lowered by 0.2: the height
    // depends on the ground alone, the clip on the state of the race too.
    EXPECT_EQ(Clip(2), "idle");
    EXPECT_EQ(View(2).object().position(), Vector3(water, -0.2f, 4));

    levels().Play();
    // The clips stand in the order Runner, Jumper, Swimmer, since the type's number serves as the
    // index below.
    const std::pair<LevelSegmentType, std::array<std::string_view, 3>> cases[] = {
        {LevelSegmentType::Road, {"run_pro", "run_spear", "run_noob"}},
        {LevelSegmentType::Wall, {"idle", "jump", "idle"}},
        {LevelSegmentType::Water, {"swim_noob", "swim_noob", "swim_pro"}},
        {LevelSegmentType::Finish, {"idle", "idle", "idle"}}};
    for (const auto& [ground, clips] : cases) {
        for (const PlayerType type : {Runner, Jumper, Swimmer}) {
            Put(2, type, middleOfFirst(ground));
            EXPECT_EQ(Clip(2), clips[static_cast<int>(type)]) << EnumName(type) << " on " << EnumName(ground);
            EXPECT_EQ(View(2).object().position().y, ground == LevelSegmentType::Water ? -0.2f : 0);
        }
    }
}

TEST_F(RaceViews, ThePlayerIsInColourAndRivalsAreGreyHoweverViewsAreReused) {
    auto& skins = TarquenMoneySkinsViewConfig::instance()->skins;
    // Leaves a single look, so the rivals must wear the same skin as the player and only the
    // greying tells them apart.
    skins.resize(1);
    // The count falls and rises so that a view used for one racer can come back for another. A
    // leftover colour or highlight would then show on a rival.
    for (const int count : {3, 2, 3, 1, 3, 2, 3, 3}) {
        GeneralConfig::instance()->playersCount = count;
        levels().RestartLocation();
        Step();
        EXPECT_EQ(ColorOf(0), skins[0].runnerMaterial->color);
        EXPECT_EQ(TarqCamera::player(), View(0).object().position());
        for (int rival = 1; rival < count; ++rival) {
            EXPECT_TRUE(IsGrey(ColorOf(rival)));
            EXPECT_THAT(Highlights(rival), testing::Each(false));
        }
    }
    // Greying a rival must not reach the material of the skin, which the player wears as well.
    EXPECT_FALSE(IsGrey(skins[0].runnerMaterial->color));
}

TEST_F(RaceViews, OnlyThePlayersChangeOfTypeSparklesAndANewSkinShowsAtOnce) {
    // The rival makes the same change first, so its empty particles show that the change alone is
    // not enough.
    Put(1, Jumper, 0);
    Put(0, Jumper, 0);
    EXPECT_TRUE(View(1).changeParticles->particles().empty());
    EXPECT_FALSE(View(0).changeParticles->particles().empty());

    Controller::Require<TarquenMoneySkinController>().ActivateSkin(4);
    Step();
    // The player has been a Jumper since the Put above, so the new skin has to show in its jumper
    // material.
    EXPECT_EQ(ColorOf(0), SkinLook(4).jumperMaterial->color);
}

TEST_F(RaceViews, TheHighlightFollowsItsPreferenceAndADamagedOneIsReportedOnce) {
    playerHighlight.SetValue(PlayerHighlightType::Text);
    Step();
    EXPECT_THAT(Highlights(0), ElementsAre(false, true, false));

    // Writes past the typed setter a word that is no highlight type. All three highlights then
    // show, and three frames give one error, not three.
    Preferences::SetString("PlayerHighlightType", "Fireworks");
    Step(3);
    EXPECT_THAT(Highlights(0), testing::Each(true));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Fireworks")));
}

TEST_F(RaceViews, ThePlainFollowCameraKeepsItsOffset) {
    SceneObject& camera = SceneObject::Create("camera").AddComponent<TarqCamera>().object();
    camera.SetPosition({-3, 2, 0});
    // Lets the camera take its offset from the player before the player moves: -3 from a racer at
    // 0. When the racer goes to 2, the camera must be at -1.
    Step();
    // On the road, where the racer keeps its height.
    Put(0, Runner, 2);
    EXPECT_EQ(camera.position(), Vector3(-1, 2, 0));
}

} // namespace
} // namespace Testing
