/*
 * Runs the fake video's clock and reports how the window was closed. Update adds real time to
 * `_elapsed`, and UpdateView derives the whole display from that one number. Both kinds of window
 * pass through Close, which hands the result to the callback given to the static Show.
 */
#include "ads/simulated/VideoAdNativeWindow.h"

#include "engine/app/Time.h"
#include "utils/scene/SafeSetters.h"
#include "utils/text/ShownText.h"

namespace VantorelTools {

void VideoAdNativeWindow::Show() {
    NativeWindow::Show();
    if (debugCompleteInstantly)
        debugCompleteInstantly->onClick().Subscribe(*this, &VideoAdNativeWindow::OnCompleteInstantlyPressed);
    // Reset before the first UpdateView, so the window opens with the full time and no close
    // button.
    _elapsed = 0;
    UpdateView();
}

void VideoAdNativeWindow::Update() {
    _elapsed += Time::unscaledDeltaTime();
    UpdateView();
}

void VideoAdNativeWindow::UpdateView() {
    Utils::SetTextSafe(videoRemaining, Utils::ToShownTime(videoRemainingTime()));
    Utils::SetActiveSafe(videoFinished, videoIsFinished());
    Utils::SetActiveSafe(videoInProgress, !videoIsFinished());
    Utils::SetActiveSafe(closeParent, _elapsed > showCloseDelay());
}

void RewardedNativeWindow::Show(std::function<void(bool)> onComplete) {
    NativeWindow::Show<RewardedNativeWindow>(TemplateName)._onComplete = std::move(onComplete);
}

void RewardedNativeWindow::Show() {
    VideoAdNativeWindow::Show();
    if (debugFailInstantly)
        debugFailInstantly->onClick().Subscribe(*this, &RewardedNativeWindow::OnFailInstantlyPressed);
}

void RewardedNativeWindow::OnClosePressed() {
    // Must be set before Close, which passes it on: closing at 12 seconds reports false, at 30.1
    // seconds true.
    _success = videoIsFinished();
    Close();
}

void RewardedNativeWindow::Close() {
    NativeWindow::Close();
    // The window lasts to the end of the frame, in which a second finger could press it again.
    if (const auto onComplete = std::exchange(_onComplete, nullptr))
        onComplete(_success);
}

void RewardedNativeWindow::OnCompleteInstantlyPressed() {
    _success = true;
    Close();
}

void InterstitialNativeWindow::Show(std::function<void()> onComplete) {
    NativeWindow::Show<InterstitialNativeWindow>(TemplateName)._onComplete = std::move(onComplete);
}

void InterstitialNativeWindow::Close() {
    NativeWindow::Close();
    // Emptied before the call, so a repeated Close cannot report twice.
    if (const auto onComplete = std::exchange(_onComplete, nullptr))
        onComplete();
}

} // namespace VantorelTools
