#pragma once

#include "engine/scene/ScreenLayer.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// Draws the graphics under it over the screen, in hierarchy order, as one mesh. The world space of that
/// interface is screen pixels. A canvas under another one only switches its branch on and off.
class Canvas final : public ScreenLayer {
public:
    /// The canvas is scaled so that this many units just fit the screen; one side gets more.
    Vector2 referenceResolution{540, 960};
    /// On a screen wider than tall, swaps the reference resolution's sides.
    bool turnsWithScreen = false;

    bool isRootCanvas() const { return &rootCanvas() == this; }
    Canvas& rootCanvas() const;

    /// Pixels per canvas unit.
    float scaleFactor() const;
    Rect pixelRect() const;

    /// Appends the objects whose graphics lie under a screen point, the topmost first.
    void Raycast(Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits);

    /// Before everything that measures it.
    int executionOrder() const override { return -10000; }

private:
    struct Item {
        Graphic* graphic;
        Appearance appearance;
    };

    void Awake() override { FitToScreen(); }
    void Update() override { FitToScreen(); }
    void Draw(DrawList& list) override;

    void FitToScreen();

    /// Brings the layout up to date and lists the graphics, back to front.
    void Refresh();
    void Collect(const SceneObject& branch, Appearance appearance);

    std::vector<Item> _items;
    std::vector<Item> _itemsOnTop;
    UiMesh _mesh;

    BOOST_DESCRIBE_CLASS(Canvas, (ScreenLayer), (referenceResolution, turnsWithScreen), (), ())
};

} // namespace Engine
