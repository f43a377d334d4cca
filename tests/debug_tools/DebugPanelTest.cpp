/*
 * Works the debug panel as a person would, with corner taps, typed text and keys, and checks both
 * what it shows and what it changes in the game. OpenTab starts the game and opens the panel if
 * need be; Press, Enter and Choose scroll a control into view before they touch it. Settings and
 * device facts are read at the start, so tests put them into the pretended platform before
 * StartGame or Restart. Opening the panel pauses the game, so effects that need game time are
 * checked after closing it.
 */
#include "debug_tools/panel/DebugPanel.h"

#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "ads/AdsManager.h"
#include "core/balance/ConfigExportImport.h"
#include "core/settings/KVZSettings.h"
#include "debug_tools/logs/LogsDebugView.h"
#include "debug_tools/performance/PerformanceBudgetManager.h"
#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/resources/Preferences.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/ScrollRect.h"
#include "game/config/GeneralViewConfig.h"
#include "game/themes/SkinSet.h"
#include "game/views/TarquenLevelsView.h"
#include "support/GameTest.h"
#include "utils/text/StringUtils.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class DebugTools : public GameTest {
protected:
    static bool panelShown() { return DebugPanel::instance()->shown(); }

    // The display is asked for its size at each tap, so the gesture still meets the corner after
    // the screen has changed. The default of three taps is the full gesture, which opens the panel
    // or closes it.
    void TapCorner(int times = 3) {
        for (int i = 0; i < times; ++i)
            TapAt({10, platform.display.pixels.y - 10});
    }

    void OpenTab(const std::string& name) {
        // The game has to run before the panel is asked for, since panelShown reads the panel's
        // instance.
        if (!running())
            StartGame();
        // The corner gesture is a toggle, so repeating it on an open panel would close it.
        if (!panelShown())
            TapCorner();
        Tap(name + "TabButton");
    }

    /// Scrolls until the object is in the middle of its list, as far as the list goes.
    void ScrollTo(std::string_view path) {
        // A control outside a list is left where it is, which lets Press and Enter serve fixed
        // controls too.
        if (const ScrollRect* list = Shown(path).GetComponentInParent<ScrollRect>()) {
            const Vector2 shift = list->rectTransform().screenRect().center() - CenterOf(path);
            SceneObject& content = list->content->object();
            content.SetPosition(content.position() + Vector3(shift, 0));
            // The frame lets the list take up its new position, and pull it back at its ends,
            // before the control is tapped.
            Step();
        }
    }

    void Press(std::string_view path) {
        ScrollTo(path);
        Tap(path);
    }

    void Enter(std::string_view path, const std::string& text) {
        ScrollTo(path);
        TypeInto(path, text);
        // Return submits the entry; tests that need the field to stay in use call TypeInto
        // directly.
        PressKey(Key::Return);
    }

    void Choose(const std::string& dropdown, const std::string& option) {
        // The first press unfolds the list, and only then can the option be found beneath the
        // dropdown.
        Press(dropdown);
        Press(dropdown + "/" + option);
    }

    // Each key of the keypad is an object named after its digit.
    void EnterCode(std::string_view code) {
        for (const char digit : code)
            Tap(std::string("Keypad/") + digit);
    }

    static std::vector<std::string> TemplateNames(const auto& templates) {
        // An empty entry comes out as an empty name, so expectations can tell it from an entry
        // that was left out.
        return Utils::ConvertAll(templates,
                                 [](const auto& item) { return item ? item->object().name() : ""; });
    }

    static std::string FieldText(std::string_view path) {
        return Shown(path).RequireComponent<InputField>().text();
    }
    static bool IsOn(std::string_view path) { return Shown(path).RequireComponent<Toggle>().isOn(); }
};

TEST_F(DebugTools, ThreeQuickReleasesInTheCornerToggleThePanelAndItsOwnPause) {
    StartGame();
    // The items are built when the panel is first opened; before that it has none, not even
    // inactive ones.
    EXPECT_THAT(
        DebugPanel::instance()->object().GetComponentsInChildren<DebugPanelItemView>(Inactive::Include),
        testing::IsEmpty());
    // One tap that is two seconds old, two fresh ones and one at x = 81, outside the corner, must
    // not add up to three. The single tap that follows is the third, so the miss did not undo the
    // two before it.
    TapCorner(1);
    StepOnce(2s);
    TapCorner(2);
    TapAt({0.15f * 540, 950});
    EXPECT_FALSE(panelShown());
    TapCorner(1);
    EXPECT_TRUE(panelShown() && GameTime::paused());
    EXPECT_THAT(Utils::ConvertAll(DebugPanel::instance()->tabView->tabs, &SceneObject::name),
                ElementsAre("Tarquen", "ECS", "common", "Config", "Logs", "Performance", "ChromaKey", "Ads"));
    TapCorner();
    EXPECT_FALSE(panelShown() || GameTime::paused());

    // The player's pause comes first, and closing the panel lifts only the pause that the panel
    // itself set. The game stays paused until the player ends it with the space key.
    Tap("Overlay/Pause");
    TapCorner();
    Tap("DebugMenu/Close");
    EXPECT_TRUE(GameTime::paused());
    PressKey(Key::Space);
    EXPECT_FALSE(GameTime::paused());
}

