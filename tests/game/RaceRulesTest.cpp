/*
 * Plays the race rules, the skin purchases and the balance texts through a started game and checks
 * the resulting state and errors. A test begins with StartGame, or with Start in the table of
 * senseless values, then changes controllers, configuration singletons or the platform's files and
 * clipboard, and lets a step or a Restart act on them. Restart is also the moment at which a saved
 * balance file is read. TakeErrors hands over the errors gathered since its last call, so the
 * exact lists depend on the order of calls within a test, while messages also holds notes that are
 * not errors.
 */
#include "core/balance/ConfigExportImport.h"
#include "core/time/DebugSettings.h"
#include "game/config/EconomyConfigs.h"
#include "game/config/LevelGeneratorConfig.h"
#include "game/config/TarquenMoneySkinsViewConfig.h"
#include "support/GameTest.h"
#include "utils/Collections.h"
#include "utils/text/StringUtils.h"

namespace Testing {
namespace {

using enum LevelSegmentType;
using testing::ElementsAre;
using testing::HasSubstr;

// The helpers look their object up at each call and keep nothing, so a test can use them again
// after Restart without holding a reference from before it.
class RaceRules : public GameTest {
protected:
    static GeneralConfig& general() { return *GeneralConfig::instance(); }
    static TarquenMoneySkinController& skins() { return Controller::Require<TarquenMoneySkinController>(); }

    // Takes the racer by its place in the entity list, not by its ind field. The reference is to
    // the component itself, so a test can move a racer by assigning to x; an index past the list
    // throws from at().
    static PlayerInLevel& Racer(int ind) {
        return World::current().Get<PlayerInLevel>(ECSUtils::GetAllEntitiesWith<PlayerInLevel>().at(ind));
    }

    // The x at which the last segment begins, counted in segments: a track of 42 gives 41. It
    // matches world positions only while segmentLength is 1.
    static float finishX() {
        return racers().levelConfig()->GetSegment(levels().currLocationInd()).size() - 1.0f;
    }

