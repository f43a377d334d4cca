/*
 * Provides the message box, the yes-or-no question and the passing notice as named templates. What
 * is registered are the building functions, each of which fills the root it is given. The two
 * dialogs share a frame and wire their buttons to methods of their window, while the notice has a
 * canvas of its own, no buttons and a set duration.
 */
#include "scenes/screens/MessageScreens.h"

#include "engine/resources/Templates.h"
#include "scenes/kit/Dialog.h"
#include "ui/layout/NotchRects.h"
#include "ui/widgets/InfoNotificationView.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/WindowCustomization.h"
#include "ui/windows/YesNoWindow.h"

namespace Tarquen::Screens {
namespace {

Kit::Node<Text> Wording(SceneObject& body, std::string name) {
    // The minimum height keeps the dialog in shape when the text, empty at first, is short.
    return Kit::Label(body, std::move(name), "", {.size = 28}).MinHeight(100);
}

void BuildMessageWindow(SceneObject& root) {
    const auto window = Kit::Interruption<MessageWindow>(root);
    const Kit::DialogFrame frame = Kit::Dialog(window, "Message");
    window->message = Wording(frame.body, "Message");
    // This is the dialog's one button, so the back key does the same as pressing it.
    const auto ok = Kit::PressedByBackKey(
        Kit::Button(Kit::Row(frame.body, "Buttons"), "OK", {.label = "OK", .size = {220, 76}}));
    ok->actions.emplace_back(*window, &Window::OnClosePressed);

    // Collects the parts whose look or wording can be customized. It has to come after the message
    // and the button are built, because it copies the reference from `window->message`.
    const auto dress = window.With<MessageWindowCustomization>();
    dress->header = frame.title;
    dress->message = window->message;
    dress->okText = Kit::LabelOf(ok);
    dress->window = frame.face;
    // The content lies inside the button, so the search goes upwards from there to the nearest
    // Image, the surface around it.
    dress->button = Kit::ContentOf(ok).GetComponentInParent<Image>();
}

void BuildYesNoWindow(SceneObject& root) {
    const auto window = Kit::Interruption<YesNoWindow>(root);
    const Kit::DialogFrame frame = Kit::Dialog(window, "Are you sure?");
    window->question = Wording(frame.body, "Question");
    const auto buttons = Kit::Row(frame.body, "Buttons", {.spacing = 16, .equal = true});
    // The back key answers No, so leaving the question in a hurry does not confirm anything.
    Kit::PressedByBackKey(Kit::Button(buttons, "No", {.label = "No", .swatch = Palette::Slate}))
        ->actions.emplace_back(*window, &YesNoWindow::OnNoPressed);
    Kit::Button(buttons, "Yes", {.label = "Yes"})->actions.emplace_back(*window, &YesNoWindow::OnYesPressed);
}

/// A dark strip low on the screen, which lets pointers through to what lies below.
void BuildNotice(SceneObject& root) {
    const auto area = Kit::Group(Kit::Overlay(root, Depth::Notices), "SafeArea").With<SafeRect>();
    const auto strip = Kit::Rounded(area, "Strip", Palette::Night.WithAlpha(0.9f), 32).Size(440, 64);
    // Changes the anchors but not the size of 440 by 64 set before.
    strip.AtPercent(50, 78);
    auto& notice = root.AddComponent<InfoNotificationView>();
    // The margins leave 392 of the strip's 440 for the text; longer notices are shrunk.
    notice.label = Kit::Label(strip, "Text", "", {.size = 24, .bold = true, .shrinks = true})
                       .Inset({.left = 24, .right = 24});
    notice.duration = 1.6f;
    notice.fadeOutItems = {strip, notice.label};
    // A start close to full size keeps the spring small: the overshoot reaches 1.03.
    Kit::PopsIn(strip, 0.85f);
}

} // namespace

void RegisterMessageTemplates() {
    Templates::Register("MessageWindow", BuildMessageWindow);
    Templates::Register("YesNoWindow", BuildYesNoWindow);
    Templates::Register("InfoNotification", BuildNotice);
}

} // namespace Tarquen::Screens
