/*
 * The shared building blocks of the debug pages: rows, captions, buttons, cards and template
 * roots, all thin layers over the general kit that fix one spacing and one set of colours. A page
 * builder nests them by passing the node one call returns as the parent of the next. Changing a
 * size or colour here changes every page that uses the piece.
 */
#include "scenes/debug/DebugKit.h"

namespace Tarquen::DebugScreens {

namespace {
// The space between neighbours in rows, cards and tab lines alike.
constexpr float Gap = 6;
}

Node<HorizontalLayoutGroup> Even(SceneObject& parent, std::string name) {
    return Row(parent, std::move(name), {.spacing = Gap, .equal = true});
}

Node<HorizontalLayoutGroup> Captioned(SceneObject& parent, const std::string& caption) {
    // The caption also names the row, so rows with an empty caption have an empty name.
    const auto row = Row(parent, caption, {.spacing = Gap});
    Label(row, "Caption", caption, {.size = 20, .alignment = Anchor::Left}).Wide();
    return row;
}

Node<Engine::Button> Command(SceneObject& parent, const std::string& label, std::optional<SceneCall> action,
                             Color color) {
    const auto button = FlatButton(parent, label, label, color);
    // Without an action the button keeps whatever list FlatButton gave it; with one, that list is
    // replaced and not extended.
    if (action)
        button->actions = {*action};
    return button;
}

Node<Text> Title(SceneObject& parent, const std::string& text) {
    return Label(parent, "Title", text,
                 {.size = 19, .color = Palette::Gold.light, .alignment = Anchor::BottomLeft, .bold = true})
        .Height(30);
}

Node<Text> Note(SceneObject& parent, std::string name, std::string_view text) {
    return Label(parent, std::move(name), text,
                 {.size = 18, .color = Palette::Muted, .alignment = Anchor::Left});
}

Node<VerticalLayoutGroup> Card(SceneObject& parent, std::string name) {
    return AsCard(Group(parent, std::move(name)));
}

// Works on an object that already exists, so that a template root can become a card; Card creates
// a group first and then comes here.
Node<VerticalLayoutGroup> AsCard(SceneObject& object) {
    Backed(object, Palette::White.WithAlpha(0.08f), 12);
    return AsColumn(object, {.spacing = Gap, .padding = Margins::All(10), .alignment = Anchor::Top});
}

Node<> Prefab(std::string name) {
    return Adopt(SceneObject::CreateTemplate(std::move(name)));
}

Node<TabView> TabRows(SceneObject& parent, std::string name) {
    const auto tabs = Column(parent, std::move(name), {.spacing = Gap}).With<TabView>();
    // The elements of a braced list are evaluated from left to right, so the first line is also
    // the first child of the column.
    tabs->tabButtonLines = {Even(tabs), Even(tabs)};
    return tabs;
}

Node<Engine::Button> TabButtonPrefab(Palette::Swatch swatch) {
    // The button needs a parent, so it gets a template root of its own. Callers receive the button
    // and not that root.
    const auto button = FlatButton(Prefab("Tab buttons"), "TabButton", "", swatch.deep);
    // The shown tab's button is the one that cannot be pressed, so that state has to be the brighter.
    button->disabledTint = {.color = {1.7f, 1.7f, 1.7f}};
    return button;
}

} // namespace Tarquen::DebugScreens
