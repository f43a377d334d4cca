#pragma once

#include "ui/windows/NativeWindow.h"

namespace VantorelTools {

namespace RateApp {

/// Opens the game's page in the store.
void Open();

} // namespace RateApp

class RateAppButton : public Component {
public:
    /// May be unset.
    Ref<Button> button;

    /// Raised after the store has been opened.
    Event<>& onPressed() { return _onPressed; }

protected:
    void Awake() override;
    virtual void OnRatePressed();

private:
    Signal<> _onPressed;

    BOOST_DESCRIBE_CLASS(RateAppButton, (Component), (button), (), ())
};

/// Stands in for the system's own rating dialog.
class RateAppNativeWindow : public NativeWindow {
public:
    static constexpr const char* TemplateName = "RateAppNativeWindow";

    static void Open() { Show(TemplateName); }

    BOOST_DESCRIBE_CLASS(RateAppNativeWindow, (NativeWindow), (), (), ())
};

} // namespace VantorelTools
