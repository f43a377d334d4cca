#pragma once

#include "engine/async/Waits.h"
#include "ui/windows/NativeWindow.h"

namespace VantorelTools {

/// A pretended system dialog that is answered with OK or Cancel.
class ConfirmNativeWindow : public NativeWindow {
public:
    Ref<Button> okButton;
    Ref<Button> cancelButton;

protected:
    ConfirmNativeWindow() = default;

    /// Ends when the window is gone, with true if OK closed it.
    Task<bool> Answer() {
        okButton->onClick().Subscribe(*this, [this] {
            _success = true;
            Close();
        });
        cancelButton->onClick().Subscribe(*this, &NativeWindow::Close);
        co_await While([this] { return alive(); });
        co_return _success;
    }

private:
    bool _success = false;

    BOOST_DESCRIBE_CLASS(ConfirmNativeWindow, (NativeWindow), (okButton, cancelButton), (), ())
};

} // namespace VantorelTools
