#pragma once

#include "engine/base/Signal.h"
#include "engine/ports/Ports.h"

#include <string>
#include <string_view>

namespace Engine {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class BannerPosition { TopCenter, BottomCenter };

/// Whether the law of the player's region calls for the consent question.
enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

struct MediationConfiguration {
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

/// Its texts last only while it is being raised.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived };

    AdFormat format = AdFormat::Rewarded;
    Kind kind = Kind::Loaded;
    std::string_view adUnitId;
    std::string_view errorCode;
    std::string_view errorMessage;
};

/// The service that fetches and shows advertisements. Its events are raised on the main thread, possibly
/// from within the call that causes them.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    Event<const MediationConfiguration&>& onStarted() { return _started; }
    Event<const AdEvent&>& onAdEvent() { return _adEvent; }

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool initialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void ShowMediationDebugger() = 0;

    /// Ends with Loaded or LoadFailed.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;

    /// A rewarded video or an interstitial ends with at least one of RewardReceived, Hidden and
    /// DisplayFailed.
    virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

    /// Also loads the banner.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

protected:
    Signal<const MediationConfiguration&> _started;
    Signal<const AdEvent&> _adEvent;
};

} // namespace Engine
