#pragma once

#include "ECSGame/root/GameRoot.h"

namespace VantorelTools {

/// View logic that belongs to the root: it runs after the controllers, while the root runs its own loop.
class ViewControllerBase : public Component {
public:
    template <class T>
    static T* Get() {
        return GameRoot::instance()->Get<T>();
    }

    template <class T>
    static T& GetViewController() {
        return GameRoot::instance()->GetViewController<T>();
    }

    virtual void InitDefault() {}
    virtual void OnInited() {}
    virtual void OnUpdate() {}

protected:
    ViewControllerBase() = default;

    /// A new object for a view controller, under the root's child "ViewControllers".
    static SceneObject& CreateHome(const std::string& name);

    BOOST_DESCRIBE_CLASS(ViewControllerBase, (Component), (), (), ())
};

template <class TSelf>
class ViewController : public ViewControllerBase {
public:
    /// The last one made.
    static Ref<TSelf> instance() { return _instance->template As<TSelf>(); }

    /// The instance, which is looked for under the root, or made there, when there is none.
    static TSelf& EnsureInstance() {
        if (!*_instance)
            *_instance = GameRoot::instance()->object().GetComponentInChildren<TSelf>();
        return *_instance ? *instance() : CreateHome(TypeOf<TSelf>().name).template AddComponent<TSelf>();
    }

protected:
    ViewController() { *_instance = this; }

private:
    static inline Static<Ref<ViewControllerBase>> _instance;

    BOOST_DESCRIBE_CLASS(ViewController, (ViewControllerBase), (EnsureInstance), (), ())
};

} // namespace VantorelTools
