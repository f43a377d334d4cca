/*
 * Publishes one component per TSelf in a static reference. EnsureExists fills it on demand, Awake
 * fills it for a component that arrives some other way, and OnDestroy empties it so that the next
 * use can create a new one.
 */
#pragma once

#include "engine/base/Static.h"
#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// A component that makes itself on first use and survives scene loads. A second one removes its object.
template <class TSelf>
class BehaviourSingleton : public Component {
public:
    static TSelf& instance() { return EnsureExists(); }

    static TSelf& EnsureExists() {
        Ref<TSelf>& published = _instance;
        if (!published)
            published = SceneObject::Create(TypeOf<TSelf>().name).template AddComponent<TSelf>();
        return *published;
    }

protected:
    bool isInstance() const { return *_instance == this; }

    void Awake() override {
        if (*_instance && !isInstance())
            return object().Destroy();
        *_instance = static_cast<TSelf*>(this);
        object().KeepAcrossScenes();
    }

    void OnDestroy() override {
        // A duplicate turned away in Awake is destroyed too, and must not clear the reference to
        // the one that stays.
        if (isInstance())
            *_instance = nullptr;
    }

private:
    static inline Static<Ref<TSelf>> _instance;

    BOOST_DESCRIBE_CLASS(BehaviourSingleton, (Component), (), (), ())
};

} // namespace VantorelTools
