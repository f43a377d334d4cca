/*
 * Shows the pause overlay according to a stored preference and the build mode, and lets a key
 * toggle the pause.
 */
#include "debug_tools/items/PlayPauseView.h"

#include "core/build/BuildMode.h"
#include "core/prefs/PrefsUtils.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/EventSystem.h"

namespace VantorelTools {

namespace {

// The default pause key, Space, is also a character, so a focused input field must keep it from
// pausing the game.
bool Typing() {
    const EventSystem* events = EventSystem::current();
    return events && events->focused() && events->focused()->GetComponent<InputField>();
}

} // namespace

bool PlayPauseView::ShownInDebug() {
    // Counts as shown until a choice has been stored.
    return PrefsUtils::GetBool(key, true);
}

void PlayPauseView::SetShownInDebug(bool shown) {
    // Stored first, because shouldBeShown reads it back. With no overlay present the choice still
    // holds, and Awake applies it later.
    PrefsUtils::SetBool(key, shown);
    if (instance())
        instance()->parent->SetActive(shouldBeShown());
}

bool PlayPauseView::shouldBeShown() {
    return ShownInDebug() && !BuildMode::release();
}

void PlayPauseView::Awake() {
    BehaviourHasInstance::Awake();
    parent->SetActive(shouldBeShown());
}

void PlayPauseView::Update() {
    if (!parent->activeSelf())
        return;
    playParent->SetActive(GameTime::paused());
    pauseParent->SetActive(!GameTime::paused());
}

void DebugStopTime::Update() {
    if (Input::KeyReleased(button) && !Typing())
        GameTime::SetPause(!GameTime::paused());
}

} // namespace VantorelTools
