/*
 * Starts two outside services from their components' Start and records when each is ready. The
 * analytics count as ready as soon as Initialize returns, the social events only once their
 * callback has run.
 */
#pragma once

#include "ads/IntegrationManager.h"
#include "engine/ports/Analytics.h"
#include "engine/ports/Device.h"

namespace VantorelTools {

/// Starts the analytics.
class GAManager : public IntegrationManager<GAManager> {
public:
    bool ready() const { return _ready; }

private:
    void Start() override {
        ports().analytics->Initialize();
        _ready = true;
        // The build version is set after Initialize, and by then ready() is already true.
        ports().analytics->SetBuild(ports().device->facts().version);
    }

    bool _ready = false;

    BOOST_DESCRIBE_CLASS(GAManager, (IntegrationManager<GAManager>), (), (), ())
};

/// Starts the social network's app events.
class FBManager : public IntegrationManager<FBManager> {
public:
    bool ready() const { return _ready; }

private:
    void Start() override {
        // The callback may come after this component has gone, so it holds a Ref and tests it
        // before touching the flag.
        ports().socialEvents->Initialize([self = Ref(this)] {
            if (self)
                self->_ready = true;
        });
    }

    bool _ready = false;

    BOOST_DESCRIBE_CLASS(FBManager, (IntegrationManager<FBManager>), (), (), ())
};

class FBSettings : public SettingsScriptable<FBSettings> {
public:
    std::string FacebookAppName;
    std::string FacebookAppId;
    bool logs = false;

    BOOST_DESCRIBE_CLASS(FBSettings, (SettingsScriptable<FBSettings>), (FacebookAppName, FacebookAppId, logs),
                         (), ())
};

} // namespace VantorelTools
