/*
 * Asks Require for a window of this type, from the caller's template or else the default one, and
 * fills in the text before showing it.
 */
#include "ui/windows/MessageWindow.h"

#include "engine/resources/Templates.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

void MessageWindow::Show(std::string_view message, const Ref<MessageWindow>& prefab) {
    const Ref<MessageWindow> source = prefab ? prefab : Templates::Load<MessageWindow>("MessageWindow");
    auto& window = static_cast<MessageWindow&>(Require(TypeOf<MessageWindow>(), source.get(), false));
    Utils::SetTextSafe(window.message, message);
    window.SetShown(true);
}

} // namespace VantorelTools