    /// The current balance text with one piece of it replaced.
    static std::string EditedBalance(std::string_view from, std::string_view to) {
        // The text comes from the values in force now, so an earlier import or edit shows in it.
        // The check for the piece matters because a replacement that finds nothing would leave the
        // text as it was, and the test would go on with an unedited balance.
        const std::string text = ConfigExportImport::Export();
        EXPECT_THAT(text, HasSubstr(from));
        return StringUtils::Replace(text, from, to);
    }
};

// ElementsAre compares both the order and the number of names, so a controller that is added,
// removed or sorted to another place has to be reflected in this list.
TEST_F(RaceRules, DiscoveryAndTheSortGiveTheRunOrder) {
    StartGame();
    const auto name = [](const Controller* controller) { return Value::Of(*controller).type().name; };
    EXPECT_THAT(Utils::ConvertAll(GameRoot::instance()->controllers(), name),
                ElementsAre("AIPlayerController", "TarquenRateApp", "TarquenMoneySkinController",
                            "TarquenLevelsController", "PlayerInLevelController", "DurableProcessSystem",
                            "IdsController", "PlayerController", "TarquenMoneyController",
                            "TarquenGameTime"));
}

TEST_F(RaceRules, ALongFrameEndsOnTheFinishAndOnlyEarlierRivalsCostAStar) {
    StartGame();
    Tap("Play");
    // A frame of ten seconds at eightfold speed asks for far more way than the 0.1 left before the
    // finish. The racer must still stand in the Finish zone afterwards, not beyond the end of the
    // track.
    DebugSettings::instance().SetTimeSpeed(8);
    Racer(1).x = finishX() - 0.1f;
    StepOnce(10s);
    EXPECT_EQ(racers().GetZoneType(racers().npc1().x), Finish);

    // The player and the second rival start from the same spot and arrive in the same frame, a
    // step after the first rival. Only that first rival counts as ahead, so the place is 2 and not
    // 3, and two stars are left.
    Racer(0).x = Racer(2).x = finishX() - 0.1f;
    StepOnce(10s);
    StepOnce(10s);
    EXPECT_EQ(levels().state(), Level::State::win);
    EXPECT_EQ(racers().playerPlace(), 2);
    EXPECT_EQ(levels().winStarsCount(), 2);
}

TEST_F(RaceRules, ANewRaceIsNotWonOnTheLastOnesPosition) {
    StartGame();
    Race();
    levels().RestartLocation();
    // After the restart the controller's second rival and the third entity must still agree on the
    // skin, which shows that both speak of the same racer.
    EXPECT_EQ(racers().npc2().skinInd, Racer(2).skinInd);
    levels().GoToMenu();
    levels().Play();
    // If the positions of the finished race were kept, these few frames would be enough to end the
    // new one at once.
    Step(3);
    EXPECT_TRUE(levels().isPlaying());
}

TEST_F(RaceRules, ALoadedWorldStartsItsRaceAfresh) {
    StartGame();
    Tap("Play");
    // The whole component is overwritten, so the save holds a racer in the middle of a race that
    // is already marked as finished. Of these values only the skin is expected back: x returns to
    // 0, the finished mark is cleared and the game stands in the menu.
    Racer(1) = {.type = PlayerType::Jumper, .x = 9, .ind = 1, .skinInd = 4, .isFinished = true};
    Restart();
    EXPECT_EQ(levels().state(), Level::State::inMenu);
    EXPECT_EQ(Racer(1).x, 0);
    EXPECT_FALSE(Racer(1).isFinished);
    EXPECT_EQ(racers().npc1().skinInd, 4);

    // Leaves a save with two racers, the first of them missing. The restart has to fill the number
    // up to three again and have index 0 at the front of the list.
    ECSUtils::RemoveEntity(ECSUtils::GetAllEntitiesWith<PlayerInLevel>().front());
    Restart();
    EXPECT_EQ(Racer(0).ind, 0);
    EXPECT_EQ(ECSUtils::GetAllEntitiesWith<PlayerInLevel>().size(), 3);
}

TEST_F(RaceRules, TheWinWindowOpensAlsoWhenTheViewNeverSawThePlaying) {
    StartGame();
    // Play and DoWin follow each other with no step between them, so a view that looks at the
    // state once a frame meets the win without having met the race.
    levels().Play();
    levels().DoWin();
    WaitFor("Win");
}

TEST_F(RaceRules, GeneratedTracksKeepTheirShapeAndStayTheSame) {
    StartGame();
    const auto& shape = *LevelGeneratorConfig::instance();
    LevelConfig config;
    config.isRandom = true;
    for (int level = 0; level < 30; ++level) {
        const Track& track = config.GetSegment(level);
        // With the authored 42 and 1, level 0 has 42 segments and level 29 has 71. It is an ASSERT
        // because first(4) below needs at least four segments.
        ASSERT_EQ(track.size(), shape.startLevelLength + shape.incLevelLength * level);
        // The opening is exactly three roads long: the fourth segment must already be something
        // else.
        EXPECT_THAT(std::span(track).first(4), ElementsAre(Road, Road, Road, testing::Ne(Road)));
        // IndexOf gives the first match, so finding it at the last index also shows that there is
        // no second finish earlier on.
        EXPECT_EQ(Utils::IndexOf(track, Finish), Utils::LastInd(track));
        // No two walls may touch, while water may run on for up to maxSegmentLength segments; with
        // 7 configured, a run of 8 would fail the line below.
        EXPECT_TRUE(std::ranges::search_n(track, 2, Wall).empty());
        EXPECT_TRUE(std::ranges::search_n(track, shape.maxSegmentLength + 1, Water).empty());
        // Comparing addresses, not contents, shows that a second request returns the stored track
        // and does not generate another.
        EXPECT_EQ(&config.GetSegment(level), &track);
    }
    // Set directly on the instance, so the checks made on a balance text do not see it. The
    // generator itself has to fall back to a shortest track of two roads and the finish.
    LevelGeneratorConfig::instance()->startLevelLength = -7;
    EXPECT_THAT(LevelRandomGenerator::Generate(0), ElementsAre(Road, Road, Finish));
}

TEST_F(RaceRules, OnlyConfiguredSkinsAreBoughtAndTheSavedListIsNeverCut) {
    StartGame();
    // A saved list shorter than the configuration: two entries must grow to the nine configured
    // skins on loading.
    skins().skins().resize(2);
    Restart();
    EXPECT_EQ(skins().skinsCount(), 9);

    // The opposite case, a save with more entries than there are configured skins, and with number
    // 20 active, for which no look exists. The icon then falls back to that of the first skin.
    skins().skins().resize(30, {.locked = true});
    skins().ActivateSkin(20);
    Restart();
    const auto& looks = *TarquenMoneySkinsViewConfig::instance();
    EXPECT_EQ(looks.playerIcon(), looks.skins[0].ico);

    // One coin short of the price, so the purchase must be refused and the single unlocked skin
    // stay the only one.
    PlayerMoneyController::instance()->SetStartMoney(skins().GetSkinPrice(1) - 1);
    skins().BuyRandomSkin();
    EXPECT_EQ(skins().unlockedSkinsCount(), 1);
    constexpr double Savings = 100'000;
    PlayerMoneyController::instance()->SetStartMoney(Savings);
    // Twenty attempts for eight locked skins that are configured. The other twelve must neither
    // take money nor unlock one of the 21 extra entries, which stay in the saved list.
    Utils::Repeat(20, [] { skins().BuyRandomSkin(); });
    EXPECT_EQ(skins().unlockedSkinsCount(), 9);
    EXPECT_EQ(skins().skinsCount(), 30);
    const auto& prices = *TarquenMoneySkinConfig::instance();
    int spent = 0;
    // Each purchase costs one step more than the one before. With a base of 100 and a step of 180
    // the eight prices run from 100 to 1360 and add up to 5840, which leaves 94160.
    for (int bought = 0; bought < 8; ++bought)
        spent += prices.priceBase + prices.priceMul * bought;
    EXPECT_EQ(money(), Savings - spent);
}

TEST_F(RaceRules, SenselessBalanceValuesAreNamedOnceAndReplaced) {
    // One row: the piece of the exported text to find, what takes its place, and a part of the
    // single error expected for it.
    struct Case {
        const char* from;
        const char* to;
        const char* error;
    };
    // The from pieces repeat the authored balance literally, so a retuned value must be changed
    // here too, or EditedBalance fails on it. In the first priceMul row, -1 is the steepest whole
    // step that keeps the last price positive: seven steps from 10 give 3, while -2 would give -4.
    const Case cases[] = {
        {R"("segmentLength":1)", R"("segmentLength":0)", "GeneralConfig.segmentLength cannot be 0"},
        {R"("playersCount":3)", R"("playersCount":0)", "playersCount cannot be 0"},
        {R"("playersCount":3)", R"("playersCount":2000000000)", "playersCount cannot be 2000000000"},
        {R"("basicSpeed":5)", R"("basicSpeed":"NaN")", "basicSpeed cannot be nan"},
        {R"({"type":0,"speedCoef":1,"allowed":true},)", "", "playerTypes.Runner cannot be without Road"},
        {R"("minSegmentLength":4)", R"("minSegmentLength":9)", "minSegmentLength cannot be 9"},
        {R"("incLevelLength":1)", R"("incLevelLength":2000000000)", "incLevelLength"},
        {R"("incLevelLength":1)", R"("incLevelLength":-1)",
         "LevelGeneratorConfig.incLevelLength cannot be -1; 0 is used instead"},
        {R"("startLevelLength":42)", R"("startLevelLength":0)",
         "LevelGeneratorConfig.startLevelLength cannot be 0; 1 is used instead"},
        // The eighth skin of the nine, the last that can be bought, still costs 3.
        {R"("priceBase":100,"priceMul":180)", R"("priceBase":10,"priceMul":-1000)",
         "TarquenMoneySkinConfig.priceMul cannot be -1000; -1 is used instead"},
        {R"("priceBase":100)", R"("priceBase":])", "TarquenMoneySkinConfig is ignored"},
        {R"("levelWinMoneyBase":20,"levelWinMoneyCoef":5)",
         R"("levelWinMoneyBase":10,"levelWinMoneyCoef":-20)",
         "MoneyConfig.levelWinMoneyCoef cannot be -20; 0 is used instead"},
        // Enough to pay every level that the game can show.
        {R"("levelWinMoneyBase":20,"levelWinMoneyCoef":5)",
         R"("levelWinMoneyBase":20000000,"levelWinMoneyCoef":-3)",
         "MoneyConfig.levelWinMoneyCoef cannot be -3; -2 is used instead"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.to);
        // Without the file of the previous row the game starts with the authored values, which the
        // export below needs in order to contain the from piece. The edited text then takes effect
        // only at the Restart.
        platform.files.contents.clear();
        Start(GameSetup());
        platform.files.contents[ConfigExportImport::path()] = EditedBalance(each.from, each.to);
        Restart();
        // Asked for, but not built: that many segments are slow to lay under the sanitizers.
        LevelRandomGenerator::Generate(5);
        levels().RestartLocation();
        levels().Play();
        Step(5);
        // Whatever value was replaced, the race must still run and the player must have moved.
        EXPECT_GT(racers().player().x, 0);
        // The list has exactly one element, so a value that is used again by the restart, the race
        // and its steps may not be reported a second time.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(each.error)));
    }
    // Nor does a value that code sets past those checks.
    MoneyConfig& money = *MoneyConfig::instance();
    money.levelWinMoneyBase = 10;
    money.levelWinMoneyCoef = -20;
    // The falling reward would be negative here; the method stops at 0, so a win never takes money
    // away. The skin price below is held to the same floor.
    EXPECT_EQ(money.LevelWinMoney(1), 0);
    TarquenMoneySkinConfig& prices = *TarquenMoneySkinConfig::instance();
    prices.priceBase = 10;
    prices.priceMul = -1000;
    EXPECT_EQ(skins().GetSkinPrice(3), 0);

    // With no skin to start with, the first costs the base less one step.
    TarquenMoneySkinsViewConfig::instance()->skins.front().startUnlocked = false;
    prices.priceBase = 100;
    prices.priceMul = 180;
    // Assigning fields runs no check, so Validate is called by hand. The first price would be 100
    // - 180 = -80; a step of 100 is the largest that brings it no lower than 0.
    prices.Validate();
    EXPECT_EQ(prices.priceMul, 100);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("TarquenMoneySkinConfig.priceMul cannot be 180; 100 is used instead"));
}

TEST_F(RaceRules, OneBadBalanceValueCostsNoOtherValueOfItsBlock) {
    StartGame();
    const float speed = general().basicSpeed + 2;
    // One block gets a good value, a value of the wrong kind and a name that no field has, to see
    // that the good one is applied beside the other two.
    std::string edited =
        StringUtils::Replace(EditedBalance(fmt::format(R"("basicSpeed":{0})", general().basicSpeed),
                                           fmt::format(R"("basicSpeed":{0})", speed)),
                             R"("segmentWidth":1)", R"("segmentWidth":"wide","lanes":2)");
    // The walls of the runner and of the swimmer.
    edited = StringUtils::Replace(edited, R"({"type":1,"speedCoef":1,"allowed":false})",
                                  R"({"type":1,"speedCoef":0.5,"allowed":"no"})");
    platform.files.contents[ConfigExportImport::path()] = edited;
    Restart();
    EXPECT_EQ(general().basicSpeed, speed);
    EXPECT_EQ(general().segmentWidth, 1);
    // Within this one object the unreadable allowed keeps its old false, while speedCoef next to
    // it takes the new 0.5.
    const SegmentConfig& runnersWall = *general().Get(PlayerType::Runner, Wall);
    EXPECT_FALSE(runnersWall.allowed);
    EXPECT_EQ(runnersWall.speedCoef, 0.5f);
    // The message gives the path to the value by index. The walls of types 0 and 2 are expected;
    // that of type 1 was not matched by the replacement.
    const auto allowedIsKept = [](int racer) {
        return fmt::format(
            "the balance text for GeneralConfig: playerTypes.{0}.segmentTypes.1.allowed should "
            "be true or false; it is left as it was",
            racer);
    };
    EXPECT_THAT(TakeErrors(),
                ElementsAre("the balance text for GeneralConfig: segmentWidth should be a number in "
                            "range; it is left as it was",
                            allowedIsKept(0), allowedIsKept(2)));
    // An unknown name is looked for in messages because it is only a note: the exact error list
    // above has no place for it.
    EXPECT_THAT(messages,
                testing::Contains("the balance text for GeneralConfig: lanes matches no field and is "
                                  "passed over"));

    levels().SetLocation(1);
    Tap("Play");
    // Must succeed before going on, since the position below means something only if the player
    // has really come to a wall.
    ASSERT_TRUE(StepUntil([] { return racers().GetZoneType() == Wall; }));
    const float stoppedAt = racers().player().x;
    // Two seconds at a speedCoef of 0.5 would show as movement. Standing still proves that
    // allowed, kept at false, outweighs the coefficient.
    Step(2s);
    EXPECT_EQ(racers().player().x, stoppedAt);
}

TEST_F(RaceRules, TheBalanceTextIsAppliedByPositionAndAtStartOnlyWhenWhole) {
    StartGame();
    const float authoredSpeed = general().basicSpeed;
    const std::string original = ConfigExportImport::Export();
    // Pins the written form itself: the order of the fields, whole numbers without a fraction, and
    // one blank line between blocks.
    EXPECT_THAT(original,
                HasSubstr("\n\nLevelGeneratorConfig:\n{\"incLevelLength\":1,\"startLevelLength\":42,"
                          "\"minSegmentLength\":4,\"maxSegmentLength\":7}\n\nMoneyConfig:\n"));
    ConfigExportImport::Import(original);
    EXPECT_EQ(ConfigExportImport::Export(), original);

    // The first block stands at GeneralConfig's place under another name, so its basicSpeed of 6
    // is not taken. The second fits its place, and the text ends before the third configuration,
    // which makes two errors; the next import, with one fitting block, adds the third.
    ConfigExportImport::Import("Anything:\r\n{\"basicSpeed\": 6}\n\n\nGeneralViewConfig:\n{}");
    EXPECT_EQ(general().basicSpeed, authoredSpeed);
    ConfigExportImport::Import("GeneralConfig:\r\n{\"basicSpeed\": 7}");
    EXPECT_EQ(general().basicSpeed, 7);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("the balance text's block Anything is not applied to GeneralConfig, which stands "
                            "at its place",
                            "the balance text ends before LevelGeneratorConfig",
                            "the balance text ends before GeneralViewConfig"));

