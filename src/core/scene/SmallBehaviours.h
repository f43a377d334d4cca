#pragma once

#include "core/settings/DefinesSettings.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace VantorelTools {

/// For objects that only help while a scene is authored.
class DestroyOnAwake : public Component {
    void Awake() override { object().Destroy(); }

    BOOST_DESCRIBE_CLASS(DestroyOnAwake, (Component), (), (), ())
};

/// Shows `parent` only in builds that have the module `define` switched on.
class EnabledWhenDefine : public Component {
public:
    std::string define;
    Ref<SceneObject> parent;

private:
    void Awake() override {
        if (parent)
            parent->SetActive(DefinesSettings::Exists(define));
    }

    BOOST_DESCRIBE_CLASS(EnabledWhenDefine, (Component), (define, parent), (), ())
};

// Two tracers, for finding out when an object is switched on and off.

class CallOnEnable : public Component {
    void OnEnable() override { Log::Info("hi"); }
    void OnDisable() override { Log::Info("bye"); }

    BOOST_DESCRIBE_CLASS(CallOnEnable, (Component), (), (), ())
};

class LogOnEnable : public Component {
    void OnEnable() override { Log::Info("OnEnable"); }
    void OnDisable() override { Log::Info("OnDisable"); }

    BOOST_DESCRIBE_CLASS(LogOnEnable, (Component), (), (), ())
};

} // namespace VantorelTools
