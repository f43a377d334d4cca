/*
 * Starts the game on damaged or odd files and checks that each costs no more than itself: the
 * error names the file and the reason, and a race can still be played. Tests fill the simulated
 * file system first and start the game afterwards, because most of these files are read at the
 * start; the balance text can also be read later, through Load and Paste. TakeErrors hands over
 * the errors that a case expects, and the running game is killed before the files are set for the
 * next case.
 */
#include "core/balance/ConfigExportImport.h"
#include "engine/resources/Preferences.h"
#include "game/TarquenRoot.h"
#include "game/config/GeneralConfig.h"
#include "support/GameTest.h"
#include "utils/text/StringUtils.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Whatever a file that the game reads holds, it costs that file alone: the game starts and plays.
class BrokenFiles : public GameTest {
protected:
    const std::string preferences = platform.files.dataFolder() + "/" + Preferences::FileName;

    /// Starts with nothing in the data folder but what `prepare` puts there.
    void StartWith(const std::function<void()>& prepare) {
        // The old game goes before the folder is emptied, so nothing it writes can land among the
        // files prepared for the next start.
        if (running())
            Kill();
        platform.files.contents.clear();
        // Runs after the clearing, which would wipe its files, and before the start, which reads
        // them.
        prepare();
        StartGame();
    }

    /// The race begins and its racers move.
    void ExpectPlayable() {
        Tap("Play");
        Step(1s);
        EXPECT_EQ(levels().state(), Level::State::playing);
        EXPECT_GT(racers().player().x, 0);
    }
};

TEST_F(BrokenFiles, ANumberThatNoDoubleHoldsCostsOnlyItsText) {
    StartGame();
    // The text and the speed are taken from a sound start, before StartWith empties the data
    // folder; the speed is what each damaged start must still give.
    const std::string balance = ConfigExportImport::Export();
    const std::string balancePath = ConfigExportImport::path();
    const float basicSpeed = GeneralConfig::instance()->basicSpeed;
    const auto balanceWith = [&](const std::string& number) {
        // The old value moves to a new key, so the text stays well formed but for the number:
        // "basicSpeed":5 with 1e400 becomes "basicSpeed":1e400,"was":5.
        return StringUtils::Replace(balance, R"("basicSpeed":)", R"("basicSpeed":)" + number + R"(,"was":)");
    };
    const std::string notJson = " is ignored: the text is not valid JSON at line 1, column ";
    // A reader sets one of its two functions and leaves the other empty; an empty std::function
    // tests as false, and the loop skips it.
    struct Reader {
        std::string name;
        /// Puts the number where the reader finds it at the start, or else after it.
        std::function<void(const std::string&number)> beforeStart, afterStart;
        std::string error;
    };
    const Reader readers[] = {
        {"preferences",
         [&](const std::string& number) {
             platform.files.contents[preferences] =
                 R"([{"key":"VibroOn","integer":1,"number":)" + number + "}]";
         },
         {},
         preferences + " could not be read (the text is not valid JSON at line 1, column "},
        {"a settings asset",
         [&](const std::string& number) {
             platform.files.SetAsset("settings/FrameRateSettings.json", R"({"defaultFPS": )" + number + "}");
         },
         {},
         "settings/FrameRateSettings.json" + notJson},
        {"the balance text at start",
         [&](const std::string& number) { platform.files.contents[balancePath] = balanceWith(number); },
         {},
         "the balance text for GeneralConfig" + notJson},
        {"the balance text on Load",
         {},
         [&](const std::string& number) {
             platform.files.contents[balancePath] = balanceWith(number);
             ConfigExportImport::Load();
         },
         "the balance text for GeneralConfig" + notJson},
        {"the balance text on Paste",
         {},
         [&](const std::string& number) {
             platform.clipboard.content = balanceWith(number);
             ConfigExportImport::Paste();
         },
         "the balance text for GeneralConfig" + notJson},
    };
    // Too large for a double, with an exponent or written out.
    for (const std::string& number :
         {std::string("1e400"), std::string("-1e999"), "1" + std::string(400, '0')}) {
        for (const Reader& reader : readers) {
            SCOPED_TRACE(reader.name + " with " + number.substr(0, 6));
            StartWith([&] {
                // Takes away what the settings asset reader put there, whose error would otherwise
                // join the single one expected of the next reader.
                platform.files.RemoveAsset("settings/FrameRateSettings.json");
                if (reader.beforeStart)
                    reader.beforeStart(number);
            });
            if (reader.afterStart)
                reader.afterStart(number);
            const std::vector<std::string> errors = TakeErrors();
            // ElementsAre with one matcher demands exactly one error, so a second complaint about
            // the same file fails too.
            EXPECT_THAT(errors, ElementsAre(HasSubstr(reader.error)));
            // The message must not quote the number. Six characters suffice to find it: all of
            // 1e400 and -1e999, and 100000 for the one written out in 401 digits.
            EXPECT_THAT(errors, testing::Each(testing::Not(HasSubstr(number.substr(0, 6)))));
            EXPECT_EQ(GeneralConfig::instance()->basicSpeed, basicSpeed);
            ExpectPlayable();
        }
    }
}

