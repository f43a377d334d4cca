#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/windows/Windows.h"

namespace VantorelTools {

/// Makes the button on its object show the registered window of that name.
class OpenWindowButton : public Component {
public:
    std::string windowName;

private:
    void Awake() override {
        const auto open = [this] { Windows::Get(windowName)->SetShown(true); };
        object().RequireComponent<Button>().onClick().Subscribe(*this, open);
    }

    BOOST_DESCRIBE_CLASS(OpenWindowButton, (Component), (windowName), (), ())
};

} // namespace VantorelTools
