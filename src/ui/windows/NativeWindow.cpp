/*
 * Show copies a template, wires its close button and returns the copy, which stays until it is
 * destroyed, as Close does.
 */
#include "ui/windows/NativeWindow.h"

#include "engine/base/Errors.h"
#include "engine/resources/Templates.h"

namespace VantorelTools {

NativeWindow& NativeWindow::Show(const std::string& path) {
    const Ref<NativeWindow> prefab = Templates::Load<NativeWindow>(path);
    if (!prefab)
        throw NullError("there is no dialog template {0}", path);
    NativeWindow& window = Instantiate(*prefab);
    window.Show();
    return window;
}

void NativeWindow::Show() {
    // The handler is a virtual member, so a subclass's own OnClosePressed is the one called.
    if (close)
        close->onClick().Subscribe(*this, &NativeWindow::OnClosePressed);
}

void NativeWindow::Close() {
    object().Destroy();
}

} // namespace VantorelTools