TEST_F(DebugTools, EscapeFirstLeavesATextFieldThenClosesThePanel) {
    OpenTab("common");
    ScrollTo("Delay");
    // The text is typed without Return, so the field is still in use when the first Escape
    // arrives. That one ends the typing, and the second closes the panel.
    TypeInto("Delay", "3");
    PressKey(Key::Escape);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(platform.input.typing);
    PressKey(Key::Escape);
    EXPECT_FALSE(panelShown() || GameTime::paused());
    EXPECT_TRUE(IsShown("Menu"));
}

TEST_F(DebugTools, OutsideDevelopBuildsTheKeypadComesFirst) {
    OpenTab("common");
    // Switches the build mode from Develop to Test, after which the panel asks for its code.
    Press("Test");
    Tap("DebugMenu/Close");

    TapCorner();
    // The tabs cannot be reached behind the keypad; a tap on a control that is not to be had
    // throws.
    EXPECT_THROW(Tap("ECSTabButton"), InvalidOperationError);
    EnterCode("8547");
    // A wrong code closes the panel altogether and ends its pause, so the next attempt needs the
    // gesture again.
    EXPECT_FALSE(panelShown() || GameTime::paused());

    TapCorner();
    EnterCode("8546");
    // Six taps are two gestures, one closing the panel and one opening it. The code is not asked
    // for a second time in the same run.
    TapCorner(6);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(IsShown("Keypad"));
    // Neither the keypad nor the panel may write the code into the log.
    EXPECT_THAT(messages, testing::Each(testing::Not(HasSubstr("8546"))));
}

TEST_F(DebugTools, OutsideDevelopBuildsOnlyACodeFromTheSettingsFileOpensThePanel) {
    const std::string file = "settings/DebugPanelSettings.json";
    const std::string shut = file + " gives no password that fits, so the debug panel stays shut";
    // A password in the wrong type, a text that is not JSON, a file without a password and no file
    // at all. Column 19 is the brace after the stray comma in the second text. The line about the
    // shut panel follows in all four cases and is added below.
    const std::pair<std::optional<std::string>, std::vector<std::string>> cases[] = {
        {R"({"password": "1234"})",
         {file + ": password should be a whole number in range; it is left as it was"}},
        {R"({"password": 1234,})", {file + " is ignored: the text is not valid JSON at line 1, column 19"}},
        {R"({"startsShown": false})", {}},
        {std::nullopt, {}},
    };
    Start(GameSetup());
    for (const auto& [json, errors] : cases) {
        SCOPED_TRACE(json.value_or("no file"));
        // Drops what the former case left behind, so that each one starts from its own files
        // alone.
        platform.files.contents.clear();
        platform.files.SetAsset("settings/BuildModeSettings.json", R"({"_mode": "Test"})");
        if (json)
            platform.files.SetAsset(file, *json);
        else
            platform.files.RemoveAsset(file);
        Restart();
        // The gesture is repeated, yet the expected list holds the complaint about the password
        // once: it must not come again with each attempt.
        for (int gesture = 0; gesture < 3; ++gesture) {
            TapCorner();
            EXPECT_FALSE(panelShown() || IsShown("Keypad") || GameTime::paused());
        }
        std::vector<std::string> expected = errors;
        expected.push_back(shut);
        EXPECT_EQ(TakeErrors(), expected);
    }

    // A develop build asks for no code, and so needs none.
    platform.files.RemoveAsset("settings/BuildModeSettings.json");
    platform.files.SetAsset(file, R"({"password": 1234,})");
    Restart();
    TapCorner();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(IsShown("Keypad"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(file + " is ignored: the text is not valid JSON at line 1, column 19"));
}

TEST_F(DebugTools, AnUnknownItemCostsThePanelNeitherItsCodeNorItsOtherTabs) {
    // Starts from the file the game is delivered with, so the edits are tried on the full list of
    // items.
    const std::string authored =
        platform.files.Read(platform.files.assetsFolder() + "/settings/DebugPanelSettings.json").value();
    // A replacement that finds nothing changes nothing, so the test stops here if the file no
    // longer contains the two passages it edits.
    ASSERT_THAT(authored, testing::AllOf(HasSubstr(R"("password": 8546)"), HasSubstr(R"("LogsDebugView",)")));
    std::string edited = StringUtils::Replace(authored, R"("password": 8546)", R"("password": 1234)");
    edited = StringUtils::Replace(edited, R"("LogsDebugView",)", R"("LogsDebugView", "OldDebugView",)");
    platform.files.SetAsset("settings/DebugPanelSettings.json", edited);
    platform.files.SetAsset("settings/BuildModeSettings.json", R"({"_mode": "Test"})");
    StartGame();

    TapCorner();
    // The former code is refused, which shows that the edited file is in force and that the
    // unknown item did not make the program drop it.
    EnterCode("8546");
    EXPECT_FALSE(panelShown());
    TapCorner();
    EnterCode("1234");
    EXPECT_TRUE(panelShown());
    EXPECT_THAT(Utils::ConvertAll(DebugPanel::instance()->tabView->tabs, &SceneObject::name),
                ElementsAre("Tarquen", "ECS", "common", "Config", "Logs", "Performance", "ChromaKey", "Ads"));
    // The position is counted from zero, and the wrong entry costs only itself: the eight tabs
    // above are complete.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("itemViews.20 should be the name of a template of the "
                                                    "right kind, not OldDebugView")));
}

