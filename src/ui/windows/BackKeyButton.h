#pragma once

#include "engine/ui/controls/Button.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Marks the button that the back key presses while what holds it is on top: a window's close button, a
/// dialog's cancel. A screen without one, such as a question that needs its answer, stays.
class BackKeyButton : public Component {
public:
    /// Clicks the button as a finger would; false when it cannot be pressed now.
    bool Press();

    BOOST_DESCRIBE_CLASS(BackKeyButton, (Component), (), (), ())
};

} // namespace VantorelTools
