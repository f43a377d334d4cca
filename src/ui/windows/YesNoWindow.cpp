/*
 * Asks the question on a window and checks at the end of each frame whether it is still shown.
 */
#include "ui/windows/YesNoWindow.h"

#include "engine/async/Waits.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

Task<bool> YesNoWindow::Show(std::string question, Ref<YesNoWindow> prefab) {
    const Ref window = static_cast<YesNoWindow&>(Require(TypeOf<YesNoWindow>(), prefab.get(), false));
    Utils::SetTextSafe(window->question, question);
    // The window is reused, so an earlier yes would otherwise answer for one that is merely
    // closed.
    window->_yes = false;
    window->SetShown(true);
    while (window && window->shown())
        co_await EndOfFrame();
    co_return window && window->_yes;
}

void YesNoWindow::Answer(bool yes) {
    _yes = yes;
    SetShown(false);
}

} // namespace VantorelTools
