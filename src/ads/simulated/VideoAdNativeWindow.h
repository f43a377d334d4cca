/*
 * Declares a timed fake video and its two kinds, which differ in when they may be closed and in
 * what they report. The base class keeps the clock and asks showCloseDelay for the moment to
 * reveal the close button, while each kind holds its own callback and calls it from Close.
 */
#pragma once

#include "engine/ui/Text.h"
#include "ui/windows/NativeWindow.h"

namespace VantorelTools {

/// A fake video that counts down in real time, as game time stands still under it.
class VideoAdNativeWindow : public NativeWindow {
public:
    static constexpr float videoDuration = 30;

    /// Holds the close button, and appears after `showCloseDelay`.
    Ref<SceneObject> closeParent;
    Ref<SceneObject> videoFinished;
    Ref<SceneObject> videoInProgress;
    Ref<Text> videoRemaining;
    Ref<Button> debugCompleteInstantly;

    float videoRemainingTime() const { return videoDuration - _elapsed; }
    // Strictly below zero: at exactly 30 seconds the video still counts as in progress.
    bool videoIsFinished() const { return videoRemainingTime() < 0; }

protected:
    void Show() override;
    virtual float showCloseDelay() const = 0;
    virtual void OnCompleteInstantlyPressed() { Close(); }

private:
    void Update() override;
    void UpdateView();

    float _elapsed = 0;

    BOOST_DESCRIBE_CLASS(VideoAdNativeWindow, (NativeWindow),
                         (closeParent, videoFinished, videoInProgress, videoRemaining,
                          debugCompleteInstantly),
                         (), ())
};

class RewardedNativeWindow : public VideoAdNativeWindow {
public:
    static constexpr const char* TemplateName = "RewardedNativeWindow";

    Ref<Button> debugFailInstantly;

    static void Show(std::function<void(bool)> onComplete);

    void OnClosePressed() override;
    void Close() override;

private:
    void Show() override;
    // The full length, so the close button appears just as the video counts as finished.
    float showCloseDelay() const override { return videoDuration; }
    void OnCompleteInstantlyPressed() override;
    // Leaves `_success` false, so the callback hears of a failure.
    void OnFailInstantlyPressed() { Close(); }

    std::function<void(bool)> _onComplete;
    // Only a close press after the end or the instant completion makes it true; any other way into
    // Close reports false.
    bool _success = false;

    BOOST_DESCRIBE_CLASS(RewardedNativeWindow, (VideoAdNativeWindow), (debugFailInstantly), (), ())
};

class InterstitialNativeWindow : public VideoAdNativeWindow {
public:
    static constexpr const char* TemplateName = "InterstitialNativeWindow";

    static void Show(std::function<void()> onComplete);

    void Close() override;

private:
    // Closable once more than 5 seconds have passed, with almost 25 still on the countdown.
    float showCloseDelay() const override { return 5; }

    std::function<void()> _onComplete;

    BOOST_DESCRIBE_CLASS(InterstitialNativeWindow, (VideoAdNativeWindow), (), (), ())
};

/// A pretended banner looks and behaves like a pretended interstitial.
using BannerNativeWindow = InterstitialNativeWindow;

} // namespace VantorelTools