TEST_F(DebugTools, ASettingsFileLosesOnlyTheValuesThatDoNotFit) {
    // The check is a plain function pointer, so the lambdas given for it cannot capture anything.
    struct Case {
        const char* file;
        const char* json;
        bool (*holds)();
        std::vector<std::string> errors;
    };
    // Static, so that the lambdas below can use it without a capture.
    static const auto panel = []() -> DebugPanelSettings& { return DebugPanelSettings::instance(); };
    // A wrong value costs the smallest part that can be dropped. An unknown template leaves its
    // list, while an empty name stays as an empty entry; a wrong field keeps its value, here 3
    // presses; a wrong count inside a budget becomes 0 and the budget for "Tree" remains. Only a
    // text that is not JSON loses the whole file. The last one breaks off after 18 characters, so
    // the error is placed at column 19.
    const Case cases[] = {
        {"DebugPanelSettings",
         R"({"password": 1234, "itemViews": ["LogsDebugView", "Old", "", "AdsDebugView"]})",
         [] {
             return panel().password == 1234 &&
                    TemplateNames(panel().itemViews) ==
                        std::vector<std::string>{"LogsDebugView", "", "AdsDebugView"};
         },
         {"settings/DebugPanelSettings.json: itemViews.1 should be the name of a template of the right kind, "
          "not Old; the entry is left out"}},
        {"DebugPanelSettings",
         R"({"openPanelPresses": "5", "password": 1234, "disabledModules": ["ADS", 7], "passwrd": 1})",
         [] {
             return panel().openPanelPresses == 3 && panel().password == 1234 &&
                    panel().disabledModules == std::vector<std::string>{"ADS"};
         },
         {"settings/DebugPanelSettings.json: openPanelPresses should be a whole number in range; "
          "it is left as it was",
          "settings/DebugPanelSettings.json: disabledModules.1 should be a text; the entry is left out"}},
        {"DebugPerformanceSettings",
         R"({"performanceBudgetTracking": true, "CPUPerformanceBudget": 2000,
             "prefabsBudget": [{"prefabName": "Tree", "budgetCount": "all"},
                               {"prefabName": "Rock", "budgetCount": 5}],
             "performancePrefabsForSimulation": ["OldTree", "SimulatedTree"]})",
         [] {
             const DebugPerformanceSettings& budgets = PerformanceBudgetManager::settings();
             return budgets.performanceBudgetTracking && budgets.CPUPerformanceBudget == 2000 &&
                    budgets.GetBudget("Tree") == 0 && budgets.GetBudget("Rock") == 5 &&
                    TemplateNames(budgets.performancePrefabsForSimulation) ==
                        std::vector<std::string>{"SimulatedTree"};
         },
         {"settings/DebugPerformanceSettings.json: prefabsBudget.0.budgetCount should be a whole number "
          "in range; it takes its default",
          "settings/DebugPerformanceSettings.json: performancePrefabsForSimulation.0 should be the name of a "
          "template of the right kind, not OldTree; the entry is left out"}},
        {"DebugPanelSettings",
         R"({"password": 1234,)",
         [] { return !PasswordView::password(); },
         {"settings/DebugPanelSettings.json is ignored: the text is not valid JSON at line 1, column 19"}},
    };
    Start(GameSetup());
    for (const Case& each : cases) {
        SCOPED_TRACE(each.json);
        platform.files.contents.clear();
        platform.files.SetAsset(fmt::format("settings/{0}.json", each.file), each.json);
        Restart();
        EXPECT_TRUE(each.holds());
        EXPECT_EQ(TakeErrors(), each.errors);
    }
    // The misspelt field is a message and not an error, so it is absent from the error lists
    // above. It occurs in one case only and is told once.
    EXPECT_THAT(
        messages,
        Contains("settings/DebugPanelSettings.json: passwrd matches no field and is passed over").Times(1));
}

