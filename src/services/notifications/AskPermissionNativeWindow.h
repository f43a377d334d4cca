#pragma once

#include "services/ConfirmNativeWindow.h"

namespace VantorelTools {

/// Stands in for the system's question whether the game may send notifications.
class AskPermissionNativeWindow : public ConfirmNativeWindow {
public:
    static constexpr const char* TemplateName = "AskPermissionNativeWindow";

    static Task<bool> Ask() { return Show<AskPermissionNativeWindow>(TemplateName).Answer(); }

    BOOST_DESCRIBE_CLASS(AskPermissionNativeWindow, (ConfirmNativeWindow), (), (), ())
};

} // namespace VantorelTools
