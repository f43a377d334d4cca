#include "services/haptics/Haptic.h"

#include "services/haptics/AndroidVibration.h"
#include "services/haptics/KVZButton.h"
#include "support/Driver.h"

using namespace VantorelTools;
using namespace VantorelTools::Internal;
using namespace Testing;
using namespace Engine::Vibration;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// An able Android device. The 90 is the strength that a one-shot gets when it asks for amplitude 0
// and the device has amplitude control.
VibratorFacts Android(int apiLevel, bool amplitudeControl = false) {
    return {apiLevel, true, true, amplitudeControl, 90};
}

struct Haptics : DriverTest {
    std::vector<Any>& played = platform.vibrator.played;

    void StartOn(RuntimePlatform system, VibratorFacts facts) {
        // A running game is quit before the device changes, so the new facts are in place when the
        // next start reads them. Clearing the record last drops whatever the earlier run played.
        if (running())
            Quit();
        platform.device.pretended.platform = system;
        platform.vibrator.pretended = facts;
        played.clear();
        StartScene();
    }
};

TEST_F(Haptics, EachDeviceGetsWhatItCanPlay) {
    // Android has one-shot effects from API level 26, so level 25 falls back to a plain duration.
    // The type 9, outside the named ones, still plays 60. Linux plays nothing, even with an able
    // vibrator's facts.
    const std::tuple<RuntimePlatform, VibratorFacts, HapticType, std::vector<Any>> cases[]{
        {RuntimePlatform::Android, Android(26, true), HapticType::Heavy, {OneShot{60, 255}}},
        {RuntimePlatform::Android, Android(30), HapticType::Light, {OneShot{40, 255}}},
        {RuntimePlatform::Android, Android(25), HapticType(9), {Plain{60}}},
        {RuntimePlatform::Android, {.apiLevel = 30, .hasVibrator = true}, HapticType::Light, {}},
        {RuntimePlatform::IPhone, {.supportsImpact = true}, HapticType::Medium, {Impact{1}}},
        {RuntimePlatform::IPhone, {}, HapticType::Medium, {}},
        {RuntimePlatform::Linux, Android(30), HapticType::Medium, {}}};
    for (const auto& [system, facts, type, expected] : cases) {
        StartOn(system, facts);
        Haptic::Vibrate(type);
        EXPECT_EQ(played, expected);
        EXPECT_EQ(Haptic::on(), !expected.empty());
    }
}

TEST_F(Haptics, AmplitudesNeedAmplitudeControl) {
    for (const bool control : {true, false}) {
        StartOn(RuntimePlatform::Android, Android(28, control));
        const Pattern pattern = AndroidVibration::ParsePattern("0, 20");
        AndroidVibration::Vibrate(10, 0);
        // With control, 999 is capped to 255. Without it the amplitudes are dropped and the
        // timings alone remain.
        AndroidVibration::Vibrate(pattern, {0, 999});
        // Leaves no record: Android's predefined effects need API level 29, and this device has
        // 28.
        AndroidVibration::VibratePredefined(1);
        EXPECT_THAT(played,
                    ElementsAre(OneShot{10, control ? 90 : 255},
                                Waveform{{{0, 20}}, control ? std::vector{0, 255} : std::vector<int>()}));
    }
}

TEST(VibrationPatterns, ABadDurationIsQuotedInItsFirstHundredBytes) {
    EXPECT_THAT([] { AndroidVibration::ParsePattern("10, " + std::string(1'000, '5') + "x"); },
                testing::ThrowsMessage<FormatError>(
                    testing::AllOf(HasSubstr("is not a duration"), testing::SizeIs(testing::Lt(200)))));
}

TEST_F(Haptics, SwitchingOffLastsAcrossRuns) {
    // Switched off on a system that cannot vibrate, then started again on one that can: the
    // silence below can come only from the stored setting.
    StartOn(RuntimePlatform::Linux, {});
    Haptic::SetOn(false);
    StartOn(RuntimePlatform::Android, Android(30));
    Haptic::Vibrate();
    EXPECT_TRUE(played.empty());
}

TEST_F(Haptics, AButtonWithASoundVibratesAndThenFails) {
    StartOn(RuntimePlatform::Android, Android(25));
    auto& button = SceneObject::Create("Button").AddComponent<Button>();
    auto& extras = button.object().AddComponent<KVZButton>();
    extras.haptic = true;
    extras.sound = "click";
    button.OnPointerClick({});
    // The vibration comes before the sound, so the failing sound does not prevent it.
    EXPECT_THAT(played, ElementsAre(Plain{50}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("audio is not enabled")));
}

} // namespace
