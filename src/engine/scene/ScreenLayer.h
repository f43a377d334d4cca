#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace Engine {

class DrawList;

/// Something that draws on the screen while it is enabled: a camera or a canvas.
class ScreenLayer : public Component {
public:
    /// Layers of a greater depth are drawn later, over the others.
    int depth = 0;

    /// The enabled layers, back to front.
    static std::span<ScreenLayer* const> inDrawOrder();

    /// For the Application: has every enabled layer draw, and presents the frame.
    static void DrawAll();

protected:
    virtual void Draw(DrawList& list) = 0;

    void OnEnable() override;
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(ScreenLayer, (Component), (depth), (), ())
};

} // namespace Engine
