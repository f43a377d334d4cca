#pragma once

#include "engine/ui/controls/Button.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// A dialog that stands in for one of the system's. It lives outside the registry, on a canvas of its own,
/// from Show until Close.
class NativeWindow : public Component {
public:
    Ref<Button> close;

    /// Shows a copy of the template of that name; having no such template is a NullError.
    static NativeWindow& Show(const std::string& path);

    /// The same for a template that must be a T.
    template <class T>
    static T& Show(const std::string& path) {
        return Show(path).object().RequireComponent<T>();
    }

    virtual void OnClosePressed() { Close(); }
    virtual void Close();

protected:
    NativeWindow() = default;

    virtual void Show();
    void Update() override {}

    BOOST_DESCRIBE_CLASS(NativeWindow, (Component), (close), (), ())
};

} // namespace VantorelTools
