#pragma once

#include "scenes/kit/Controls.h"
#include "scenes/kit/Motion.h"

namespace Tarquen::Kit {

/// The frame of a window: a card in the middle of its parent, as tall as what it holds, under a ribbon.
struct DialogFrame {
    /// The card itself; its children form a column.
    Node<VerticalLayoutGroup> body;
    Node<Image> face;
    Node<Text> title;

    /// Adds the cross on the card's corner.
    Node<Engine::Button> AddClose() const;
};

DialogFrame Dialog(SceneObject& parent, std::string_view title, float width = 460);

/// Dims the whole screen and keeps pointers from what lies below.
Node<Image> Backdrop(SceneObject& parent);

/// Makes a template's root a window that opens over the one that it interrupts. Were that one closed, there
/// would be nothing to go back to.
template <class T>
Node<T> Interruption(SceneObject& root) {
    const auto window = Adopt(root).Hidden().With<T>();
    window->closeOthers = false;
    Backdrop(window);
    return window;
}

/// A ribbon with an empty heading on it; the node and the name are the heading's.
Node<Text> Ribbon(SceneObject& parent, std::string name, float width, float textSize);

} // namespace Tarquen::Kit
