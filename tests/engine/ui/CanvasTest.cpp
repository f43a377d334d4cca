/*
 * Lays out interface objects on a canvas and compares their boxes and the mesh that reaches the
 * renderer. Coordinates are screen pixels with y pointing up. Box gives the laid-out rectangle of
 * a named object, while Drawn runs a frame and captures what was really drawn, so clipping,
 * filling and batching can be checked too.
 */
#include "engine/ui/layout/ContentSizeFitter.h"
#include "support/InterfaceTest.h"

namespace Testing {
namespace {

class Canvases : public InterfaceTest {
protected:
    UiMesh Drawn() {
        UiMesh mesh;
        platform.renderer.inspect = [&](const DrawList& list) {
            // Copies the mesh while the draw list is being inspected. The interface is expected in
            // the last pass; std::get throws if another kind of pass ends the list.
            mesh = *std::get<const UiMesh*>(list.passes().back());
        };
        Step();
        // The hook refers to a local variable, so it must be gone before this function returns.
        platform.renderer.inspect = nullptr;
        return mesh;
    }

    Rect DrawnBounds() {
        // Starts inverted, so the first vertex sets both corners; if nothing is drawn, the
        // inverted bounds are returned.
        Rect bounds{Vector2(INFINITY), Vector2(-INFINITY)};
        for (const UiVertex& vertex : Drawn().vertices)
            bounds = {glm::min(bounds.min, glm::round(vertex.position)),
                      glm::max(bounds.max, glm::round(vertex.position))};
        return bounds;
    }
};

TEST_F(Canvases, AnchorsFollowTheScreenAndAMovedObjectKeepsItsOffset) {
    const auto corner = Kit::Group(canvas, "Corner").Size(100, 50).Pin(Anchor::TopRight, {-10, -10});
    EXPECT_EQ(Box("Corner"), (Rect{{430, 900}, {530, 950}}));

    // Moves the object directly, past the layout, which must take the change into its offset: 10
    // from the right edge becomes 40.
    corner.object().SetPosition(corner.object().position() - Vector3(30, 0, 0));
    Step();
    platform.display.pixels = {1080, 2400};
    // The layout scales by the smaller ratio to the first screen of 540 × 960. Here that is 1080 /
    // 540 = 2, so the offset of 40 becomes 80 and the right side lies at 1000.
    EXPECT_EQ(Box("Corner"), (Rect{{800, 2280}, {1000, 2380}}));

    platform.display.pixels = {960, 480};
    // Now the height decides: 480 / 960 = 0.5, which makes the right offset 20 and the top one 5.
    EXPECT_EQ(Box("Corner"), (Rect{{890, 450}, {940, 475}}));
}

TEST_F(Canvases, NestedLayoutsFollowWrappedTextAndHiddenChildren) {
    const auto column = Kit::Column(canvas, "Column", {.spacing = 10, .padding = Margins::All(5)});
    // The height of 0 is a placeholder that the fitter replaces with the height of the content.
    column.Size(210, 0).Pin(Anchor::BottomLeft).With<ContentSizeFitter>();
    const auto row = Kit::Row(column, "Row", {.spacing = 0});
    const auto icon = Kit::Group(row, "Icon").Size(100, 10);
    const auto label = Kit::Label(row, "Label", "short", {.size = 20}).Wide();
    Kit::Group(column, "Footer").Height(30);
    // Left is padding 5 plus the icon's 100; the label takes the remaining 100 of the 200 inside
    // the padding. Below it lie padding 5, the footer's 30 and spacing 10.
    EXPECT_EQ(Box("Label"), (Rect{{105, 45}, {205, 68}}));

    label->SetText("two lines now");
    // 5 + 30 + 10 + two lines of 23 + 5.
    EXPECT_EQ(Box("Column").height(), 96);

    icon.Hidden();
    // A hidden child gives up its space, so the label doubles in width and its text fits on one
    // line again.
    EXPECT_EQ(Box("Label"), (Rect{{5, 45}, {205, 68}}));
}

TEST_F(Canvases, GridFillsItsRowsInReadingOrder) {
    const auto grid = Kit::Grid(canvas, "Grid", 2, {40, 30}, 10).Size(90, 70).Pin(Anchor::BottomLeft);
    for (const char* name : {"A", "B", "C"})
        Kit::Group(grid, name);
    // The first row is the upper one: B starts one cell and one gap to the right, and one cell and
    // one gap above the bottom.
    EXPECT_EQ(Box("B"), (Rect{{50, 40}, {90, 70}}));
    EXPECT_EQ(Box("C"), (Rect{{0, 0}, {40, 30}}));
}

TEST_F(Canvases, ImagesShowTheirFilledOrFittedPart) {
    using enum Image::Type;
    const auto image = Kit::Picture(canvas, "Picture", "coin").Size(200, 100).Pin(Anchor::BottomLeft);
    image->SetFillAmount(0.25f);
    const std::pair<Image::Type, Rect> cases[] = {
        {Fitted, {{50, 0}, {150, 100}}},
        {FilledHorizontally, {{0, 0}, {50, 100}}},
        {FilledVertically, {{0, 0}, {200, 25}}},
        {FilledRadially, {{100, 50}, {200, 100}}},
    };
    // The fill amount of a quarter applies to the filled types; Fitted ignores it and centres the
    // square picture. The radial quarter is the one at the upper right of the centre.
    for (const auto& [type, expected] : cases) {
        image->SetImageType(type);
        EXPECT_EQ(DrawnBounds(), expected);
    }
}

TEST_F(Canvases, HeadingShrinksIntoItsRectangle) {
    // Twenty characters fit a width of 200 only at ten pixels each, so the heading has to go below
    // the requested size of 40.
    Kit::Heading(canvas, "Heading", "twenty characters...", 40).Size(200, 60).Pin(Anchor::BottomLeft);
    EXPECT_GE(DrawnBounds().min.x, -1);
    EXPECT_LE(DrawnBounds().max.x, 200);
}

TEST_F(Canvases, AWholeScreenIsOneBatchAndFadingOrScalingDrawsNoArtAgain) {
    const auto group = Kit::Group(canvas, "Faded").With<CanvasGroup>();
    Kit::Panel(group, "Back", Palette::White);
    Kit::Button(group, "Play", {.label = "PLAY", .icon = "icon-play"});
    // Panel, button, icon and text must share one batch, or the screen would cost several draw
    // calls.
    EXPECT_EQ(Drawn().batches.size(), 1u);
    const int rasterised = platform.artDecoder.rasterised;

    group->alpha = 0.2f;
    group.object().SetLocalScale(3);
    // 0.2 × 255 = 51 in every channel of the white panel, so colour is multiplied by alpha and not
    // just the alpha channel changed.
    EXPECT_THAT(Drawn().vertices.front().color, testing::Each(51));
    EXPECT_EQ(platform.artDecoder.rasterised, rasterised);
}

} // namespace
} // namespace Testing
