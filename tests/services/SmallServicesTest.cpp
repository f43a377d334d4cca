#include "services/cross_marketing/CrossMarketingFileProcessor.h"
#include "services/localization/LocalizationSettings.h"
#include "services/share/ShareManager.h"
#include "services/share/ShareSettings.h"
#include "support/Driver.h"

using namespace VantorelTools;
using namespace VantorelTools::CrossMarketingFileProcessor;
using namespace Testing;

namespace {

using Sharing = SceneTest;
using Localization = SceneTest;

TEST_F(Sharing, FailsOnlyWhenNothingWasShared) {
    // An undetermined result counts as shared; NotShared alone reports false.
    std::vector<bool> responses;
    for (const ShareResult result :
         {ShareResult::Shared, ShareResult::Undetermined, ShareResult::NotShared, ShareResult::Copied}) {
        platform.shareSheet.result = result;
        ShareManager::Share("Text", [&](bool shared) { responses.push_back(shared); });
    }
    EXPECT_THAT(responses, testing::ElementsAre(true, true, false, true));
    // A bare scene has no notice to tell of the copy.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("InfoNotification")));
    EXPECT_THAT(messages, testing::Contains(testing::HasSubstr("nobody sees: Copied to the clipboard")));
    EXPECT_FALSE(platform.shareSheet.requests.back().title);
    ShareManager::Share("Text", "Title");
    EXPECT_EQ(platform.shareSheet.requests.back().subject, "Title");
    // Each run of characters other than letters and digits becomes one hyphen: " - " gives a
    // single one, and so does the dot in 2.0.
    EXPECT_EQ(ShareSettings::GetIOSGameLink("Run - Jump 2.0", "7"),
              "https://ios-store.example.com/us/app/Run-Jump-2-0/id7");
}

TEST_F(Localization, MapsLocalesToLanguages) {
    using enum Language;
    LocalizationSettings::instance().defaultPlayerLanguage = ESP;
    // Both separators are understood. In zh-Hans-HK the script decides and not the region, and
    // locales without a language of their own, the empty one included, get the default set above.
    const std::pair<const char*, Language> cases[]{{"zh", CHs},   {"zh_TW", CHt}, {"zh-Hans-HK", CHs},
                                                   {"en_GB", EN}, {"uk_UA", UA},  {"hi", HIN},
                                                   {"de", ESP},   {"", ESP}};
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(LanguageUtils::ToLanguage(locale), language) << locale;
}

struct CrossMarketing : SceneTest {
    std::vector<CrossMarketingAppData> apps;
    std::vector<CrossMarketingShowFlag> flags;

    // The header comes without a line break, so `rows` has to begin with one.
    bool Import(const std::string& rows) { return ImportCSV(columnsLine() + rows, apps, flags); }
};

TEST_F(CrossMarketing, ImportsQuotedCellsAndFindsIcons) {
    // Both names contain "duck", and the icon added second must win as the first by name, so the
    // order of adding does not decide.
    for (const std::string name : {"b-duck", "a-duckling"})
        platform.files.SetAsset("sprites/Icons/" + name + ".svg", R"(<svg width="8" height="8"/>)");
    // The comma inside quotes does not split the cell, and the quotes stay in the name. The blank
    // line, the empty cells, the final carriage return and the mixed case of the flags are
    // accepted.
    ASSERT_TRUE(Import("\n4,\"Duck, Duck\",11,com.duck,duck,TRUE,false\n\n5,Other,,,Icons,True,True\r"));
    ASSERT_EQ(apps.size(), 2u);
    EXPECT_EQ(std::tie(apps[0].appName, apps[0].icon->name, apps[0].showIOS, apps[0].showAndroid),
              std::tuple("\"Duck, Duck\"", "Icons/a-duckling", true, false));
    EXPECT_FALSE(apps[1].icon);
    EXPECT_EQ(std::tie(flags[1].id, flags[1].show), std::tuple(5, true));
}

TEST_F(CrossMarketing, AMalformedTableKeepsTheRowsBeforeTheFault) {
    const std::string good = "\n1,A,a,b,c,True,True\n";
    // A broken structure returns false, while a cell that is no number or flag throws.
    EXPECT_FALSE(Import("\r" + good));
    EXPECT_FALSE(Import(good + "2,\"open,a,b,c,True,True"));
    EXPECT_THROW(Import(good + "x,A,a,b,c,True,True"), FormatError);
    EXPECT_THROW(Import(good + "2,A,a,b,c,True,Yes"), FormatError);
    // Imports add to the lists. The first table breaks before its good row and the other three
    // after it, so 0 + 1 + 1 + 1 = 3 rows remain.
    EXPECT_EQ(apps.size(), 3u);
    EXPECT_EQ(flags.size(), 3u);
    // A long cell is quoted in its first hundred bytes.
    EXPECT_THAT([&] { Import("\n" + std::string(1'000, '9') + "x,A,a,b,c,True,True"); },
                testing::ThrowsMessage<FormatError>(testing::SizeIs(testing::Lt(200))));
}

} // namespace
