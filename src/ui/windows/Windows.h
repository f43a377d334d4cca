#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "core/scene/ExecutionOrder.h"
#include "ui/windows/Window.h"

namespace VantorelTools {

/// The registry of the windows under it, with the backdrop that shows behind them. A lookup without a
/// registry is a NullError; it passes over windows that are destroyed or meant for the other orientation.
class Windows : public BehaviourHasInstance<Windows> {
public:
    bool fillParentRect = true;
    Ref<SceneObject> backParent;

    /// By the exact name of its object; never creates one.
    static Ref<Window> Get(std::string_view name);

    /// The first of that class or, with `inheritance`, of a subclass. When there is none, a copy of
    /// `prefab` is registered, but not shown.
    static Window* Get(const Type& type, const Window* prefab, bool inheritance);

    template <class T>
    static Ref<T> Get(const Ref<T>& prefab = {}, bool inheritance = false) {
        return static_cast<T*>(Get(TypeOf<T>(), prefab.get(), inheritance));
    }

    static bool OrientationOk(const Window& w);
    static bool portrait();
    static WindowOrientation screenOrientation();

    static bool anyShown();
    static void CloseAllBut(const Window* exception);
    static void CloseAll() { CloseAllBut(nullptr); }

    /// No window was shown when the last frame ended.
    static inline Static<bool> nothingShownAfterLoop;
    static bool inputNotBlocked() { return nothingShownAfterLoop && !anyShown(); }

    virtual bool backShown() const { return anyShown(); }
    virtual void ShowBack(bool show);

    int executionOrder() const override { return ExecutionOrder::BeforeRoot; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Entry {
        Ref<Window> window;
        /// What it was copied from, if it was.
        Ref<Window> prefab;
    };

    std::vector<Entry> _windows;

    BOOST_DESCRIBE_CLASS(Windows, (BehaviourHasInstance<Windows>), (fillParentRect, backParent), (), ())
};

} // namespace VantorelTools
