#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Text.h"
#include "ui/windows/Window.h"

namespace VantorelTools {

/// A question that can be awaited.
class YesNoWindow : public Window {
public:
    Ref<Text> question;

    /// Gives the answer once the window is hidden. Anything but the yes button is no.
    static Task<bool> Show(std::string question, Ref<YesNoWindow> prefab = {});

    void OnYesPressed() { Answer(true); }
    void OnNoPressed() { Answer(false); }

private:
    void Answer(bool yes);

    bool _yes = false;

    BOOST_DESCRIBE_CLASS(YesNoWindow, (Window), (question), (), ())
};

} // namespace VantorelTools
