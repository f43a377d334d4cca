/*
 * Builds an image's quads from its sprite, or from a single atlas point when it has none.
 * BuildShape settles the rectangle and the pixel width the picture needs, then makes one quad,
 * nine slices or a fan of triangles. The shadow comes last, since it is made from whatever quads
 * resulted.
 */
#include "engine/ui/Image.h"

#include "engine/ui/art/Atlas.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float LargestPicture = 720;

/// The part of `whole` between two fractions of it.
Rect Portion(Rect whole, Vector2 from, Vector2 to) {
    return {glm::mix(whole.min, whole.max, from), glm::mix(whole.min, whole.max, to)};
}

/// Where a clock hand at that fraction of a turn meets the edge of the unit square.
Vector2 EdgePoint(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vector2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger component stretches the direction until it touches the square: an
    // eighth of a turn gives (1, 1), the top right corner.
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

} // namespace

void Image::SetNativeSize() {
    if (_sprite)
        rectTransform().SetSize(_sprite->size());
}

void Image::BuildShape(std::vector<Quad>& quads, Rect rect, float density) {
    if (!(rect.width() > 0 && rect.height() > 0))
        return;

    const Vector2 natural = _sprite ? _sprite->size() : rect.size();
    if (_imageType == Type::Fitted) {
        const Vector2 half = 0.5f * natural * std::min(rect.width() / natural.x, rect.height() / natural.y);
        rect = {rect.center() - half, rect.center() + half};
    }
    // The picture has to be fine enough along both sides when stretched: a 200 by 100 sprite in a
    // 100 by 100 rectangle needs a width of 200 units, not 100.
    const float pixelWidth = std::max(rect.width(), rect.height() * natural.x / natural.y) * density;

    if (_imageType == Type::Sliced && _sprite && _sprite->border() > 0) {
        AddSlices(quads, rect, density);
    } else if (_imageType == Type::FilledRadially) {
        AddSector(quads, rect, Uv(pixelWidth));
    } else {
        const Vector2 shown(_imageType == Type::FilledHorizontally ? _fillAmount : 1,
                            _imageType == Type::FilledVertically ? _fillAmount : 1);
        quads.push_back(MakeQuad(Portion(rect, {}, shown), Portion(Uv(pixelWidth), {}, shown), rect));
    }
    if (_shadow != 0)
        AddShadow(quads);
}

void Image::AddSlices(std::vector<Quad>& quads, Rect rect, float density) const {
    const float wanted = _cornerSize > 0 ? _cornerSize : _sprite->border();
    // Sizes the whole picture by its border: a sprite 64 wide with a border of 10, drawn with
    // corners of 20, asks for 128 units times the density.
    const Rect uv = Uv(_sprite->size().x * wanted / _sprite->border() * density);

    // Corners shrink to half the shorter side so that opposite ones do not overlap: a wanted 20 in
    // a rectangle of 30 by 80 becomes 15.
    const Vector2 corner = std::min({wanted, rect.width() / 2, rect.height() / 2}) / rect.size();
    const Vector2 border = _sprite->border() / _sprite->size();
    const Vector2 cuts[] = {Vector2(0), corner, 1.0f - corner, Vector2(1)};
    const Vector2 uvCuts[] = {Vector2(0), border, 1.0f - border, Vector2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto slice = [&](Rect whole, const Vector2* at) {
                return Portion(whole, {at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y});
            };
            quads.push_back(MakeQuad(slice(rect, cuts), slice(uv, uvCuts), rect));
        }
    }
}

void Image::AddSector(std::vector<Quad>& quads, Rect rect, Rect uv) const {
    const auto at = [&](Vector2 fraction) {
        return Corner{glm::mix(rect.min, rect.max, fraction), glm::mix(uv.min, uv.max, fraction),
                      1 - fraction.y};
    };
    constexpr float Octant = 1.0f / 8;
    // Steps of an eighth meet the square's corners exactly, so no triangle cuts one off. A fill of
    // 0.3 ends its steps at 0.125, 0.25 and 0.3.
    for (float from = 0; from < _fillAmount; from += Octant) {
        const Corner end = at(EdgePoint(std::min(from + Octant, _fillAmount)));
        // Repeating the last corner collapses the quad's second triangle.
        quads.push_back({{at(Vector2(0.5f)), at(EdgePoint(from)), end, end}});
    }
}

void Image::AddShadow(std::vector<Quad>& quads) const {
    // Taken beforehand because the list grows in the loop. The originals become the shadow and
    // their copies go to the end, so the whole shadow lies beneath the whole picture.
    const std::size_t count = quads.size();
    for (std::size_t i = 0; i < count; ++i) {
        quads.push_back(quads[i]);
        quads[i].edge = true;
        for (Corner& corner : quads[i].corners)
            corner.position.y -= _shadow;
    }
}

Rect Image::Uv(float width) const {
    Atlas& atlas = Atlas::shared();
    if (!_sprite)
        return {atlas.whiteUv(), atlas.whiteUv()};
    // Four sizes to the octave, so that an image that grows is not drawn anew at every step.
    const float stepped = std::exp2(std::ceil(std::log2(std::max(width, 4.0f)) * 4) / 4);
    // Keeps the longer side within LargestPicture: a sprite of 50 by 100 gets at most 360 pixels
    // of width, which makes it 720 high.
    const float limit = LargestPicture * std::min(_sprite->size().x / _sprite->size().y, 1.0f);
    return atlas.GetSprite(_sprite, static_cast<int>(std::min(stepped, limit))).uv;
}

} // namespace Engine
