/*
 * Sets the stage for the advertisement tests: a game in a chosen build mode, with the managers and
 * windows in one scene and the mediation faked by the platform. The fixture starts nothing on
 * construction, so StartIn has to come before anything that reaches into the scene. Results gather
 * across calls of Watch until a test clears them.
 */
#pragma once

#include "ads/AdsTypes.h"
#include "ads/mediation/MaxSDKManager.h"
#include "engine/ui/events/EventSystem.h"
#include "game/services/TarquenAdsManager.h"
#include "scenes/dialogs/Dialogs.h"
#include "scenes/kit/Kit.h"
#include "support/Driver.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/Windows.h"

namespace Testing {

using namespace Tarquen;

/// A scene of the two managers, a window registry and a bare message window.
struct AdsTest : DriverTest {
    FakeAdMediation& mediation = platform.adMediation;

    /// What the rewarded videos asked for with Watch have reported.
    std::vector<bool> results;

    void StartIn(BuildModeType mode) {
        // The mode has to be in the settings file before the game starts below. Doubled braces are
        // fmt's way to write a single one.
        platform.files.SetAsset("settings/BuildModeSettings.json",
                                fmt::format(R"({{"_mode": {0}}})", int(mode)));
        const auto registerContent = [] {
            RegisterAdsTypes();
            Dialogs::RegisterSimulatedAds();
        };
        Start({.registerContent = registerContent, .scenes = {BuildScene}});
    }

    static TarquenAdsManager& ads() { return *TarquenAdsManager::instance(); }
    static SceneObject& canvas() { return Shown("Canvas"); }

    void Watch() {
        ads().rewarded().Show([this](bool success) { results.push_back(success); });
    }

private:
    static void BuildScene() {
        SceneObject::Create("EventSystem").AddComponent<EventSystem>();
        SceneObject::Create("Ads").AddComponent<TarquenAdsManager>();
        SceneObject::Create("Mediation").AddComponent<MaxSDKManager>().logging = true;
        const auto windows =
            Kit::Group(Kit::Overlay(SceneObject::Create("Canvas"), 0), "Windows").With<Windows>();
        const auto window = Kit::Group(windows, "Message").Hidden().With<MessageWindow>();
        // The window is still hidden here, so it has its label before it can be shown.
        window->message = Kit::Label(window, "Text", "");
    }
};

} // namespace Testing
