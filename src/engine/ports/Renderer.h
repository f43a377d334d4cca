#pragma once

#include "engine/ports/Ports.h"
#include "engine/render/DrawList.h"

#include <string>

namespace Engine {

class IRenderer {
public:
    virtual ~IRenderer() = default;

    /// Draws the passes over a black screen and shows the result.
    virtual void Present(const DrawList& list) = 0;

    /// The name of the graphics interface, for diagnostics.
    virtual std::string apiName() const = 0;
};

} // namespace Engine
