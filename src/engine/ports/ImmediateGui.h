#pragma once

#include "engine/ports/Ports.h"

#include <optional>
#include <span>
#include <string>

namespace Engine {

class DrawList;

/// Controls that are drawn and read in one call, in every frame in which they are to be seen. They stack
/// downwards, over everything else. Without a width the layout decides.
class IImmediateGui {
public:
    using Width = std::optional<float>;

    virtual ~IImmediateGui() = default;

    /// The controls between these two stand side by side.
    virtual void BeginRow() = 0;
    virtual void EndRow() = 0;

    virtual void Label(const std::string& text) = 0;
    /// True in the frame in which it is clicked.
    virtual bool Button(const std::string& text) = 0;
    /// Gives the text after this frame's input.
    virtual std::string TextField(const std::string& text, Width width) = 0;
    /// Gives the selected position after this frame's input; -1 is none.
    virtual int Toolbar(int selected, std::span<const std::string> options, Width width) = 0;

    /// For the Application: adds this frame's controls, if there were any, to what is drawn.
    virtual void EndFrame(DrawList& list) = 0;
};

} // namespace Engine