TEST_F(BrokenFiles, ADataVersionAssetThatCannotBeReadCostsNoSave) {
    const std::string asset = "settings/DataVersion.json";
    StartGame();
    // Location 5 and 321 coins are the progress that each case must find again. Quit comes before
    // the copy of the files, so the copy holds the finished save.
    levels().SetLocation(5);
    TarquenRoot::instance()->money->AddMoney(321, false);
    Quit();
    const std::map<std::string, std::string> saved = platform.files.contents;
    const std::string path = platform.files.assetsFolder() + "/" + asset;
    // No text stands for no file, and an unreadable one for a folder or a file without permission.
    struct Case {
        std::optional<std::string> text;
        std::string why;
        bool unreadable = false;
    };
    // The columns can be counted in the text: {"_versionInd": 2 has 17 characters, so its missing
    // brace is reported at column 18, while 1e400 fills columns 17 to 21 and is reported at its
    // last digit.
    const Case cases[] = {
        {std::nullopt, "there is no such file"},
        {std::nullopt, "cannot read " + path + ": Permission denied", true},
        {"", "the text is not valid JSON at line 1, column 1"},
        {R"({"_versionInd": 2)", "the text is not valid JSON at line 1, column 18"},
        {R"({"_versionInd": 1e400})", "the text is not valid JSON at line 1, column 21"},
        {"null", "the text should be an object"},
        {R"("two")", "the text should be an object"},
        {"{}", "it has no _versionInd"},
        {R"({"_versionInd": 2, "note": 1})", "it holds more than _versionInd"},
        {R"({"_versionInd": "two"})",
         R"(its _versionInd, "two", is not a whole number from 1 that an int holds)"},
        {R"({"_versionInd": 1})", "it gives data version 1"},
    };
    for (const auto& [text, why, unreadable] : cases) {
        SCOPED_TRACE(why);
        if (running())
            Kill();
        // Each case begins from the same save and with no path marked unreadable, since the game
        // just killed and the case before may have changed both.
        platform.files.contents = saved;
        platform.files.unreadable.clear();
        if (text)
            platform.files.SetAsset(asset, *text);
        else
            platform.files.RemoveAsset(asset);
        if (unreadable)
            platform.files.unreadable.insert(path);
        StartGame();
        // One error has to carry all three parts: the asset, the reason, and the version 2 that
        // the game goes by instead.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(asset), HasSubstr(why),
                                                    HasSubstr("made with data version 2"))));
        EXPECT_EQ(levels().currLocationInd(), 5);
        EXPECT_EQ(money(), 321);
        ExpectPlayable();
        // A file with .unloaded in its name would mean that the save had been set aside as broken
        // instead of loaded.
        for (const auto& file : platform.files.contents)
            EXPECT_THAT(file.first, testing::Not(HasSubstr(".unloaded")));
    }
}

