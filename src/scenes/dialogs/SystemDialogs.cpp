#include "engine/resources/Templates.h"
#include "scenes/dialogs/Dialogs.h"
#include "services/notifications/AskPermissionNativeWindow.h"
#include "services/rate_app/RateApp.h"
#include "services/share/ShareManager.h"

namespace Tarquen::Dialogs {
namespace {

using namespace Kit;

/// A card over everything, on a canvas of its own. Gives its column.
SceneObject& Sheet(SceneObject& root, std::string_view title) {
    // The backdrop has to come before the card, or it would cover the card and take its clicks.
    Backdrop(Overlay(root, Depth::Dialogs));
    return Dialog(root, title).body;
}

// Works on the base class, so any ConfirmNativeWindow can use it. The back key counts as a
// refusal. Two buttons of 194 and the gap of 16 add up to 404, just what a card of 460 leaves
// between its paddings of 28.
void AddAnswers(SceneObject& body, ConfirmNativeWindow& window, std::string refusal, std::string consent) {
    const auto row = Row(body, "Buttons", {.spacing = 16, .equal = true});
    const Vector2 size{194, 72};
    window.cancelButton = PressedByBackKey(
        Kit::Button(row, "Cancel", {.label = std::move(refusal), .swatch = Palette::Slate, .size = size}));
    window.okButton = Kit::Button(row, "OK", {.label = std::move(consent), .size = size});
}

void BuildPermission(SceneObject& root) {
    SceneObject& body = Sheet(root, "Notifications");
    Label(body, "Question", "Allow Tarquen to send you notifications?", {.size = 28}).MinHeight(100);
    AddAnswers(body, root.AddComponent<AskPermissionNativeWindow>(), "Not now", "Allow");
}

void BuildShare(SceneObject& root) {
    auto& window = root.AddComponent<ShareNativeWindow>();
    SceneObject& body = Sheet(root, "Share");
    // The rounded panel itself becomes the column, so it is the background of the two texts. Both
    // start empty and are reached through the window's fields.
    const auto preview = AsColumn(Rounded(body, "Preview", Palette::Well, 22), {.padding = Margins::All(20)});
    window.title = Label(preview, "Subject", "", {.size = 28, .alignment = Anchor::Left, .bold = true});
    window.text = Label(preview, "Text", "", {.color = Palette::Muted, .alignment = Anchor::Left});
    AddAnswers(body, window, "Cancel", "Share");
}

void BuildRating(SceneObject& root) {
    SceneObject& body = Sheet(root, "Rating");
    Label(body, "Note", "A phone would ask for a rating here.", {.size = 28}).MinHeight(100);
    // With no choice to make, the one button also answers to the back key.
    root.AddComponent<RateAppNativeWindow>().close =
        PressedByBackKey(Kit::Button(Row(body, "Buttons"), "Close", {.label = "OK"}));
}

} // namespace

void RegisterSystemDialogs() {
    Templates::Register(AskPermissionNativeWindow::TemplateName, BuildPermission);
    Templates::Register(ShareNativeWindow::TemplateName, BuildShare);
    Templates::Register(RateAppNativeWindow::TemplateName, BuildRating);
}

} // namespace Tarquen::Dialogs
