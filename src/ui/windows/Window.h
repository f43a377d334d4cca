#pragma once

#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

namespace VantorelTools {

enum class WindowOrientation { Both, Portrait, Landscape };
BOOST_DESCRIBE_ENUM(WindowOrientation, Both, Portrait, Landscape)

/// A screen that overlays the scene. It is shown exactly while its object is active. The static operations
/// go through the registry, Windows.
class Window : public Component {
public:
    bool closeOthers = true;
    /// The screen orientations in which the registry offers this window.
    WindowOrientation orientation = WindowOrientation::Both;

    virtual void OnClosePressed() { SetShown(false); }

    virtual bool shown() const { return object().activeSelf(); }
    virtual void SetShown(bool value);

    /// The registered window of exactly that class, if any.
    template <class T>
    static Ref<T> Get() {
        return static_cast<T*>(Find(TypeOf<T>(), nullptr, false));
    }

    /// Shows the window of that class or a subclass, made from `prefab` if none is registered.
    template <class T>
    static T& Show(const Ref<T>& prefab = {}) {
        T& window = static_cast<T&>(Require(TypeOf<T>(), prefab.get(), true));
        window.SetShown(true);
        return window;
    }

    /// Returns at once; the delay is in real seconds.
    template <class T>
    static void ShowWithDelay(std::function<float(T&)> getDelay) {
        ShowLater(TypeOf<T>(), [getDelay](Window& window) { return getDelay(static_cast<T&>(window)); });
    }

    template <class T>
    static void ShowWithDelay(float delay) {
        ShowLater(TypeOf<T>(), [delay](Window&) { return delay; });
    }

protected:
    Window() = default;

    /// Windows::Get, for which finding nothing is a NullError.
    static Window& Require(const Type& type, const Window* prefab, bool inheritance);

private:
    static Window* Find(const Type& type, const Window* prefab, bool inheritance);
    static void ShowLater(const Type& type, std::function<float(Window&)> getDelay);

    BOOST_DESCRIBE_CLASS(Window, (Component), (closeOthers, orientation), (), ())
};

/// Holds the template of a window inside a settings asset. A subclass adds what authoring tools show for
/// it: `title()`, its caption, and `defaultPath()`, where to look for the template.
template <class T>
struct WindowPrefabSettings {
    Ref<T> prefab;

    BOOST_DESCRIBE_CLASS(WindowPrefabSettings, (), (prefab), (), ())
};

} // namespace VantorelTools
