/*
 * Fills the rating window with a question, five stars, a hint, a button and a cross. The builders
 * make the nodes and store them in fields of the window component, which Interruption therefore
 * has to add before anything else.
 */
#include "game/rating/TarquenRateUsWindow.h"
#include "scenes/dialogs/Dialogs.h"
#include "ui/widgets/ButtonScale.h"

namespace Tarquen::Dialogs {
namespace {

using namespace Kit;

// The number only names the node. A star's rank is its place in window->stars, which the loop
// below fills in ascending order: Star1 is at index 0 and Star5 at index 4.
RateStar& BuildStar(SceneObject& row, int number) {
    const auto star =
        Panel(row, fmt::format("Star{0}", number), Palette::Clear).Size(74, 74).With<Engine::Button>();
    star.With<ButtonScale>();
    Picture(star, "Socket", "star-plain", Palette::Night.WithAlpha(0.55f));
    // Comes after the socket, so that it covers it once shown.
    const auto lit = Picture(star, "Lit", "star").Hidden();
    PopsIn(lit, 0.4f);

    RateStar& view = *star.With<RateStar>();
    view.ActiveStar = lit;
    return view;
}

} // namespace

void BuildRateUsWindow(SceneObject& root) {
    const auto window = Interruption<TarquenRateUsWindow>(root);
    const DialogFrame dialog = Dialog(window, "Rate us");
    Label(dialog.body, "Question", "How do you like Tarquen?", {.size = 28, .bold = true});

    const auto row = Row(dialog.body, "Stars", {.spacing = 6});
    for (int number = 1; number <= 5; ++number)
        window->stars.push_back(BuildStar(row, number));

    // In a slot of its own, so that the card does not jump when it appears.
    const auto slot = Group(dialog.body, "HintSlot").Height(26);
    window->hintText =
        Label(slot, "Hint", "Tap the stars first", {.color = Palette::Gold.light, .bold = true});
    window->rateButton = Kit::Button(Row(dialog.body, "Buttons"), "Rate", {.label = "Rate"});
    window->closeButton = dialog.AddClose();
}

} // namespace Tarquen::Dialogs