    // Nothing to import is said in a line.
    platform.clipboard.content.reset();
    ConfigExportImport::Paste();
    platform.clipboard.content = "";
    ConfigExportImport::Paste();
    ConfigExportImport::Load();
    platform.files.contents[ConfigExportImport::path()] = "\r\n \n";
    ConfigExportImport::Load();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("nothing is imported: the clipboard holds no balance text",
                            "nothing is imported: the clipboard holds no balance text",
                            "nothing is imported: there is no /data/SaveBalance.dat",
                            "nothing is imported: /data/SaveBalance.dat holds no balance text"));
    // None of the four failed imports may disturb the 7 that was imported before them.
    EXPECT_EQ(general().basicSpeed, 7);

    ConfigExportImport::Save();
    Restart();
    EXPECT_EQ(general().basicSpeed, 7);
    // The saved file is still in place, yet with this setting the start leaves it alone and the
    // authored speed returns.
    platform.files.SetAsset("settings/BuildModeSettings.json", R"({"_mode": 2})");
    Restart();
    EXPECT_EQ(general().basicSpeed, authoredSpeed);
}

TEST_F(RaceRules, StartLoadAndPasteReadABalanceTextAlikeWhateverItsLineEnds) {
    StartGame();
    const std::string original = ConfigExportImport::Export();
    const float speed = general().basicSpeed + 1;
    const int percents = TarquenProgressSkinConfig::instance()->percentsPerLevelMin + 1;
    // Its first block and its last.
    const std::string edited =
        StringUtils::Replace(EditedBalance(fmt::format(R"("basicSpeed":{0})", general().basicSpeed),
                                           fmt::format(R"("basicSpeed":{0})", speed)),
                             fmt::format(R"("percentsPerLevelMin":{0})", percents - 1),
                             fmt::format(R"("percentsPerLevelMin":{0})", percents));
    // Every shape carries the same two changes, so a reader that stops early or splits the text at
    // a wrong place misses at least the one in the last block. Blank lines within a block are the
    // hardest case, as a blank line also stands between blocks.
    const std::pair<const char*, std::string> shapes[] = {
        {"as exported", edited},
        {"with carriage returns", StringUtils::ToCrLf(edited)},
        {"after a byte order mark", "\xEF\xBB\xBF" + edited},
        {"with a blank line more after each block", StringUtils::Replace(edited, "\n\n", "\n\n\n")},
        {"without a blank line after the last block", edited.substr(0, edited.size() - 1)},
        {"with lone carriage returns", StringUtils::Replace(edited, "\n", "\r")},
        {"after two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + edited},
        {"with blank lines inside a block, as a pretty printer lays out JSON",
         StringUtils::Replace(StringUtils::Replace(edited, ",\"segmentWidth\"", ",\n\n  \"segmentWidth\""),
                              "{\"percentsPerLevelMin\"", "{\n\n \r\n\t\"percentsPerLevelMin\"")},
    };
    const std::string path = ConfigExportImport::path();
    // The three ways in which a text reaches the configurations. They share one signature so that
    // the loops below can try each of the eight shapes with each way, 24 pairs in all.
    const std::pair<const char*, std::function<void(const std::string&)>> readers[] = {
        {"at start",
         [&](const std::string& text) {
             platform.files.contents[path] = text;
             Restart();
         }},
        {"on Load",
         [&](const std::string& text) {
             platform.files.contents[path] = text;
             ConfigExportImport::Load();
         }},
        {"on Paste",
         [&](const std::string& text) {
             platform.clipboard.content = text;
             ConfigExportImport::Paste();
         }},
    };
    for (const auto& [shape, text] : shapes) {
        for (const auto& [reader, read] : readers) {
            SCOPED_TRACE(fmt::format("{0}, {1}", shape, reader));
            platform.files.contents.erase(path);
            // Puts both values back to the authored ones; otherwise a reader that does nothing
            // would pass on what the previous pair left behind.
            ConfigExportImport::Import(original);
            read(text);
            EXPECT_EQ(general().basicSpeed, speed);
            EXPECT_EQ(TarquenProgressSkinConfig::instance()->percentsPerLevelMin, percents);
            EXPECT_THAT(TakeErrors(), ElementsAre());
        }
    }
}

TEST_F(RaceRules, ATextFarOffFromABalanceTextIsNamedInAFewPrintableLines) {
    StartGame();
    const std::string original = ConfigExportImport::Export();
    const std::string path = ConfigExportImport::path();
    std::string utf16;
    // The exported characters are widened by a zero byte each, which is how UTF-16 with the low
    // byte first stores ASCII.
    for (const char c : original)
        utf16.append({c, '\0'});
    // Bytes are counted from 1. The zero byte of the third text comes two after the brace that
    // find locates, hence + 3, and its length of 15 is given because a string built from the bare
    // literal would end at that zero. In the last text, \xC3 opens a sequence of two bytes that
    // the bracket cannot complete, so \xC3 is the byte named.
    const std::pair<std::string, std::string> refused[] = {
        {"\xFF\xFE" + utf16, "is UTF-16 text, not UTF-8"},
        {utf16, "is not UTF-8 text (byte 2 is \\x00)"},
        {StringUtils::Replace(original, "}\n\nMoneyConfig", std::string("}\n\0\nMoneyConfig", 15)),
         fmt::format("is not UTF-8 text (byte {0} is \\x00)", original.find("}\n\nMoneyConfig") + 3)},
        {original + "\xC3(", fmt::format("is not UTF-8 text (byte {0} is \\xc3)", original.size() + 1)},
    };
    // Each text is refused twice, at start and on Load, and each refusal takes one line with the
    // same reason.
    for (const auto& [text, why] : refused) {
        platform.files.contents[path] = text;
        Restart();
        ConfigExportImport::Load();
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("{0} is not applied at start: it {1}", path, why),
                                              fmt::format("nothing is imported: {0} {1}", path, why)));
    }

    // Whatever a text holds past the last configuration takes one line, and each quote one printable line.
    std::string noise = StringUtils::Replace(original, "GeneralConfig:\n{", R"(GeneralConfig:
{"\u001b]0;x\u0007\n":1,)");
    // The 172 surplus blocks must be summed up as the first name and 171 more, not listed one by
    // one.
    for (int block = 0; block < 172; ++block)
        noise += fmt::format("Noise{0}:\n\x1b[2J{{}}\n", block);
    platform.clipboard.content = noise;
    ConfigExportImport::Paste();
    EXPECT_THAT(messages,
                testing::Contains("the balance text for GeneralConfig: \\x1b]0;x\\x07\\x0a matches no "
                                  "field and is passed over"));
    // Six fitting blocks and one surplus. A start refuses the whole text for that, where Paste
    // above only left the surplus out.
    platform.files.contents[path] = original + "Noise:\n{}\n";
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre("the balance text's blocks past the last configuration are not "
                                          "applied: Noise0 and 171 blocks more",
                                          "/data/SaveBalance.dat is not applied at start: it holds 7 blocks, "
                                          "and 6 are needed, one for each configuration"));
    platform.files.contents[path] = "GeneralConfig:\n{}\n";
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it holds 1 block, and 6 are needed")));
}

