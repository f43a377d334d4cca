/*
 * Bundles a pretended rewarded video, interstitial and banner behind the interface of an
 * advertisement source. MockingAdsSource owns the three by value and hands out plain pointers to
 * them, which are valid only while it lives.
 */
#pragma once

#include "ads/AdsSource.h"

// Pretended advertisements: each waits out the simulated network delay and opens a fake video.
namespace VantorelTools {

class MockedRewardedVideo final : public IRewardedVideoSource {
public:
    bool available() const override;
    void Show(std::function<void(bool)> onCompleted) override;
};

class MockedInterstitial final : public IInterstitialSource {
public:
    bool available() const override;
    void Show(std::function<void()> onCompleted) override;
};

class MockedBanner final : public IBannerSource {
public:
    bool available() const override;
    void Show() override;
    void Hide() override {}
    void Destroy() override {}
};

class MockingAdsSource final : public IAdsSource {
public:
    IRewardedVideoSource* rewarded() override { return &_rewarded; }
    IInterstitialSource* interstitial() override { return &_interstitial; }
    IBannerSource* banner() override { return &_banner; }
    void SetUserConscent(bool) override {}
    // The answer given to SetUserConscent is not kept, so this stays true after the player has
    // decided.
    bool conscentRequired() const override { return true; }

private:
    MockedRewardedVideo _rewarded;
    MockedInterstitial _interstitial;
    MockedBanner _banner;
};

} // namespace VantorelTools
