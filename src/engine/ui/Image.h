#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/art/Sprite.h"

namespace Engine {

/// A sprite, or without one a plain rectangle.
class Image final : public Graphic {
public:
    enum class Type {
        Simple,
        /// As large as fits without distortion.
        Fitted,
        /// The corners of the sprite's border keep their size.
        Sliced,
        /// These show `fillAmount` of the picture: from the left, from the bottom, or clockwise from the top.
        FilledHorizontally,
        FilledVertically,
        FilledRadially,
    };

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(const SpritePtr& sprite) { Change(_sprite, sprite); }

    Type imageType() const { return _imageType; }
    void SetImageType(Type type) { Change(_imageType, type); }

    float fillAmount() const { return _fillAmount; }
    /// Kept within 0 to 1; what is not a number counts as 0.
    void SetFillAmount(float amount) { Change(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0); }

    /// How large a sliced sprite's corners are drawn; 0 for the size of its border.
    void SetCornerSize(float size) { Change(_cornerSize, size); }

    /// Draws a copy in the edge colour that far below.
    void SetShadow(float drop) { Change(_shadow, drop); }

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

private:
    template <class T>
    void Change(T& field, const T& value) {
        if (field != value) {
            field = value;
            MarkShapeDirty();
        }
    }

    void BuildShape(std::vector<Quad>& quads, Rect rect, float density) override;
    void AddSlices(std::vector<Quad>& quads, Rect rect, float density) const;
    void AddSector(std::vector<Quad>& quads, Rect rect, Rect uv) const;
    void AddShadow(std::vector<Quad>& quads) const;

    /// Where the sprite lies in the atlas, drawn at least that many pixels wide.
    Rect Uv(float width) const;

    SpritePtr _sprite;
    Type _imageType = Type::Simple;
    float _fillAmount = 1;
    float _cornerSize = 0;
    float _shadow = 0;

    BOOST_DESCRIBE_CLASS(Image, (Graphic), (), (), (_sprite, _imageType, _fillAmount, _cornerSize, _shadow))
};

} // namespace Engine