TEST_F(DebugTools, ThePanelLiesOnItsSideOnlyWhileTheScreenIsWide) {
    OpenTab("ECS");
    for (const Vector2Int& screen : {Vector2Int(960, 540), Vector2Int(540, 960)}) {
        platform.display.pixels = screen;
        Step(2);
        const Rect frame = Shown("DebugMenu/Frame").RequireComponent<RectTransform>().screenRect();
        // Adds the distances of two opposite corners of the frame from those of the screen; less
        // than one pixel in all means that the frame fills the screen.
        EXPECT_LT(glm::length(frame.min) + glm::distance(frame.max, Vector2(screen)), 1);
        Press("Money x10");
    }
    // One press in each position of the screen gives 10, the same as two presses in a row in
    // another test, so the change of layout neither loses nor doubles a press.
    EXPECT_EQ(money(), 10);
}

TEST_F(DebugTools, TheGamesTabChangesThemeCameraBackgroundAndHighlight) {
    StartGame();
    // Set before the panel opens, because the tab is to meet an index out of range; -5 is brought
    // back to 3.
    GeneralViewConfig::instance()->CameraIndex = -5;
    TapCorner();
    Step();
    EXPECT_EQ(TextOf("CameraIndex"), "3");
    Press("Follow camera/Next");
    EXPECT_TRUE(IsShown("Chase view"));

    Press("Theme/Night");
    Press("Background2");
    EXPECT_EQ(SkinSet::activeSet(), 2);
    EXPECT_EQ(Camera::main()->backgroundColor, Color::Hex(0x00FF00));

    Press("Highlight/Text");
    // Pressing the chosen option again must not switch it off, since one option of the group has
    // to stay chosen.
    Press("Highlight/Text");
    EXPECT_EQ(Preferences::GetString("PlayerHighlightType"), "Text");
    EXPECT_TRUE(IsOn("Highlight/Text") && !IsOn("Highlight/All"));
}

TEST_F(DebugTools, TheShellAndCommonTabsDoTheirJobsOnceHoweverOftenTheyAreShown) {
    OpenTab("ECS");
    OpenTab("common");
    // The tabs are shown again before anything is pressed. If a button gained another handler at
    // each showing, the two presses below would end above 10.
    OpenTab("ECS");
    Press("Money x10");
    Press("Money x10");
    Press("x4");
    Press("ShowPause");
    const Ref<Button> lastLevel =
        Shown("LocationsDebugView/Locations").GetComponentsInChildren<Button>().back();
    // The buttons are made alike, so this one gets a name of its own by which Press can find it.
    lastLevel->object().SetName("LastLevel");
    Press("LastLevel");
    EXPECT_EQ(money(), 10);
    EXPECT_EQ(levels().currLocationInd(), 3);
    // The button of the current level is blocked, so a jump to where the player already is cannot
    // be made.
    EXPECT_FALSE(lastLevel->interactable() || IsShown("PlayPause/Overlay"));
    Press("Reset progress");
    // Money and level index are both meant to be 0 after the reset, so their sum checks them
    // together.
    EXPECT_EQ(money() + levels().currLocationInd(), 0);

    OpenTab("common");
    Enter("Delay", "2,5");
    Enter("Delay", "soon");
    // After both entries the delay is a whole 2; the word leaves no trace.
    EXPECT_EQ(KVZSettings::instance().simulatedInternetDelay, 2);
    Enter("SharedText", "Look");
    Press("ShareDebugView/Share");
    Step(2s);
    EXPECT_THAT(messages, Contains(HasSubstr("'share' called from debug panel")).Times(1));

    // The speed was chosen while the panel held the game paused, so it shows in the time scale
    // only after closing.
    Tap("DebugMenu/Close");
    EXPECT_EQ(Time::timeScale(), 4);
}

