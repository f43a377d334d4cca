/*
 * Turns level events into progression events for the analytics port. Each of the three level
 * methods picks a status and passes the level's name through Send, and a subclass can override
 * them one by one.
 */
#pragma once

#include "ads/AdsSource.h"
#include "core/scene/BehaviourHasInstance.h"
#include "engine/ports/Analytics.h"
#include "engine/ports/Device.h"

namespace VantorelTools {

/// Level events for a game that has no analytics manager of its own.
class AnalyticsEventManager : public BehaviourHasInstance<AnalyticsEventManager> {
public:
    bool isWatchedSent = false;

    virtual void LevelStart(const std::string& levelNumber) { Send(ProgressionStatus::Start, levelNumber); }
    virtual void LevelFailed(const std::string& levelNumber) { Send(ProgressionStatus::Fail, levelNumber); }
    virtual void LevelFinish(const std::string& levelNumber) {
        Send(ProgressionStatus::Complete, levelNumber);
    }

    // The advertising hooks do nothing here; they are there for a subclass to override.
    virtual void OnAdPressed(AdType, const std::string& /*placement*/, bool /*available*/) {}
    virtual void OnAdShowingFinished(AdType, const std::string& /*placement*/, const std::string& /*state*/) {
    }

    // Asks the device anew on each call, so the answer can change between two events.
    bool internet() const { return ports().device->networkReachable(); }
    std::string internetStr() const { return internet() ? "available" : "not_available"; }

private:
    // Looks the port up at every send and keeps no state, which is why it can be static.
    static void Send(ProgressionStatus status, const std::string& name) {
        ports().analytics->SendProgression(status, name);
    }

    BOOST_DESCRIBE_CLASS(AnalyticsEventManager, (BehaviourHasInstance<AnalyticsEventManager>),
                         (isWatchedSent), (), ())
};

} // namespace VantorelTools
