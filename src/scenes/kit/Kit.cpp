/*
 * Makes the basic nodes of the interface: canvases, filled shapes, pictures, texts and layout
 * groups. Most builders create a child with Group and attach one component to it, while Overlay,
 * Backed, AsRow and AsColumn work on an object that exists already. Shapes go through Panel, which
 * takes pointers, and the decorative ones then turn that off in Decoration. Slab stacks several of
 * these shapes into a raised block.
 */
#include "scenes/kit/Kit.h"

namespace Tarquen::Kit {
namespace {

FontPtr BoldFont() {
    return Font::Load("LeagueSpartan-Bold");
}

FontPtr HeavyFont() {
    return Font::Load("LeagueSpartan-ExtraBold");
}

// Sliced drawing keeps the corners at cornerSize and stretches only what lies between them, so one
// sprite serves shapes of any size.
void Slice(Image& image, const std::string& sprite, float cornerSize) {
    image.SetSprite(Sprite::Load(sprite));
    image.SetImageType(Image::Type::Sliced);
    image.SetCornerSize(cornerSize);
}

// Without this, an icon or a frame inside a button would take the click meant for the button.
Node<Image> Decoration(SceneObject& parent, std::string name, Color color) {
    const auto image = Panel(parent, std::move(name), color);
    image->raycastTarget = false;
    return image;
}

Node<Image> Frame(SceneObject& parent, std::string name, Color color, const std::string& sprite,
                  float corner) {
    const auto image = Decoration(parent, std::move(name), color);
    Slice(*image, sprite, corner);
    return image;
}

// Shared by rows and columns, which differ only in the component. It leaves stretchAcross at the
// component's default; AsRow is the one that changes it.
template <class Line>
Node<Line> AsLine(SceneObject& object, const Flow& flow) {
    const Node line(object.AddComponent<Line>());
    line->spacing = flow.spacing;
    line->padding = flow.padding;
    line->childAlignment = flow.alignment;
    line->equalLengths = flow.equal;
    return line;
}

} // namespace

// The canvas is added to the object itself and no child is made, so what is built under the object
// belongs to it.
Node<Canvas> Overlay(SceneObject& object, int depth) {
    const Node canvas(object.AddComponent<Canvas>());
    canvas->depth = depth;
    return canvas;
}

Node<Image> Panel(SceneObject& parent, std::string name, Color color, float radius) {
    return Backed(Group(parent, std::move(name)), color, radius);
}

// With a radius of 0 no sprite is set, and the image stays a plain rectangle of its colour.
Node<Image> Backed(SceneObject& object, Color color, float radius) {
    const Node image(object.AddComponent<Image>());
    image->color = color;
    if (radius > 0)
        Slice(*image, "rounded", radius);
    return image;
}

Node<Image> Picture(SceneObject& parent, std::string name, const std::string& sprite, Color color) {
    const auto image = Decoration(parent, std::move(name), color);
    image->SetSprite(Sprite::Load(sprite));
    image->SetImageType(Image::Type::Fitted);
    return image;
}

Node<Image> Icon(SceneObject& parent, std::string name, const std::string& sprite, float size, Color color) {
    return Picture(parent, std::move(name), sprite, color).Size(size, size);
}

Node<Image> Rounded(SceneObject& parent, std::string name, Color color, float radius) {
    return Frame(parent, std::move(name), color, "rounded", radius);
}

Node<Image> Outline(SceneObject& parent, std::string name, Color color, float radius) {
    return Frame(parent, std::move(name), color, "rounded-outline", radius);
}

Node<Image> Glow(SceneObject& parent, std::string name, Color color, float softness) {
    return Frame(parent, std::move(name), color, "glow", softness);
}

// Works from the back to the front: shadow, edge, bevel, face. A card with radius 36 and thickness
// 8 has a bevel of radius 33, set in by 3 at the top and sides and by 11 at the bottom, where the
// dark edge shows as the side of the block. Contents belong in the returned face, which is the
// topmost layer.
Node<Image> Slab(SceneObject& object, Palette::Swatch swatch, float radius, float thickness) {
    constexpr float Rim = 3;
    // Negative insets reach beyond the object: 14 at the sides, 4 above and 20 below, so the
    // shadow seems to fall downwards.
    Glow(object, "Shadow", Palette::Night.WithAlpha(0.4f), radius + 14).Inset({-14, -4, -14, -20});
    // The one layer that takes pointers, so that clicks on the block do not reach what lies behind
    // it.
    Rounded(object, "Edge", swatch.deep, radius)->raycastTarget = true;

    const Color highlight = Math::Lerp(swatch.light, Palette::White, 0.55f);
    const auto bevel =
        Rounded(object, "Bevel", highlight, radius - Rim).Inset({Rim, Rim, Rim, Rim + thickness});
    bevel->bottomColor = swatch.base;
    // Set in at the top only, which leaves a bright line of 3 from the bevel above it. Both fade
    // to the same base colour, so no seam shows at the bottom.
    const auto face = Rounded(bevel, "Face", swatch.light, radius - Rim).Inset({.top = Rim});
    face->bottomColor = swatch.base;
    return face;
}

Node<Text> Label(SceneObject& parent, std::string name, std::string_view text, LabelLook look) {
    const auto label = Group(parent, std::move(name)).With<Text>();
    label->color = look.color;
    // A font of nullptr stands for the text's default. A text that shrinks goes down to half its
    // size, so 22 may become 11; otherwise minSize is 0.
    label->SetStyle({.font = look.bold ? BoldFont() : nullptr,
                     .size = look.size,
                     .minSize = look.shrinks ? look.size / 2 : 0,
                     .alignment = look.alignment});
    label->SetText(text);
    return label;
}

Node<Text> Heading(SceneObject& parent, std::string name, std::string_view text, float size, Color edge) {
    const auto label = Label(parent, std::move(name), text);
    label->edgeColor = edge;
    // Replaces the style that Label has just set. Minimum, outline and shadow follow the size: 36
    // gives a minimum of 12, an outline of 3 and a shadow of 2.25.
    label->SetStyle({.font = HeavyFont(),
                     .size = size,
                     .minSize = size / 3,
                     .wrap = false,
                     .lineHeight = 1,
                     .outline = 1 + size / 18,
                     .shadow = size / 16});
    return label;
}

Node<HorizontalLayoutGroup> Row(SceneObject& parent, std::string name, Flow flow) {
    return AsRow(Group(parent, std::move(name)), flow);
}

Node<VerticalLayoutGroup> Column(SceneObject& parent, std::string name, Flow flow) {
    return AsColumn(Group(parent, std::move(name)), flow);
}

Node<HorizontalLayoutGroup> AsRow(SceneObject& object, Flow flow) {
    const auto row = AsLine<HorizontalLayoutGroup>(object, flow);
    // Keeps icons and buttons at their own height instead of pulling them to that of the row.
    row->stretchAcross = false;
    return row;
}

Node<VerticalLayoutGroup> AsColumn(SceneObject& object, Flow flow) {
    return AsLine<VerticalLayoutGroup>(object, flow);
}

// The number of columns and the cell size are fixed here, so children do not choose their own size
// and further ones add rows.
Node<GridLayoutGroup> Grid(SceneObject& parent, std::string name, int columns, Vector2 cellSize,
                           float spacing) {
    const auto grid = Group(parent, std::move(name)).With<GridLayoutGroup>();
    grid->columns = columns;
    grid->cellSize = cellSize;
    grid->spacing = spacing;
    grid->childAlignment = Anchor::Center;
    return grid;
}

} // namespace Tarquen::Kit
