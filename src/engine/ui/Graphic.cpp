/*
 * Turns a graphic into triangles of the canvas's mesh in two stages. The quads, in the object's
 * own space, are kept until the rectangle, the density or the atlas page differs or the shape is
 * marked dirty. Placement, tint and fading are worked out anew at each append, so changing them
 * rebuilds nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/art/Atlas.h"

namespace Engine {
namespace {

Vector4 Premultiplied(Color color) {
    const float alpha = Math::Clamp01(color.a);
    return {Math::Clamp01(color.r) * alpha, Math::Clamp01(color.g) * alpha, Math::Clamp01(color.b) * alpha,
            alpha};
}

std::array<std::uint8_t, 4> ToBytes(Vector4 color) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): no channel is negative.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255 + 0.5f); };
    return {byte(color.x), byte(color.y), byte(color.z), byte(color.w)};
}

bool Overlap(Rect a, Rect b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

} // namespace

void Graphic::AppendTo(UiMesh& mesh, const Appearance& appearance, float density) {
    const bool clippedAway = appearance.clip && !Overlap(*appearance.clip, rectTransform().screenRect());
    if (color.a * appearance.tint.color.a <= 0 || clippedAway)
        return;
    RefreshShape(density);
    if (_quads.empty())
        return;

    // Neighbours with the same page and clip share a batch. A change of either starts a new one at
    // the present end of the indices, which keeps the back-to-front order.
    if (mesh.batches.empty() || mesh.batches.back().texture != _page ||
        mesh.batches.back().clip != appearance.clip)
        mesh.batches.push_back({_page, appearance.clip, static_cast<std::uint32_t>(mesh.indices.size())});

    const auto faded = [&](Color ink) {
        return Premultiplied(appearance.tint.Apply(ink.WithAlpha(ink.a * color.a)));
    };
    // The alpha is set to 1 because faded already multiplies by the alpha of color; passing color
    // as it is would count it twice and turn 0.5 into 0.25.
    const Vector4 top = faded(color.WithAlpha(1));
    const Vector4 bottom = bottomColor ? faded(*bottomColor) : top;
    const auto flat = ToBytes(top);
    const auto edge = ToBytes(faded(edgeColor));
    const Matrix4& toScreen = object().localToWorld();
    const glm::mat3x2 placement{Vector2(toScreen[0]), Vector2(toScreen[1]), Vector2(toScreen[3])};

    for (const Quad& quad : _quads) {
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (const Corner& corner : quad.corners) {
            const auto ink = quad.edge     ? edge
                             : bottomColor ? ToBytes(glm::mix(top, bottom, corner.blend))
                                           : flat;
            mesh.vertices.push_back({placement * Vector3(corner.position, 1), corner.uv, ink});
        }
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
        mesh.batches.back().indexCount += 6;
    }
}

Graphic::Quad Graphic::MakeQuad(Rect area, Rect uv, Rect blendSpan) {
    const auto corner = [&](Vector2 fraction) {
        const Vector2 position = glm::mix(area.min, area.max, fraction);
        // Runs from 0 at the top of the span to 1 at its bottom. The height counts as at least 1,
        // so an empty span does not divide by zero.
        const float blend =
            Math::Clamp01((blendSpan.max.y - position.y) / std::max(blendSpan.height(), 1.0f));
        return Corner{position, glm::mix(uv.min, uv.max, fraction), blend};
    };
    return {{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}};
}

void Graphic::RefreshShape(float density) {
    const Rect rect = rectTransform().rect();
    if (rect != _rect || density != _density)
        MarkShapeDirty();
    _rect = rect;
    _density = density;

    // When the atlas turns its page halfway, the pictures before that are on the wrong one.
    constexpr int Attempts = 4;
    // The page is noted before building, so a turn during BuildShape shows up in the next
    // comparison and the quads are built again. MarkShapeDirty relies on the same test, as an
    // empty page does not match the atlas's.
    for (int attempt = 0; attempt < Attempts && _page != Atlas::shared().page(); ++attempt) {
        _page = Atlas::shared().page();
        _quads.clear();
        BuildShape(_quads, rect, density);
    }
}

} // namespace Engine
