#pragma once

#include "engine/base/Static.h"
#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// A component that others reach by its type. The last one to be created or enabled is the instance.
template <class TSelf>
class BehaviourHasInstance : public Component {
public:
    static const Ref<TSelf>& instance() { return *_instance; }

protected:
    void Awake() override { Publish(); }
    void OnEnable() override { Publish(); }

private:
    void Publish() { *_instance = static_cast<TSelf*>(this); }

    static inline Static<Ref<TSelf>> _instance;

    BOOST_DESCRIBE_CLASS(BehaviourHasInstance, (Component), (), (), ())
};

} // namespace VantorelTools
