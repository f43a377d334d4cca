#pragma once

#include "engine/ui/Text.h"
#include "ui/windows/Window.h"

namespace VantorelTools {

/// A text with an OK button.
class MessageWindow : public Window {
public:
    Ref<Text> message;

    /// Without `prefab`, the template "MessageWindow" serves.
    static void Show(std::string_view message, const Ref<MessageWindow>& prefab = {});

    BOOST_DESCRIBE_CLASS(MessageWindow, (Window), (message), (), ())
};

} // namespace VantorelTools