TEST_F(DebugTools, TheShellTabReachesEveryLevelAndTheMenuNamesTheOneOnShow) {
    // The step comes first because the menu's text is brought up to date in a frame, not at the
    // moment the level changes.
    const auto banner = [this] {
        Step();
        return TextOf("Menu/LevelName");
    };
    OpenTab("ECS");
    const auto jumps = Shown("LocationsDebugView/Locations").GetComponentsInChildren<Button>();
    ASSERT_EQ(jumps.size(), 4u);
    // Levels are counted from 0 inside and from 1 on the banner, so the third button, index 2,
    // leads to "LEVEL 3".
    jumps[2]->object().SetName("Level3");
    Press("Level3");
    EXPECT_EQ(banner(), "LEVEL 3");
    Press("Reset progress");
    EXPECT_EQ(banner(), "LEVEL 1");

    // Going 49 steps from index 0 passes the four levels that have buttons of their own.
    for (int press = 0; press < 49; ++press)
        Press("Next location");
    EXPECT_EQ(levels().currLocationInd(), 49);
    // The current level is none of the four, so no button is blocked.
    EXPECT_THAT(Utils::ConvertAll(jumps, [](const Ref<Button>& jump) { return jump->interactable(); }),
                testing::Each(true));
    Tap("DebugMenu/Close");
    EXPECT_EQ(banner(), "LEVEL 50");
    const TarquenLevelView& shown = *TarquenLevelsView::instance()->shownLocationView();
    const Track& track = shown.config().GetSegment(49);
    // The view on show is made of the ground pieces of track 49, in the same order.
    EXPECT_EQ(Utils::ConvertAll(shown.object().children(), &SceneObject::name),
              Utils::ConvertAll(track, [](LevelSegmentType ground) { return EnumName(ground); }));
    // Without a difference between the two tracks, the comparison above would also hold for a view
    // that never left the first level.
    EXPECT_NE(track, shown.config().GetSegment(0));
}

TEST_F(DebugTools, AValueEditedInConfigAndSavedIsInForceAfterARestart) {
    OpenTab("Config");
    // A comma serves as the decimal sign: this is 2.5 after the restart and brings no error.
    Enter("basicSpeed/Value", "2,5");
    Enter("segmentWidth/Value", "abc");
    Enter("speedCoef/Value", "0.75");
    Press("allowed/Value");
    Enter("playersCount/Value", "-4");
    // The refused -4 does not stay in the field, which shows the 1 that is in force.
    EXPECT_EQ(FieldText("playersCount/Value"), "1");
    EXPECT_THAT(TakeErrors(), ElementsAre("GeneralConfig.segmentWidth cannot be \"abc\"; 1 is used instead",
                                          HasSubstr("playersCount cannot be -4")));

    // What gives no value is named, and the field shows the value in force again.
    const std::pair<const char*, std::vector<std::string>> refused[] = {
        {"segmentWidth", {"1e400", "nan", "-inf", "1e39", ""}},
        {"playersCount", {"1e20", "2.5", "99999999999"}},
        {"speedCoef", {"fast"}},
    };
    // The entries fail for different reasons: 1e400 is too large even for a double, 1e39 only for
    // a float, 99999999999 for an int, and 2.5 is not whole.
    for (const auto& [field, entries] : refused) {
        for (const std::string& typed : entries) {
            SCOPED_TRACE(typed);
            const std::string path = std::string(field) + "/Value";
            // Read before typing, so the test compares with the real value in force instead of a
            // number written down here.
            const std::string inForce = FieldText(path);
            Enter(path, typed);
            EXPECT_EQ(FieldText(path), inForce);
            // This field lies inside nested lists, and the error gives its full path with the
            // positions counted from zero.
            const std::string name =
                field == std::string("speedCoef") ? "playerTypes.0.segmentTypes.0.speedCoef" : field;
            EXPECT_THAT(TakeErrors(),
                        ElementsAre(fmt::format("GeneralConfig.{0} cannot be \"{1}\"; {2} is used "
                                                "instead",
                                                name, typed, inForce)));
        }
    }
    // A long entry is quoted in its first hundred bytes, and the quote closes before what is left out.
    Enter("segmentWidth/Value", std::string(150, '7'));
    EXPECT_THAT(TakeErrors(),
                ElementsAre(fmt::format("GeneralConfig.segmentWidth cannot be \"{0}…\" (50 bytes "
                                        "more); 1 is used instead",
                                        std::string(100, '7'))));
    // The edits have so far changed only the running game; saving is what carries them over the
    // restart below.
    Tap("BalanceText/Save");

    Restart();
    const GeneralConfig& config = *GeneralConfig::instance();
    EXPECT_EQ(config.basicSpeed, 2.5f);
    EXPECT_EQ(config.segmentWidth, 1);
    EXPECT_EQ(config.playerTypes[0].segmentTypes[0].speedCoef, 0.75f);
    // The single press on the switch turned it off, and that was saved along with the numbers.
    EXPECT_FALSE(config.playerTypes[0].segmentTypes[0].allowed);
}

