/*
 * Shows a window of the chosen subclass through a static template and then calls its Init hook,
 * where a subclass can refresh its contents for each showing.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/windows/Window.h"

namespace VantorelTools {

/// Offers the next location.
class ChangeLocationsWindow : public Window {
public:
    Ref<Button> okButton;

    template <std::derived_from<ChangeLocationsWindow> T>
    static void Show() {
        ChangeLocationsWindow& window = Window::Show<T>();
        window.Init();
    }

    virtual void OnChangeLocationPressed();

protected:
    void Awake() override;

    /// After each showing.
    virtual void Init() {}

    BOOST_DESCRIBE_CLASS(ChangeLocationsWindow, (Window), (okButton), (), ())
};

} // namespace VantorelTools
