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
    /// The shown window drawn over the other shown ones, if any.
    static Ref<Window> topShown();
    static void CloseAllBut(const Window* exception);
    static void CloseAll() { CloseAllBut(nullptr); }

    /// No window was shown when the last frame ended.
    static inline Static<bool> nothingShownAfterLoop;
    static bool inputNotBlocked() { return nothingShownAfterLoop && !anyShown(); }

    virtual bool backShown() const { return anyShown(); }
    virtual void ShowBack(bool show);

    /// What Escape, a phone's back button, does: presses the BackKeyButton of the screen on top, whether a
    /// window, a dialog on a canvas of its own or the debug panel. Of the windows here, only the top one
    /// counts, and a dialog without a usable one keeps the key. False when nothing was pressed.
    static bool Back();

    int executionOrder() const override { return ExecutionOrder::BeforeRoot; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Entry {
        Ref<Window> window;
        /// What it was copied from, if it was.
        Ref<Window> prefab;
    };

    std::vector<Entry> _windows;
    /// A text field had the keyboard when the last frame ended, so this frame's keys were its own.
    bool _keysTyped = false;

    BOOST_DESCRIBE_CLASS(Windows, (BehaviourHasInstance<Windows>), (fillParentRect, backParent), (), ())
};

} // namespace VantorelTools
