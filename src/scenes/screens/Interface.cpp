/*
 * Puts together the event system and the canvas with everything on it. Children of a canvas are
 * drawn in the order of their creation, so the calls go from the bottom layer to the top: race
 * display, windows, money counter. Moving a call changes what covers what.
 */
#include "scenes/screens/Interface.h"

#include "ECSGame/levels/LevelBasedView.h"
#include "debug_tools/chroma_key/ObjectGroups.h"
#include "engine/ui/events/EventSystem.h"
#include "game/windows/TarquenWindows.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/TouchScreens.h"
#include "ui/layout/NotchRects.h"

namespace Tarquen::Screens {
namespace {

void BuildWindows(SceneObject& canvas) {
    const auto windows = Kit::Group(canvas, "Windows").With<TarquenWindows>();
    // Created before the windows so that it lies behind them.
    windows->backParent = Kit::Backdrop(windows).Hidden();
    // The view sits on the common parent of the windows, not on the menu, and gets the title text
    // that BuildMenu returns.
    windows.With<LevelBasedView>()->levelText = BuildMenu(windows);
    BuildWinWindow(windows);
    BuildLoseWindow(windows);
    BuildSkinsWindow(windows);
    BuildProgressSkinWindows(windows);
}

} // namespace

void BuildInterface() {
    SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    const auto canvas = Kit::Overlay(SceneObject::Create("Interface"), Depth::Interface);
    canvas.With<DisablableSceneObject>();
    BuildRaceHud(canvas);
    BuildWindows(canvas);
    BuildMoneyCounter(Kit::Group(canvas, "AboveWindows").With<SafeRect>());
    BuildCoinEffect(canvas);
    BuildTouchMarkers();
}

} // namespace Tarquen::Screens
