/*
 * Builds the window that asks for consent to the terms and to personalised advertisements. The
 * window starts hidden and offers two ways out, accepting or quitting, with links to both
 * documents above them.
 */
#include "game/services/ParvelGDPRWindow.h"
#include "scenes/dialogs/Dialogs.h"

namespace Tarquen::Dialogs {

using namespace Kit;

// The row carries its own view, which holds the two links, so it works in any dialog that passes
// its body.
void DocumentLinks(SceneObject& parent) {
    const auto links = Row(parent, "Documents", {.spacing = 12, .equal = true}).With<GDPRView>();
    links->termsOfUse = FlatButton(links, "Terms", "Terms of use", Palette::Well);
    links->privacyPolicy = FlatButton(links, "Privacy", "Privacy policy", Palette::Well);
}

void BuildConsentWindow(SceneObject& root) {
    const auto window = Adopt(root).Hidden().With<ParvelGDPRWindow>();
    const DialogFrame dialog = Dialog(window, "Your privacy");
    Icon(Row(dialog.body, "Emblem"), "Shield", "icon-shield", 84, Palette::Gold.light);
    Label(dialog.body, "Text",
          "Tarquen is free thanks to advertising. To play, please accept our terms and let us use your "
          "device's data to personalise the ads you see.",
          {.size = 24});
    DocumentLinks(dialog.body);

    // Accepting runs the window's ordinary close handler. The call is appended, so actions the kit
    // has already put on the button are kept.
    Kit::Button(dialog.body, "Accept", {.label = "Accept and play", .size = {400, 80}})
        ->actions.emplace_back(*window, &GDPRWindow::OnClosePressed);
    Kit::Button(dialog.body, "Deny",
                {.label = "Decline and quit", .swatch = Palette::Slate, .size = {400, 62}})
        ->actions.emplace_back(*window, &GDPRWindow::OnDenyPressed);
}

} // namespace Tarquen::Dialogs
