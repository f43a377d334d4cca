#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "scenes/kit/Node.h"
#include "scenes/kit/Palette.h"

/// The pieces of which every screen is built. Each builder adds a child to `parent` and returns its Node:
///
///     const auto row = Kit::Row(body, "Reward").Height(60);
///     Kit::Icon(row, "Coin", "coin", 48);
///     view.rewardText = Kit::Heading(row, "Amount", "0", 40);
///
/// Controls.h has the buttons and fields, and Dialog.h the window frame.
namespace Tarquen::Kit {

/// Makes `object` a root canvas of that Depth.
Node<Canvas> Overlay(SceneObject& object, int depth);

/// A filled rectangle that catches pointers; round-cornered when given a radius.
Node<Image> Panel(SceneObject& parent, std::string name, Color color, float radius = 0);
/// Gives an existing node such a background.
Node<Image> Backed(SceneObject& object, Color color, float radius = 0);

// Decoration, which lets pointers through.

/// A sprite of assets/sprites, as large as fits.
Node<Image> Picture(SceneObject& parent, std::string name, const std::string& sprite, Color color = {});
Node<Image> Icon(SceneObject& parent, std::string name, const std::string& sprite, float size,
                 Color color = {});
Node<Image> Rounded(SceneObject& parent, std::string name, Color color, float radius);
Node<Image> Outline(SceneObject& parent, std::string name, Color color, float radius);
/// A patch that fades out over `softness` at its edges: a shadow or a halo.
Node<Image> Glow(SceneObject& parent, std::string name, Color color, float softness);

/// Adds the layers of a raised, glossy block that fills `object`, and returns its top face.
Node<Image> Slab(SceneObject& object, Palette::Swatch swatch, float radius, float thickness);

struct LabelLook {
    float size = 22;
    Color color = Palette::White;
    Vector2 alignment = Anchor::Center;
    bool bold = false;
    /// Shrinks to fit its rectangle instead of running out of it.
    bool shrinks = false;
};

/// Plain text, wrapped at its width.
Node<Text> Label(SceneObject& parent, std::string name, std::string_view text, LabelLook look = {});

/// Heavy, outlined text that reads over anything. It wraps only at "\n", and shrinks to fit.
Node<Text> Heading(SceneObject& parent, std::string name, std::string_view text, float size,
                   Color edge = Palette::Ink);

struct Flow {
    float spacing = 8;
    Margins padding;
    Vector2 alignment = Anchor::Center;
    /// Children share the length equally.
    bool equal = false;
};

/// Children side by side, each as tall as it asks.
Node<HorizontalLayoutGroup> Row(SceneObject& parent, std::string name, Flow flow = {});
/// Children from the top down, each as wide as the column.
Node<VerticalLayoutGroup> Column(SceneObject& parent, std::string name,
                                 Flow flow = {.alignment = Anchor::Top});
Node<GridLayoutGroup> Grid(SceneObject& parent, std::string name, int columns, Vector2 cellSize,
                           float spacing);

/// These make a row or a column of an existing node.
Node<HorizontalLayoutGroup> AsRow(SceneObject& object, Flow flow = {});
Node<VerticalLayoutGroup> AsColumn(SceneObject& object, Flow flow = {.alignment = Anchor::Top});

} // namespace Tarquen::Kit