TEST_F(DebugTools, ConfigRowsFollowAPastedTextEvenWhenItsListsAreShorter) {
    OpenTab("Config");
    GeneralConfig::instance()->basicSpeed = 9;
    // The clipboard now holds the speed 9 and the lists at their normal length.
    Tap("BalanceText/Copy");
    // The lists grow to 40 entries and the import makes the program take them up, so the paste
    // that follows has to shrink them again.
    GeneralConfig::instance()->playerTypes.resize(40);
    ConfigExportImport::Import(ConfigExportImport::Export());
    Tap("BalanceText/Paste");
    EXPECT_EQ(FieldText("basicSpeed/Value"), "9");
    // The rows belong to the pasted text; none of those made for the 40 entries may be left over.
    EXPECT_EQ(Shown("Config/General").GetComponentsInChildren<Toggle>().size(), 12);

    platform.clipboard.content = "{[\n\n";
    Tap("BalanceText/Paste");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("GeneralConfig is ignored")));
}

TEST_F(DebugTools, TheLogsTabHoldsTheErrorsOfStartUpButNoWarnings) {
    StartGame();
    // Taken from a running game, so the damaged files below start from a valid text and lie at the
    // paths the program really uses.
    const std::string balance = ConfigExportImport::Export();
    ASSERT_THAT(balance, HasSubstr(R"("basicSpeed":)"));
    const std::string balancePath = ConfigExportImport::path();
    const std::string savePath = Serialization::path();
    // The files are changed between the end of one run and the start of the next, so it is the
    // start-up that meets them.
    Kill();
    // The replacement keeps the text valid JSON: it adds an unknown field, gives the speed a word
    // instead of a number and moves the old number to another unknown field, "was".
    platform.files.contents[balancePath] =
        StringUtils::Replace(balance, R"("basicSpeed":)", R"("pace":1,"basicSpeed":"fast","was":)");
    platform.files.contents[savePath] = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR";
    platform.files.contents["/data/Preferences.json"] = "[{";
    platform.files.SetAsset("settings/BuildModeSettings.json", R"({"_mode": "Develop",})");
    Restart();
    Step();
    const std::vector<std::string> errors = TakeErrors();
    // Stops the test if the list differs, since its first entry is used at the end. The order is
    // that in which the start reads the files.
    ASSERT_THAT(errors, ElementsAre(HasSubstr("BuildModeSettings.json is ignored"), HasSubstr("basicSpeed"),
                                    HasSubstr("Preferences.json could not be read"),
                                    HasSubstr("SaveWorld.dat could not be loaded")));
    // The unknown field was reported, but as a warning; the tab must not hold it.
    ASSERT_THAT(messages, Contains(HasSubstr("pace")));

    OpenTab("Logs");
    const std::vector<std::string> kept =
        Utils::ConvertAll(LogsCapturer::instance().capturedLogs(), &LogEntry::logString);
    EXPECT_THAT(kept, testing::IsSupersetOf(errors));
    EXPECT_THAT(kept, testing::Not(Contains(HasSubstr("pace"))));
    // The first row shows the earliest error, which was logged before the tab existed.
    EXPECT_EQ(TextOf("Entries/LogEntry"), errors[0]);
}

TEST_F(DebugTools, TheLogsTabNamesTheDeviceAndTheInstallerOnlyWhenThereIsOne) {
    struct Case {
        const char* model;
        InstallMode installMode;
        const char* installerName;
        const char* line;
    };
    const Case cases[] = {
        {"Linux x86_64", InstallMode::Unknown, "", "Linux x86_64, Unknown"},
        {"Pixel 7", InstallMode::Store, "com.android.vending", "Pixel 7, Store, com.android.vending"},
    };
    for (const Case& each : cases) {
        // A reference to the platform's own facts, filled in before the start of the game that
        // shows them.
        DeviceFacts& device = platform.device.pretended;
        device.model = each.model;
        device.installMode = each.installMode;
        device.installerName = each.installerName;
        StartGame();
        OpenTab("Logs");
        // Without an installer the line ends after the mode, with no comma left hanging.
        EXPECT_EQ(TextOf("SystemInfo"), each.line);
    }
}

TEST_F(DebugTools, LogsKeepTheEarliestAndTheNewestAndCanBeCopiedAndMailed) {
    OpenTab("Logs");
    // Errors from before are removed, so the ten places are filled by this test alone.
    Tap("Logs/Clear");
    Log::Warning("not kept");
    for (int i = 0; i < 30; ++i)
        Log::Error("flood {0}", i);
    TakeErrors();
    Step();
    const auto& kept = LogsCapturer::instance().capturedLogs();
    // Of thirty errors the first five and the last five remain, and 5 to 24 are dropped. The
    // warning logged before them takes up no place.
    EXPECT_THAT(Utils::ConvertAll(kept, &LogEntry::logString),
                ElementsAre("flood 0", "flood 1", "flood 2", "flood 3", "flood 4", "flood 25", "flood 26",
                            "flood 27", "flood 28", "flood 29"));

    // The path matches the first row, which is "flood 0".
    Press("Entries/LogEntry");
    Tap("Detail/Copy");
    EXPECT_EQ(platform.clipboard.content, "Error:flood 0\n");
    Tap("Copy all");
    EXPECT_THAT(*platform.clipboard.content,
                testing::AllOf(HasSubstr("10 Logs"), HasSubstr("Error:flood 29\n\n\n")));

    Tap("Mail all");
    Step();
    // There is no working mail service here, so some message of failure is expected; its wording
    // is left open, but it may be neither empty nor a success.
    EXPECT_THAT(TextOf("EmailingStatus"),
                testing::Not(testing::AnyOf("", "sending email...", "email sent successfully")));
    TakeErrors();
}

