#pragma once

#include "ads/AdsSource.h"
#include "engine/async/Task.h"

// What the game asks for advertisements. Each call goes to whichever source the manager names just then.
namespace VantorelTools {

class AdsManager;

class RewardedVideoSource final : public IRewardedVideoSource {
public:
    explicit RewardedVideoSource(AdsManager& manager) : _manager(manager) {}

    bool omit() const;
    bool available() const override;

    /// Tells the player when there is none.
    void Show(std::function<void(bool)> onCompleted) override;
    void Show(std::function<void()> onSuccess);

    /// Ends with the video, and gives whether it was watched.
    Task<bool> Showing();

private:
    IRewardedVideoSource* source() const;

    AdsManager& _manager;
};

class InterstitialSource final : public IInterstitialSource {
public:
    explicit InterstitialSource(AdsManager& manager) : _manager(manager) {}

    bool omit() const;
    bool available() const override;

    /// Completes at once when there is none.
    void Show(std::function<void()> onCompleted) override;
    Task<> Showing();

private:
    IInterstitialSource* source() const;

    AdsManager& _manager;
};

class BannerSource final : public IBannerSource {
public:
    explicit BannerSource(AdsManager& manager) : _manager(manager) {}

    bool omit() const;
    bool available() const override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    IBannerSource* source() const;

    AdsManager& _manager;
};

} // namespace VantorelTools
