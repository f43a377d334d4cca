#pragma once

#include "engine/resources/Templates.h"
#include "engine/scene/SceneCall.h"
#include "scenes/kit/Controls.h"
#include "scenes/kit/Kit.h"
#include "ui/widgets/TabView.h"

/// The plain pieces of which the debug panel's pages are built.
namespace Tarquen::DebugScreens {

using namespace Kit;

/// Registers the template of an item, under the name of its class. Its root is a column for `build` to fill.
template <class Item>
void RegisterItem(void (*build)(SceneObject& body, Item& item)) {
    Templates::Register(TypeOf<Item>().name, [build](SceneObject& root) {
        AsColumn(Adopt(root));
        build(root, root.AddComponent<Item>());
    });
}

// Each registers the items of one tab, or of a few.
void RegisterGameTab();
void RegisterShellItems();
void RegisterCommonItems();
void RegisterConfigTab();
void RegisterLogsTab();
void RegisterPerformanceTab();
void RegisterChromaKeyTab();
void RegisterAdsTab();

/// A row whose children share its width.
Node<HorizontalLayoutGroup> Even(SceneObject& parent, std::string name = "Row");

/// A row that starts with a caption, which takes the room that the controls after it leave.
Node<HorizontalLayoutGroup> Captioned(SceneObject& parent, const std::string& caption);

/// A flat button named after its label.
Node<Engine::Button> Command(SceneObject& parent, const std::string& label,
                             std::optional<SceneCall> action = {}, Color color = Palette::Slate.base);

Node<Text> Title(SceneObject& parent, const std::string& text);
Node<Text> Note(SceneObject& parent, std::string name, std::string_view text = {});

/// A column on a faint card.
Node<VerticalLayoutGroup> Card(SceneObject& parent, std::string name);
Node<VerticalLayoutGroup> AsCard(SceneObject& object);

/// The root of a template that is not found by name.
Node<> Prefab(std::string name);

/// Two rows for tab buttons, and the template of such a button, which lights up while its tab is shown.
Node<TabView> TabRows(SceneObject& parent, std::string name);
Node<Engine::Button> TabButtonPrefab(Palette::Swatch swatch);

} // namespace Tarquen::DebugScreens
