/*
 * Builds the advertisements page of the debug panel and registers it under the class name of its
 * view. The builder lays out one card per concern and stores the controls in the view's fields as
 * it goes, so the view never has to search for them. Buttons that show an advertisement or open a
 * debugger call straight into the view, while those that choose the source are only handed over.
 */
#include "debug_tools/items/AdsDebugView.h"
#include "scenes/debug/DebugKit.h"

namespace Tarquen::DebugScreens {

namespace {

using Tab = AdsDebugView;

// The caption takes the spare width of the row, so the returned label, which starts empty, ends up
// at the right edge.
Node<Text> Figure(SceneObject& parent, const std::string& caption) {
    return Label(Captioned(parent, caption), "Figure", "", {.size = 20, .bold = true});
}

/// The first row of one kind of advertisement; the node is its availability mark.
Node<Engine::Toggle> ShowRow(SceneObject& card, const std::string& kind, SceneCall show) {
    const auto row = Even(card);
    const auto available = Kit::Toggle(row, "Available", "Available");
    // The mark only reports a state, so a tap must not flip it. It would wear the disabled look
    // for good, which is why the tint is reset next.
    available->SetInteractable(false);
    available->disabledTint = {};
    Command(row, "Show " + kind, show);
    return available;
}

void BuildAdsTab(SceneObject& body, Tab& tab) {
    const auto list = ScrollList(body, "Ads");

    const auto source = Card(list, "Source");
    const auto types = Even(source);
    tab.realAds = Command(types, "Real");
    tab.mockedAds = Command(types, "Simulated");
    tab.omitAds = Command(types, "Skipped");
    tab.mockedUnavailable = Kit::Toggle(source, "NoAds", "Simulate having no advertisements");
    tab.adSourceTitle = Figure(source, "Real source");
    tab.internet = Figure(source, "Network");

    const auto rewarded = Card(list, "Rewarded");
    tab.rewardedAvailable = ShowRow(rewarded, "rewarded", {tab, &Tab::OnShowRewardedPressed});
    tab.rewardedSuccesses = Figure(rewarded, "Watched");
    tab.rewardedFails = Figure(rewarded, "Failed");

    const auto interstitial = Card(list, "Interstitial");
    tab.interstitialAvailable = ShowRow(interstitial, "interstitial", {tab, &Tab::OnShowInterstitialPressed});
    tab.interstitialSuccesses = Figure(interstitial, "Completed");

    tab.bannerAvailable = ShowRow(Card(list, "Banner"), "banner", {tab, &Tab::OnBannerPressed});

    const auto mediation = Even(list, "Mediation");
    Command(mediation, "Mediation debugger", {{tab, &Tab::OnMaxSDKDebugPressed}});
    Command(mediation, "Load rewarded", {{tab, &Tab::LoadAdPressed}});
    // The view gets the whole row here, so both mediation buttons go together. The network
    // debugger below is a child of the list instead and can be shown or hidden apart from them.
    tab.maxSDKParent = mediation;
    tab.gmaSDKParent = Command(list, "Network debugger", {{tab, &Tab::OnGMASDKDebugPressed}});
}

} // namespace

void RegisterAdsTab() {
    RegisterItem(BuildAdsTab);
}

} // namespace Tarquen::DebugScreens
