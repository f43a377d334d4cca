#include "scenes/screens/MessageScreens.h"

#include "engine/resources/Templates.h"
#include "scenes/kit/Dialog.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/WindowCustomization.h"
#include "ui/windows/YesNoWindow.h"

namespace Tarquen::Screens {
namespace {

Kit::Node<Text> Wording(SceneObject& body, std::string name) {
    return Kit::Label(body, std::move(name), "", {.size = 28}).MinHeight(100);
}

void BuildMessageWindow(SceneObject& root) {
    const auto window = Kit::Interruption<MessageWindow>(root);
    const Kit::DialogFrame frame = Kit::Dialog(window, "Message");
    window->message = Wording(frame.body, "Message");
    const auto ok = Kit::PressedByBackKey(
        Kit::Button(Kit::Row(frame.body, "Buttons"), "OK", {.label = "OK", .size = {220, 76}}));
    ok->actions.emplace_back(*window, &Window::OnClosePressed);

    const auto dress = window.With<MessageWindowCustomization>();
    dress->header = frame.title;
    dress->message = window->message;
    dress->okText = Kit::LabelOf(ok);
    dress->window = frame.face;
    dress->button = Kit::ContentOf(ok).GetComponentInParent<Image>();
}

void BuildYesNoWindow(SceneObject& root) {
    const auto window = Kit::Interruption<YesNoWindow>(root);
    const Kit::DialogFrame frame = Kit::Dialog(window, "Are you sure?");
    window->question = Wording(frame.body, "Question");
    const auto buttons = Kit::Row(frame.body, "Buttons", {.spacing = 16, .equal = true});
    Kit::PressedByBackKey(Kit::Button(buttons, "No", {.label = "No", .swatch = Palette::Slate}))
        ->actions.emplace_back(*window, &YesNoWindow::OnNoPressed);
    Kit::Button(buttons, "Yes", {.label = "Yes"})->actions.emplace_back(*window, &YesNoWindow::OnYesPressed);
}

} // namespace

void RegisterMessageTemplates() {
    Templates::Register("MessageWindow", BuildMessageWindow);
    Templates::Register("YesNoWindow", BuildYesNoWindow);
}

} // namespace Tarquen::Screens
