/*
 * Checks the base services on a pretended platform: settings, single instances, preferences, the
 * frame rate and the build string. A test puts assets or preferences in place and then reads them
 * through the services. Settings that were already read are held in memory, so a changed file is
 * followed by Restart before it is looked at again. Complaints are collected with TakeErrors and
 * compared as a whole list, so an unexpected error fails a test just as a missing one does.
 */
#include "ads/mediation/MaxSDKSettings.h"
#include "core/KVZGameRoot.h"
#include "core/VantorelManager.h"
#include "core/build/BuildInfo.h"
#include "core/build/BuildModeSettings.h"
#include "core/prefs/InPrefs.h"
#include "core/scene/BehaviourSingleton.h"
#include "core/time/FrameRate.h"
#include "engine/app/Time.h"
#include "services/mail/MailSettings.h"
#include "support/Driver.h"
#include "utils/text/StringUtils.h"

namespace Testing {
namespace {

using namespace VantorelTools;
using testing::ElementsAre;
using testing::HasSubstr;

class Foundation : public SceneTest {
protected:
    // With the real assets off, a setting comes from what the test itself supplies or else from
    // its default.
    Foundation() { platform.files.useRealAssets = false; }
};

TEST_F(Foundation, SettingsComeFromTheirFileOrElseFromTheirDefaults) {
    // The mode is given by number here and by name in later tests; both forms are accepted.
    platform.files.SetAsset("settings/BuildModeSettings.json", R"({"_mode": 2})");
    platform.files.SetAsset("settings/FrameRateSettings.json",
                            R"({"defaultFPS": 30, "defaultFPSEnabled": 7})");

    EXPECT_TRUE(BuildMode::release());
    EXPECT_TRUE(BuildModeSettings::instance().IOSEnabled);
    EXPECT_EQ(FrameRate::config().defaultFPS, 30);
    // The 7 is no truth value, so this field alone keeps its default and is named in the error
    // below. The 30 from the same file is still taken.
    EXPECT_TRUE(FrameRate::config().defaultFPSEnabled);
    // The same address twice: the settings are one shared object and not a copy made for each
    // call.
    EXPECT_EQ(&FrameRate::config(), &FrameRate::config());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FrameRateSettings.json: defaultFPSEnabled")));

    EXPECT_EQ(BuildModeSettings::instance().AssetPath(),
              "Assets/VantorelToolsGenerated/BuildMode/Resources/BuildModeSettings.asset");
    EXPECT_EQ(BuildInfo::instance().ParentFolder(), "Assets/VantorelToolsGenerated/LocalSettings/Resources");

    // With the files gone, the mode falls back to Develop, but only once the restart has dropped
    // the settings read before.
    platform.files.contents.clear();
    Restart();
    EXPECT_TRUE(BuildMode::develop());
}

// Needs no object prepared for it: asking for the instance creates one, named after the class.
class Lonely : public BehaviourSingleton<Lonely> {
    BOOST_DESCRIBE_CLASS(Lonely, (BehaviourSingleton<Lonely>), (), (), ())
};

// Follows whichever component was enabled last, where the class above keeps to the first.
class Latest : public BehaviourHasInstance<Latest> {
    BOOST_DESCRIBE_CLASS(Latest, (BehaviourHasInstance<Latest>), (), (), ())
};

TEST_F(Foundation, TheFirstSingletonSurvivesItsCopiesAndSceneLoads) {
    const Ref<Lonely> first = Lonely::instance();
    const Ref<Lonely> second = SceneObject::Create("copy").AddComponent<Lonely>();
    const Ref<VantorelManager> manager = SceneObject::Create("manager").AddComponent<VantorelManager>();
    SceneObject::Create("copy").AddComponent<VantorelManager>();
    Scene::Load(0);
    Step();
    // The reference to the copy turns false because the copy was destroyed, while the first one
    // outlives the scene load with its address unchanged.
    EXPECT_FALSE(second);
    EXPECT_EQ(&Lonely::instance(), first.get());
    EXPECT_EQ(VantorelManager::instance()->object().name(), "manager");

    // Once the only instance is destroyed, the next request makes a new one instead of handing out
    // the old reference.
    first->object().DestroyImmediate();
    EXPECT_EQ(Lonely::instance().object().name(), "Lonely");
}

TEST_F(Foundation, TheLastEnabledComponentIsTheInstance) {
    auto& first = SceneObject::Create("first").AddComponent<Latest>();
    auto& second = SceneObject::Create("second").AddComponent<Latest>();
    EXPECT_EQ(Latest::instance().get(), &second);
    // Adding the second component made it the instance; switching the first off and on again makes
    // the first the latest to be enabled.
    first.SetEnabled(false);
    first.SetEnabled(true);
    EXPECT_EQ(Latest::instance().get(), &first);
}

TEST_F(Foundation, ABareRootAppliesTheStoredFrameRate) {
    // Stored before the root starts, since it is the start that applies the rate. The repeated
    // start must find the existing root and add no second one.
    Preferences::SetInt("defaultFPSSet", 30);
    KVZGameRoot::InitOnStart();
    KVZGameRoot::InitOnStart();
    EXPECT_EQ(Scene::FindAll<KVZGameRoot>().size(), 1);
    EXPECT_EQ(Time::targetFrameRate(), 30);
}

TEST_F(Foundation, PreferencesKeepToTheirEncodings) {
    const BoolInPrefs flag("flag", true);
    EXPECT_TRUE(flag);
    // Both objects share one key. The stored 2 reads as false although the default is true, so the
    // flag is not simply "anything but zero".
    IntInPrefs("flag", 0).SetValue(2);
    EXPECT_FALSE(flag);

    const EnumInPrefs<BuildModeType> mode("mode", BuildModeType::Release);
    mode.SetValue(BuildModeType::Test);
    EXPECT_EQ(Preferences::GetString("mode"), "Test");
    // Names are matched by case. The preference object throws on such a text, while
    // PrefsUtils::GetEnum answers with the fallback it was given.
    Preferences::SetString("mode", "test");
    EXPECT_THROW(mode.value(), FormatError);
    EXPECT_EQ(PrefsUtils::GetEnum("mode", BuildModeType::Release), BuildModeType::Release);

    // Negative zero equals zero in a comparison, so the sign bit is what shows that the exact bits
    // came back.
    PrefsUtils::SetDouble("double", -0.0);
    EXPECT_EQ(Preferences::GetString("double"), "AAAAAAAAAIA=");
    EXPECT_TRUE(std::signbit(PrefsUtils::GetDouble("double", 1)));
    // This key holds the text "test", which is no stored double, so the fallback 1 is returned.
    EXPECT_EQ(PrefsUtils::GetDouble("mode", 1), 1);
}

TEST_F(Foundation, TheBuildStringIsCompletedFromTheManifest) {
    platform.device.pretended.platform = RuntimePlatform::Android;
    EXPECT_EQ(BuildInfoManager::buildInfo(), "1.0()-1-Develop-NFR-Android---");
    EXPECT_EQ(BuildInfo::CreateDateStringNow(), "05.06.21");

    platform.files.SetAsset("settings/BuildInfo.json", R"({"buildVersion": "0", "dateString": "05.06.21"})");
    platform.files.SetAsset("settings/BuildModeSettings.json",
                            R"({"_mode": "Release", "releaseErrors": "icon"})");
    platform.files.SetAsset(BuildInfoManager::ManifestFile,
                            R"({"scmCommitId": "0123456789abcdef", "buildNumber": 57})");
    // The string was already built from no files at all, so the new ones count only after a
    // restart. The commit id is then cut to its first ten characters, and the build number 57
    // appears both in the brackets and after "Cloud#".
    Restart();
    EXPECT_EQ(BuildInfoManager::buildInfo(), "1.0(57)-1-Release-NFR-Android-0123456789-Cloud#57-05.06.21");
    EXPECT_THAT(TakeErrors(), ElementsAre("Release check errors exist:\nicon"));
}

// Expected in two places, from the running program and among the findings in the built settings,
// so both have to use this exact wording.
const std::string notMarked =
    "not marked as having passed the release check: configure with -DTARQUEN_READY_TO_RELEASE=ON";

TEST_F(Foundation, AReleaseBuildThatIsNotReadyAlwaysSaysWhy) {
    // Errors that consist of blanks count as none given, and then the missing mark is the reason
    // stated. A Test build reports nothing.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {R"({"_mode": "Release"})", {"Release check errors exist:\n" + notMarked}},
        {R"({"_mode": "Release", "releaseErrors": " \n"})", {"Release check errors exist:\n" + notMarked}},
        {R"({"_mode": "Test"})", {}},
    };
    for (const auto& [settings, errors] : cases) {
        SCOPED_TRACE(settings);
        platform.files.SetAsset("settings/BuildModeSettings.json", settings);
        Restart();
        BuildInfoManager::buildInfo();
        EXPECT_EQ(TakeErrors(), errors);
    }
}

TEST_F(Foundation, TheBuildFindsWhatTheGameLacksForARelease) {
    // The assets that this build wrote and copied, whatever it was configured with.
    platform.files.useRealAssets = true;
    const BuildInfo& info = BuildInfo::instance();
    // Each text is paired with the condition, read from the same built assets, under which it has
    // to appear.
    const std::pair<std::string, bool> findings[] = {
        {notMarked, !info.readyToRelease},
        {"no build number: configure with -DTARQUEN_BUILD_NUMBER=<number>", info.buildVersion == "0"},
        {"no SDKKey for the advertisements in assets/settings/MaxSDKSettings.json",
         StringUtils::Trim(MaxSDKSettings::instance().SDKKey).empty()},
        {"no receiver, the developers' mailbox, in assets/settings/MailSettings.json",
         StringUtils::Trim(MailSettings::instance().receiver).empty()},
    };
    const auto found = StringUtils::Split(BuildModeSettings::instance().releaseErrors, '\n');
    // Findings stand one to a line. Counting them catches a finding that is repeated or out of
    // date as well as one that is absent.
    for (const auto& [finding, lacking] : findings)
        EXPECT_EQ(std::ranges::count(found, finding), lacking ? 1 : 0) << finding;
}

} // namespace
} // namespace Testing
