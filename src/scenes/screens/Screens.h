#pragma once

#include "scenes/kit/Dialog.h"

namespace Tarquen {
class TarquenWatchAdButtonView;
}

/// The pieces that BuildInterface puts together. Each window is built hidden, under the registry's object.
namespace Tarquen::Screens {

void BuildRaceHud(SceneObject& parent);
void BuildMoneyCounter(SceneObject& parent);
void BuildCoinEffect(SceneObject& canvas);

/// Gives the label for the level's name.
Text& BuildMenu(SceneObject& windows);
void BuildWinWindow(SceneObject& windows);
void BuildLoseWindow(SceneObject& windows);
void BuildSkinsWindow(SceneObject& windows);
void BuildProgressSkinWindows(SceneObject& windows);

// What several of them share.

/// The layer of particles that fly over the interface.
inline constexpr int OverlayEffectsLayer = 9;

/// A hidden window that fills the registry.
template <class T>
Kit::Node<T> NewWindow(SceneObject& windows, std::string name) {
    return Kit::Group(windows, std::move(name)).Hidden().With<T>();
}

/// A strip as wide as the design in the middle of the safe area, so that a wide screen does not pull a
/// layout apart.
Kit::Node<> Stage(SceneObject& parent);

/// A golden button that shows a rewarded video, and a spinner while there is none.
Kit::Node<TarquenWatchAdButtonView> AdButton(SceneObject& parent, const std::string& name, std::string label);

/// The two-line headline at the top of a window that ends a level.
Kit::Node<Text> Headline(SceneObject& stage);

} // namespace Tarquen::Screens
