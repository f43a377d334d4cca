/*
 * Draws labelled fields, toolbars and link buttons, and reports the user's input from the same
 * call. The caller owns the value: it is passed in, drawn and handed back changed, so nothing is
 * remembered here. IntField is a TextField whose text is then parsed.
 */
#include "debug_tools/gui/GUIUtils.h"

#include "debug_tools/panel/ParseNumber.h"
#include "engine/ports/Device.h"
#include "engine/ports/ImmediateGui.h"
#include "services/OpenURL.h"
#include "utils/Collections.h"

namespace VantorelTools::GUIUtils {

namespace {

IImmediateGui::Width WidthOption(float width) {
    return width < 0 ? std::nullopt : std::optional(width);
}

} // namespace

void URL(const std::string& name, const std::string& url) {
    if (ports().immediateGui->Button(name))
        OpenURL(url);
}

std::string Toolbar(const std::string& val, const std::vector<std::string>& options, float width) {
    // The choice is kept as text between calls, so it becomes a position for the control and is
    // turned back into text afterwards.
    const int selected =
        ports().immediateGui->Toolbar(Utils::IndexOf(options, val), options, WidthOption(width));
    return Utils::GetElementSafe(options, selected);
}

bool IntField(const std::string& title, int& value, bool& changed, float width) {
    std::string text = std::to_string(value);
    bool typed = false;
    // The text's change goes into the local `typed`, as a changed text may still be no number.
    // Typing 15 over 12 stores 15; typing abc leaves both `value` and `changed` alone.
    const std::optional<int> number =
        TextField(title, text, typed, width) ? TypedNumber<int>(text) : std::nullopt;
    if (number) {
        value = *number;
        changed = true;
    }
    return number.has_value();
}

bool TextField(const std::string& title, std::string& value, bool& changed, float width) {
    IImmediateGui& gui = *ports().immediateGui;
    gui.BeginRow();
    gui.Label(title);
    const std::string text = gui.TextField(value, WidthOption(width));
    gui.EndRow();
    if (text == value)
        return false;
    value = text;
    changed = true;
    return true;
}

} // namespace VantorelTools::GUIUtils