TEST_F(RaceRules, ABalanceFileThatCannotBeReadOrWrittenIsNamedInALine) {
    StartGame();
    const std::function<void()> uses[] = {ConfigExportImport::Load, ConfigExportImport::Save,
                                          ConfigExportImport::ClearSave};
    // The file has to exist, or Load would report it as missing before a disk failure could
    // matter.
    platform.files.contents[ConfigExportImport::path()] = ConfigExportImport::Export();
    for (const std::function<void()>& use : uses) {
        // The count starts from zero for each use, so the first file operation of each one fails.
        // For Save that is the write to a name ending in a tilde, as its message shows.
        platform.files.operations = 0;
        platform.files.failingOperation = 0;
        use();
    }
    platform.files.failingOperation.reset();
    const std::string failed = "the disk failed at /data/SaveBalance.dat";
    EXPECT_THAT(TakeErrors(), ElementsAre("the balance text could not be read: " + failed,
                                          "the balance text could not be saved: " + failed + "~",
                                          "the saved balance text could not be deleted: " + failed));
}

TEST_F(RaceRules, ABalanceTextLandsOnlyOnTheConfigurationsThatItNames) {
    StartGame();
    const int reward = MoneyConfig::instance()->levelWinMoneyBase;
    const int price = TarquenMoneySkinConfig::instance()->priceBase;
    const std::string edited = StringUtils::Replace(
        EditedBalance(fmt::format(R"("levelWinMoneyBase":{0})", reward),
                      fmt::format(R"("levelWinMoneyBase":{0})", reward + 1)),
        fmt::format(R"("priceBase":{0})", price), fmt::format(R"("priceBase":{0})", price + 1));
    // Cuts a block from its heading through the blank line after it; the + 2 takes in both line
    // feeds. It works on a copy, so edited stays whole. The name must occur in the text, as erase
    // throws when find has found nothing.
    const auto without = [&](std::string_view name) {
        const std::size_t start = edited.find(fmt::format("{0}:\n", name));
        return std::string(edited).erase(start, edited.find("\n\n", start) + 2 - start);
    };
    const std::string lastBlock = edited.substr(edited.find("TarquenProgressSkinConfig:\n"));

    // At start only a text with one block for each configuration is applied, and any other is named.
    const std::pair<std::string, int> partial[] = {{without("TarquenProgressSkinConfig"), 5},
                                                   {edited + lastBlock, 7}};
    for (const auto& [text, blocks] : partial) {
        platform.files.contents[ConfigExportImport::path()] = text;
        // Drops earlier notes, so that the check for unmatched fields at the end of the loop
        // speaks of this restart alone.
        messages.clear();
        Restart();
        EXPECT_EQ(MoneyConfig::instance()->levelWinMoneyBase, reward);
        EXPECT_EQ(TarquenMoneySkinConfig::instance()->priceBase, price);
        EXPECT_THAT(TakeErrors(), ElementsAre(fmt::format("/data/SaveBalance.dat is not applied at start: it "
                                                          "holds {0} blocks, and 6 are needed, one for each "
                                                          "configuration",
                                                          blocks)));
        EXPECT_THAT(messages, testing::Not(testing::Contains(HasSubstr("matches no field"))));
    }
    // Loaded, a block past the last configuration is named.
    ConfigExportImport::Load();
    EXPECT_EQ(MoneyConfig::instance()->levelWinMoneyBase, reward + 1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("the balance text's block TarquenProgressSkinConfig is not applied, "
                            "as no configuration stands at its place"));

    // Loaded, the blocks that come to a configuration of another name are passed over, and the rest apply.
    ConfigExportImport::Import(EditedBalance(fmt::format(R"("levelWinMoneyBase":{0})", reward + 1),
                                             fmt::format(R"("levelWinMoneyBase":{0})", reward)));
    const std::string generalBlock = edited.substr(0, edited.find("GeneralViewConfig:\n"));
    // Moves the first block to the fourth place. Three blocks slide forward by one, so the first
    // four places hold wrong names, while the last two match again and apply.
    platform.files.contents[ConfigExportImport::path()] = StringUtils::Replace(
        without("GeneralConfig"), "TarquenMoneySkinConfig:\n", generalBlock + "TarquenMoneySkinConfig:\n");
    ConfigExportImport::Load();
    EXPECT_EQ(MoneyConfig::instance()->levelWinMoneyBase, reward);
    EXPECT_EQ(TarquenMoneySkinConfig::instance()->priceBase, price + 1);
    const auto notApplied = [](std::string_view block, std::string_view config) {
        return fmt::format("the balance text's block {0} is not applied to {1}, which stands at its place",
                           block, config);
    };
    EXPECT_THAT(TakeErrors(), ElementsAre(notApplied("GeneralViewConfig", "GeneralConfig"),
                                          notApplied("LevelGeneratorConfig", "GeneralViewConfig"),
                                          notApplied("MoneyConfig", "LevelGeneratorConfig"),
                                          notApplied("GeneralConfig", "MoneyConfig")));
}

} // namespace
} // namespace Testing
