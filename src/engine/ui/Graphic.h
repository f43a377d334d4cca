#pragma once

#include "engine/render/UiMesh.h"
#include "engine/ui/Appearance.h"

namespace Engine {

/// Something that a canvas draws in its object's rectangle. Its shape is built once and kept until it
/// changes; moving, scaling and recolouring cost no rebuilding.
class Graphic : public UiComponent {
public:
    Color color;
    /// When set, `color` is that of the top and blends into this one; its alpha still fades the whole.
    std::optional<Color> bottomColor;
    /// Of the outline and the shadow.
    Color edgeColor = Color::Hex(0x000000);
    /// Whether pointers hit it instead of passing through.
    bool raycastTarget = true;

    /// For the canvas. `density` is how many atlas pixels a canvas unit deserves.
    void AppendTo(UiMesh& mesh, const Appearance& appearance, float density);

protected:
    struct Corner {
        Vector2 position;
        Vector2 uv;
        /// 0 for `color`, 1 for `bottomColor`.
        float blend = 0;
    };

    struct Quad {
        std::array<Corner, 4> corners;
        bool edge = false;
    };

    void MarkShapeDirty() { _page.reset(); }

    /// `blendSpan` is the area over whose height the two colours blend.
    static Quad MakeQuad(Rect area, Rect uv, Rect blendSpan);

private:
    /// Appends quads, in the object's own space, over pictures of the shared atlas.
    virtual void BuildShape(std::vector<Quad>& quads, Rect rect, float density) = 0;

    void OnEnable() override { rectTransform().MarkLayoutDirty(); }
    void RefreshShape(float density);

    std::vector<Quad> _quads;
    // What the quads were built for.
    std::shared_ptr<const Texture> _page;
    Rect _rect;
    float _density = 0;

    BOOST_DESCRIBE_CLASS(Graphic, (UiComponent), (color, bottomColor, edgeColor, raycastTarget), (), ())
};

} // namespace Engine
