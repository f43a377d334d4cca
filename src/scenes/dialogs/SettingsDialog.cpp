/*
 * Fills the settings window with two options, a promotion row, the document links and a build
 * line. BuildSettingsWindow puts a SettingsCustomization next to the window component on the root,
 * and the steps that follow record in it the texts and images they make. That component must
 * therefore exist before the first option is added.
 */
#include "core/build/BuildInfoView.h"
#include "scenes/dialogs/Dialogs.h"
#include "services/Settings/SettingsWindow.h"
#include "services/haptics/HapticSettingsView.h"
#include "services/rate_app/RateApp.h"
#include "services/share/ShareManager.h"
#include "ui/widgets/SettingsViews.h"

namespace Tarquen::Dialogs {
namespace {

using namespace Kit;

struct Option {
    std::string name;
    std::string icon;
    std::string caption;
    /// Why it cannot be switched, if it cannot.
    std::string excuse;
};

// Hidden objects are searched too, so an image is found whichever of the two states is showing.
Image* TrackOf(const SceneObject& switchState) {
    return switchState.GetComponentInChildren<Image>(Inactive::Include);
}

// View has to be a ToggleView, since Switch wires it. Each call adds one entry to captions, ons
// and offs, so an index means the same option in all three: 0 is vibration and 1 the frame rate.
template <class View>
void AddOption(SceneObject& body, SettingsCustomization& dress, const Option& option) {
    const auto row = Rounded(body, option.name, Palette::Well, 22).Height(78);
    AsRow(row, {.spacing = 14, .padding = {18, 0, 16, 0}});
    Icon(row, "Icon", option.icon, 40, Palette::Muted);

    const auto words = Column(row, "Words", {.spacing = 0}).Wide();
    dress.captions.push_back(
        Label(words, "Caption", option.caption, {.size = 26, .alignment = Anchor::Left, .bold = true}));
    if (!option.excuse.empty())
        Label(words, "Excuse", option.excuse,
              {.size = 18, .color = Palette::Muted, .alignment = Anchor::Left});

    View& view = *row.With<View>();
    Switch(row, "Switch", view)->SetInteractable(option.excuse.empty());
    // onParent and offParent are set by Switch, so these two lines must stay below it.
    dress.ons.push_back(TrackOf(*view.onParent));
    dress.offs.push_back(TrackOf(*view.offParent));
}

void AddPromotion(SceneObject& body, SettingsCustomization& dress) {
    const auto row = Row(body, "Promotion", {.spacing = 12, .equal = true});
    const Vector2 size{196, 72};

    const auto rate = Kit::Button(row, "Rate", {"Rate", "star-plain", Palette::Gold, size});
    rate.With<RateAppButton>()->button = rate;
    // The search starts at the content row because the button's first images are the layers of its
    // slab, not the star.
    dress.stars.push_back(ContentOf(rate).GetComponentInChildren<Image>());

    const auto share =
        Kit::Button(row, "Share", {"Share", "icon-share", Palette::Blue, size}).With<ShareButton>();
    share->title = "Tarquen";
    share->text = "Swim, run and jump with me in Tarquen!";
}

} // namespace

void BuildSettingsWindow(SceneObject& root) {
    const auto window = Interruption<SettingsWindow>(root);
    const DialogFrame dialog = Dialog(window, "Settings");
    SettingsCustomization& dress = *window.With<SettingsCustomization>();
    dress.header = dialog.title;
    dress.window = dialog.face;

    // A non-empty text both adds a second line under the caption and locks the switch. The frame
    // rate option gives none, so it can always be switched.
    const char* noVibration = Haptic::available() ? "" : "Not on this device";
    AddOption<HapticSettingsView>(dialog.body, dress,
                                  {"Vibration", "icon-vibration", "Vibration", noVibration});
    AddOption<HighFPSSettingsView>(dialog.body, dress, {"FrameRate", "icon-speed", "High frame rate"});
    AddPromotion(dialog.body, dress);
    DocumentLinks(dialog.body);

    const auto build =
        Label(dialog.body, "Build", "", {.size = 16, .color = Palette::Muted, .shrinks = true}).Height(22);
    build.With<BuildInfoView>()->buildInfo = dress.info = build;

    const auto close = dialog.AddClose();
    // The back key takes this path as well, since CloseButton makes the cross answer to it.
    close->actions.emplace_back(*window, &Window::OnClosePressed);
    dress.cross = ContentOf(close).GetComponentInChildren<Image>();
}

} // namespace Tarquen::Dialogs