TEST_F(DebugTools, PerformanceShowsTrueFigures) {
    // Sizes are in bytes: 2048 << 20 is 2048 MB, and 3 << 19 is 1.5 MB.
    platform.statistics.pretendedMemory = {.system = 2048ll << 20, .totalAllocated = 3 << 19};
    platform.statistics.processorSeconds = 500;
    // The counters add up to 36e18, more than 64 bits can hold, while the idle time is 18e18 of
    // them. The 50% below comes out only if the sum does not overflow.
    platform.files.contents["/proc/stat"] =
        "cpu  9000000000000000000 0 9000000000000000000 18000000000000000000 0 0 0\n";
    OpenTab("Performance");
    Step();
    for (const char* line : {"UsagePC(does it work?) = \t-1%\n", "UsageAndroid(does it work?) = \t50%\n",
                             "RAM memory = \t2048mb\n", "GPU memory = \t0mb\n", "total used = \t1.50mb\n",
                             "code heap = \tN/A\n"})
        EXPECT_THAT(TextOf("Statistics"), HasSubstr(line));

    // Processor time moves on by 1.1 seconds together with the clock, and the figure that read -1%
    // before now has a value.
    platform.statistics.processorSeconds = 501.1;
    Step(1.1s);
    EXPECT_THAT(TextOf("Statistics"), HasSubstr("UsagePC(does it work?) = \t27%"));
    EXPECT_EQ(TextOf("Figures/FPS"), "FPS=30");
}

TEST_F(DebugTools, PerformanceSwitchesTakeEffectAndCanBeUndone) {
    OpenTab("Performance");
    Press("Switches/Cameras/On");
    // With the cameras off there is no main camera; the second press brings them back, so that the
    // rest of the test has a picture.
    EXPECT_EQ(Camera::main(), nullptr);
    Press("Switches/Cameras/On");
    Press("Canvases/On");
    EXPECT_TRUE(IsOn("Canvases/On")) << "the panel's own canvas must stay";

    Press("Controllers/Disable");
    // The panel has to go on working with the scripts off, as the button that enables them again
    // is part of it.
    Press("Scripts/Disable");
    EXPECT_FALSE(GameRoot::instance()->ViewEnabled() || GameRoot::instance()->enabled());
    Press("Scripts/Enable");
    EXPECT_TRUE(GameRoot::instance()->enabled());

    Choose("VSync", "VSync 2");
    Enter("FrameRate/Value", "0");
    Press("FrameRate/Set");
    Enter("Sleep/Value", "20");
    Press("Sleep/Set");
    // Far too long a sleep is refused with an error, and the 20 set before stays in force.
    Enter("Sleep/Value", "2000000000");
    Press("Sleep/Set");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too long")));
    EXPECT_EQ(TextOf("Sleep"), "sleep = 20");
    // The sleeping is done on the pretended clock, so the test itself does not wait.
    EXPECT_GT(platform.clock.slept, 0);
    EXPECT_EQ(platform.display.vSync, 2);
    // A frame rate of 0 is taken as given and not replaced.
    EXPECT_EQ(Time::targetFrameRate(), 0);

    Choose("Resolutions", "360 x 640 @ 60Hz");
    EXPECT_EQ(platform.display.pixels, Vector2Int(360, 640));
}

TEST_F(DebugTools, EachKindOfBudgetIsReportedOnce) {
    OpenTab("Performance");
    DebugPerformanceSettings& budgets = PerformanceBudgetManager::settings();
    budgets.prefabsBudget = {{"Tree", 2}, {"Ghost", 1}};
    // With a budget of 0 the slightest load is too much, so the report about the processor is
    // certain to come.
    budgets.CPUPerformanceBudget = 0;
    const auto simulate = [&](const char* name, const char* count) {
        Enter("PrefabName", name);
        Enter("SimulatedCount", count);
        Press("Simulate");
    };
    // Four different outcomes: a template over its budget, 3 against 2; a name without a budget; a
    // count that is not a number; and a budget for which no template exists.
    simulate("Tree", "3");
    simulate("Bush", "1");
    simulate("cpu", "many");
    EXPECT_THAT(TextOf("Budgets/State"), HasSubstr("Tree 3/2 (3)\n"));
    simulate("Ghost", "1");
    // Closing the panel ends its pause, and seven seconds of game time leave room for repeated
    // checks; still, each report is expected once.
    Tap("DebugMenu/Close");
    Step(7s);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("CPU budget exceeded (1/0)", "prefab Bush does not exist",
                            HasSubstr("FormatError"), "prefab Ghost cannot be simulated without a template",
                            "prefab Tree count is 3 excedes budget 2. Performance problems inbound"));
}

