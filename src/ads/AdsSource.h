#pragma once

#include "utils/Framework.h"

#include <boost/describe.hpp>

#include <functional>

// Where advertisements come from. Every Show reports its end exactly once.
namespace VantorelTools {

enum class AdType { RewardedVideo, Interstitial, Banner };
BOOST_DESCRIBE_ENUM(AdType, RewardedVideo, Interstitial, Banner)

class IRewardedVideoSource {
public:
    virtual ~IRewardedVideoSource() = default;

    virtual bool available() const = 0;

    /// `onCompleted` hears whether the video was watched to its reward.
    virtual void Show(std::function<void(bool)> onCompleted) = 0;
};

class IInterstitialSource {
public:
    virtual ~IInterstitialSource() = default;

    virtual bool available() const = 0;
    virtual void Show(std::function<void()> onCompleted) = 0;
};

class IBannerSource {
public:
    virtual ~IBannerSource() = default;

    virtual bool available() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

class IAdsSource {
public:
    virtual ~IAdsSource() = default;

    /// Each is null while the source does not offer that kind.
    virtual IRewardedVideoSource* rewarded() = 0;
    virtual IInterstitialSource* interstitial() = 0;
    virtual IBannerSource* banner() = 0;

    virtual void SetUserConscent(bool accepted) = 0;

    /// Whether the player has to be asked.
    virtual bool conscentRequired() const = 0;
};

} // namespace VantorelTools
