#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "scenes/kit/Kit.h"
#include "ui/widgets/ToggleView.h"

// Each control comes with a size of its own, which Size, Width, Height and Wide override.
namespace Tarquen::Kit {

struct ButtonLook {
    std::string label;
    /// A sprite in front of the label, or in its place.
    std::string icon;
    Palette::Swatch swatch = Palette::Go;
    Vector2 size{280, 76};
};

/// The game's raised button, which grows while pressed and vibrates on a click.
Node<Engine::Button> Button(SceneObject& parent, std::string name, const ButtonLook& look);

/// The row inside such a button that holds its icon and label, for adding to it.
SceneObject& ContentOf(SceneObject& button);
/// The label of either kind of button, or of a toggle.
Text& LabelOf(SceneObject& control);

/// A round, red button with a cross, which the back key presses.
Node<Engine::Button> CloseButton(SceneObject& parent);

/// Has the back key press the button while its screen is on top.
Node<Engine::Button> PressedByBackKey(Node<Engine::Button> button);

/// A small, flat button for tools, as wide as its label, which is its first child.
Node<Engine::Button> FlatButton(SceneObject& parent, std::string name, std::string_view label,
                                Color color = Palette::Slate.base);

/// A check box with a label to its right.
Node<Engine::Toggle> Toggle(SceneObject& parent, std::string name, std::string_view label);

/// A sliding switch, wired to `view`.
Node<Engine::Button> Switch(SceneObject& parent, std::string name, ToggleView& view);

Node<InputField> Input(SceneObject& parent, std::string name, std::string_view placeholder = {});
/// An input of several lines.
Node<InputField> TextArea(SceneObject& parent, std::string name, std::string_view placeholder = {});

Node<Engine::Dropdown> Dropdown(SceneObject& parent, std::string name);

/// A column that scrolls; the node is the column, to be filled. Its frame takes the whole parent, or in a
/// column the height that is left.
Node<VerticalLayoutGroup> ScrollList(SceneObject& parent, std::string name,
                                     Flow flow = {.alignment = Anchor::Top});

} // namespace Tarquen::Kit