TEST_F(DebugTools, ALongNameOrNumberIsQuotedInItsFirstHundredBytes) {
    OpenTab("Performance");
    const std::string name(1'000, 'N');
    PerformanceBudgetManager::settings().prefabsBudget = {{name, 1}};
    // The long text reaches three messages in turn: as a name without a budget, as a count that is
    // no number, and as a budget without a template.
    const std::pair<std::string, std::string> typed[] = {{name + "x", "1"}, {"cpu", name}, {name, "1"}};
    for (const auto& [prefab, count] : typed) {
        // Typing away a long text would take a key press for each character.
        for (const char* field : {"PrefabName", "SimulatedCount"})
            Shown(field).RequireComponent<InputField>().SetText("");
        Enter("PrefabName", prefab);
        Enter("SimulatedCount", count);
        Press("Simulate");
    }
    Step();
    // The quote must stop after exactly 100 letters, and the whole message stays under 200 bytes
    // although the text has 1000. AllOf needs no qualification here, since its arguments are
    // matchers from gMock's own namespace.
    const auto cut = AllOf(HasSubstr(std::string(100, 'N') + "…"), HasSubstr(" bytes more)"),
                           testing::SizeIs(testing::Lt(200)));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(cut, HasSubstr("does not exist")),
                                          AllOf(cut, HasSubstr("is not a whole number")),
                                          AllOf(cut, HasSubstr("cannot be simulated without a template"))));
}

TEST_F(DebugTools, ChromaKeySwitchesObjectsButNotThoseThePanelNeeds) {
    OpenTab("ChromaKey");
    // Names each row after its text so that it can be addressed. It does so again on each call,
    // because opening a tab or another object fills the list with new rows.
    const auto row = [](std::string_view name) {
        for (SceneObject* each : Shown("Objects/Content").children())
            each->SetName("Row " + each->GetComponentInChildren<Text>()->text());
        return fmt::format("Row {0}", name);
    };
    // The panel's own object, the input system and the world have to withstand their switches, or
    // the presses that follow would find nothing to work on. Only "Balance" goes off.
    for (const char* name : {"Debug", "EventSystem", "World", "Balance"})
        Press(row(name) + "/Enabled");
    EXPECT_TRUE(IsShown("World") && IsShown("EventSystem"));
    EXPECT_FALSE(IsShown("Balance"));

    // Leaving the tab and coming back checks that the list still works when it is shown a second
    // time.
    OpenTab("Ads");
    OpenTab("ChromaKey");
    Press(row("World") + "/Open");
    EXPECT_EQ(TextOf("Browser/Path"), "World");
    Tap("Browser/Up");
    // One step up from "World" is the top level again, where "Balance" is listed although it is
    // switched off.
    EXPECT_EQ(TextOf(row("Balance")), "Balance");

    Tap("Groups/Group/Enabled");
    EXPECT_FALSE(IsShown("World/Park"));
    // The group's single object counts as disabled, but remains part of the total.
    EXPECT_EQ(TextOf("Group/Counts"), "1 total 0 enabled 1 disabled");
}

TEST_F(DebugTools, TheAdsTabSwitchesSourcesAndCountsResults) {
    OpenTab("Ads");
    // Gives the ad source time to have an ad ready before its state is read.
    Step(1s);
    EXPECT_TRUE(IsOn("Rewarded/Available"));
    Press("NoAds");
    // The tab updates the state in a frame, so the change of source is visible only after this
    // step.
    Step();
    EXPECT_FALSE(IsOn("Rewarded/Available"));

    Press("Skipped");
    Press("Show rewarded");
    Press("Show interstitial");
    Step();
    EXPECT_EQ(AdsManager::instance()->sourceTypeRewarded(), AdSourceType::omitShowingAndSuccess);
    // Joins three figures into one text: watched 1, failed 0, completed 1.
    EXPECT_EQ(TextOf("Watched/Figure") + TextOf("Failed/Figure") + TextOf("Completed/Figure"), "101");
    EXPECT_EQ(TextOf("Real source/Figure"), "MaxSDKManager");
}

} // namespace
} // namespace Testing