TEST_F(BrokenFiles, PreferencesThatCannotBeReadAreKeptBesideThemBeforeAnyIsStored) {
    struct Case {
        std::string bytes;
        std::string why;
        std::string copy;
    };
    // The length is given because the bytes include zeros: without it the string would end at the
    // first zero, after 8 bytes instead of 16.
    const std::string noise("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    // The first text lacks its closing bracket; it is 30 characters long, so the fault is at
    // column 31. The copy's number rises with each new content, and the last case repeats the
    // second, so it expects copy 2 again and not 4.
    const Case cases[] = {
        {R"([{"key":"VibroOn","integer":0})", "the text is not valid JSON at line 1, column 31", "1"},
        {noise, "the text is not valid JSON at line 1, column 1", "2"},
        {R"({"key":"VibroOn","integer":0})", "the text should be an array", "3"},
        // The same bytes again are not kept twice.
        {noise, "the text is not valid JSON at line 1, column 1", "2"},
    };
    std::map<std::string, std::string> kept;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.why);
        if (running())
            Kill();
        // The copies of the earlier cases are put back, so that the game has to pick a free number
        // or recognise the bytes that it already keeps.
        for (const auto& [path, bytes] : kept)
            platform.files.contents[path] = bytes;
        platform.files.contents[preferences] = each.bytes;
        StartGame();
        const std::string copy = preferences + ".unloaded" + each.copy;
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(fmt::format("{0} could not be read ({1}); it is kept as {2}, and "
                                            "the preferences began afresh",
                                            preferences, each.why, copy)));
        EXPECT_EQ(platform.files.contents[copy], each.bytes);

        // A change is stored only after the copy has been checked, and the step lets it reach the
        // file. The copy must outlive this write, which replaces the damaged text under the
        // original name.
        Preferences::SetInt("VibroOn", 1);
        Step();
        EXPECT_THAT(platform.files.contents[preferences], HasSubstr("VibroOn"));
        kept[copy] = each.bytes;
        // Counts the files whose names extend that of the preferences with a dot. The map is keyed
        // by path, so after the fourth case it still holds three entries, and a needless fourth
        // copy on disk would fail here.
        EXPECT_EQ(std::ranges::count_if(
                      platform.files.contents,
                      [&](const auto& file) { return file.first.starts_with(preferences + "."); }),
                  kept.size());
        ExpectPlayable();
    }
}

TEST_F(BrokenFiles, AValueTooLongIsQuotedInItsFirstHundredBytes) {
    const std::string value(100'000, 'Q');
    // The cut may fall in a path that holds the value, and a quote closes before the bytes left out.
    const auto cut = testing::AnyOf(HasSubstr(std::string(80, 'Q') + "… (999"),
                                    HasSubstr(std::string(80, 'Q') + "…\" (999"));
    struct Reader {
        std::string name;
        std::function<void()> beforeStart, afterStart;
    };
    const Reader readers[] = {
        {"a template's name in a list entry of a settings asset",
         [&] {
             platform.files.SetAsset("settings/DebugPanelSettings.json",
                                     R"({"itemViews": [")" + value + "\"]}");
         }},
        {"a key of a settings asset",
         [&] { platform.files.SetAsset("settings/FrameRateSettings.json", "{\"" + value + "\": 1}"); }},
        {"a sprite's name in a settings asset",
         [&] {
             platform.files.SetAsset("settings/TouchSettings.json", R"({"picNormal": ")" + value + "\"}");
         }},
        {"a preference of the wrong name",
         [&] {
             platform.files.contents[preferences] =
                 R"([{"key":"PlayerHighlightType","text":")" + value + "\"}]";
         }},
        {"a block's name in the balance text",
         {},
         [&] {
             platform.clipboard.content = value + ":\n{}\n\n";
             ConfigExportImport::Paste();
         }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.name);
        // StartWith calls its argument without testing it, and calling an empty std::function
        // throws, so a reader with nothing to prepare passes a function that does nothing.
        StartWith(reader.beforeStart ? reader.beforeStart : [] {});
        if (reader.afterStart)
            reader.afterStart();
        // The race is played before the messages are checked, so the limit on their length also
        // covers what is logged during play.
        ExpectPlayable();
        EXPECT_THAT(messages, testing::Contains(cut));
        EXPECT_THAT(messages, testing::Each(testing::SizeIs(testing::Lt(400))));
        // Both the messages and the errors are emptied, or the next reader could pass on the long
        // value reported by this one.
        messages.clear();
        TakeErrors();
    }
}

} // namespace
} // namespace Testing
