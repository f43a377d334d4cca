#pragma once

#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <string>

namespace Engine {

/// A picture kept as an SVG drawing, so that it is sharp at any size. The root element gives its `width`
/// and `height` in canvas units and, for a frame whose corners must not stretch, a `data-border`.
class Sprite : public Asset {
public:
    /// A drawing without a size is a FormatError.
    explicit Sprite(std::string svg);

    /// "sprites/<name>.svg" of the assets, read once. A missing or malformed file is logged and gives none.
    static std::shared_ptr<const Sprite> Load(const std::string& name) {
        return Resources::Load<Sprite>(name);
    }
    static std::shared_ptr<Sprite> FromFile(const std::string& name);

    Vector2 size() const { return _size; }

    /// The width of the nine-slice frame; 0 for a picture that stretches as a whole.
    float border() const { return _border; }

    /// The picture with its top row first. A drawing that cannot be read is logged and gives an empty one.
    Texture Rasterise(int width) const;

private:
    std::string _svg;
    Vector2 _size;
    float _border = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

} // namespace Engine
