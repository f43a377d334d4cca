/*
 * Builds the two simulated video windows, rewarded and interstitial, and registers them as
 * templates. Both builders add their window component to the root and hand it to BuildVideo, which
 * makes the shared card and stores the controls in the window's fields. BuildVideo returns its row
 * of shortcuts, so that a builder can add buttons of its own.
 */
#include "ads/simulated/VideoAdNativeWindow.h"
#include "engine/resources/Templates.h"
#include "scenes/dialogs/Dialogs.h"

namespace Tarquen::Dialogs {
namespace {

using namespace Kit;

// The running and the finished state lie over each other on the same face. Neither is hidden here;
// the window gets a handle to each.
void BuildPicture(SceneObject& parent, VideoAdNativeWindow& window) {
    const auto picture = Group(parent, "Video").Height(250);
    const auto face = Slab(picture, Palette::Violet, 28, 6);

    const auto running = Group(face, "InProgress");
    Icon(running, "Camera", "icon-video", 96).At(Anchor::Center, {0, 38});
    window.videoRemaining = Heading(running, "Remaining", "", 56, Palette::Violet.deep)
                                .Size(300, 64)
                                .At(Anchor::Center, {0, -56});
    window.videoInProgress = running;

    const auto finished = Group(face, "Finished");
    Icon(finished, "Mark", "icon-check", 96).At(Anchor::Center, {0, 38});
    Heading(finished, "Label", "The end", 48, Palette::Violet.deep)
        .Size(300, 64)
        .At(Anchor::Center, {0, -56});
    window.videoFinished = finished;
}

/// Gives the row of the buttons that cut the video short.
SceneObject& BuildVideo(VideoAdNativeWindow& window, std::string_view title, std::string_view note) {
    // The canvas goes on the window's own object, so the component must already be attached to the
    // root.
    SceneObject& root = Overlay(window.object(), Depth::Dialogs);
    Panel(root, "Backdrop", Palette::Night);

    const DialogFrame dialog = Dialog(root, title);
    BuildPicture(dialog.body, window);
    Label(dialog.body, "Note", note, {.color = Palette::Muted});
    const auto close = dialog.AddClose();
    // The cross is its own parent here: both fields get the same node, with no wrapper around the
    // button.
    window.close = close;
    window.closeParent = close;

    const auto shortcuts = Row(dialog.body, "Shortcuts", {.spacing = 14});
    window.debugCompleteInstantly =
        Kit::Button(shortcuts, "Complete", {.label = "Complete", .size = {210, 68}});
    return shortcuts;
}

void BuildRewarded(SceneObject& root) {
    auto& window = root.AddComponent<RewardedNativeWindow>();
    SceneObject& shortcuts =
        BuildVideo(window, "Rewarded ad", "A simulated advertisement.\nWatch to the end for the reward.");
    // The card is 460 wide with 28 of padding on each side, which leaves 404. The two shortcuts
    // take 210 + 14 + 170 = 394 of it, so a third would not fit.
    window.debugFailInstantly =
        Kit::Button(shortcuts, "Fail", {.label = "Fail", .swatch = Palette::Pink, .size = {170, 68}});
}

// The returned row is ignored, so this video can be completed early but not made to fail.
void BuildInterstitial(SceneObject& root) {
    BuildVideo(root.AddComponent<InterstitialNativeWindow>(), "Interstitial",
               "A simulated advertisement.\nIt can be closed after 5 seconds.");
}

} // namespace

void RegisterSimulatedAds() {
    Templates::Register(RewardedNativeWindow::TemplateName, BuildRewarded);
    Templates::Register(InterstitialNativeWindow::TemplateName, BuildInterstitial);
}

} // namespace Tarquen::Dialogs
