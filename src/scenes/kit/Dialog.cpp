/*
 * Builds the frame that the dialogs share: a card that is a column, a slab behind its contents and
 * a ribbon with the title. The slab, the ribbon and the cross are children of the card but are
 * marked Free, so that they do not take up places in the column.
 */
#include "scenes/kit/Dialog.h"

#include "engine/ui/layout/ContentSizeFitter.h"

namespace Tarquen::Kit {

Node<Engine::Button> DialogFrame::AddClose() const {
    return CloseButton(body).Free().At(Anchor::TopRight, {-14, -14});
}

DialogFrame Dialog(SceneObject& parent, std::string_view title, float width) {
    // The height of 0 is a start value that the fitter replaces. The top padding of 72 keeps the
    // contents clear of the ribbon, which is 360 * 0.275 = 99 high and hangs over the card's upper
    // edge.
    const auto body = Column(parent, "Card", {.spacing = 16, .padding = {28, 72, 28, 38}}).Size(width, 0);
    body.With<ContentSizeFitter>();
    // Must be the first child, so that all the contents are drawn over it.
    const auto face = Slab(Group(body, "Frame").Free(), Palette::Card, 36, 8);
    const auto heading = Ribbon(Group(body, "Header").Free().At(Anchor::Top, {0, -4}), "Title", 360, 40);
    heading->SetText(title);
    PopsIn(body);
    return {body, face, heading};
}

Node<Image> Backdrop(SceneObject& parent) {
    const auto backdrop = Panel(parent, "Backdrop", Color::Hex(0x33309A, 0.9f));
    backdrop->bottomColor = Palette::Night;
    return backdrop;
}

Node<Text> Ribbon(SceneObject& parent, std::string name, float width, float textSize) {
    const auto ribbon = Picture(parent, "Ribbon", "ribbon").Size(width, width * 0.275f);
    const auto heading = Heading(ribbon, std::move(name), "", textSize, Palette::Pink.deep);
    // Fractions of the picture, so the text area grows with it: a ribbon of 360 by 99 leaves about
    // 266 by 74 for the title.
    return heading.Span({0.13f, 0.23f}, {0.87f, 0.98f});
}

} // namespace Tarquen::Kit
