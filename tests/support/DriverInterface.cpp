// The part of Driver that works the user interface.

#include "engine/ui/Canvas.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/events/EventSystem.h"
#include "support/Driver.h"

namespace Testing {
namespace {

// Searches depth first and skips an inactive object with everything under it. For "Window/Close",
// an object called Window has its children searched for "Close". If that fails, or the name
// differs, the children are searched for the whole path, so a Window nested deeper can still
// match.
SceneObject* Search(std::span<SceneObject* const> objects, std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    for (SceneObject* object : objects) {
        if (!object->activeSelf())
            continue;
        // Catches the last part of a path. Past this point an equal first name means a slash
        // follows it, so the substr below stays within the path.
        if (object->name() == path)
            return object;
        SceneObject* found =
            object->name() == name ? Search(object->children(), path.substr(name.size() + 1)) : nullptr;
        if (found || (found = Search(object->children(), path)))
            return found;
    }
    return nullptr;
}

std::vector<SceneObject*> RootsWithCanvasesFirst() {
    std::vector<SceneObject*> roots = Scene::allRoots();
    // Stable, so that among the canvases, and among the rest, the scene's order still decides
    // which of two equal names is found.
    std::ranges::stable_partition(
        roots, [](const SceneObject* root) { return root->GetComponent<Canvas>() != nullptr; });
    return roots;
}

} // namespace

bool Driver::IsShown(std::string_view path) {
    return Search(RootsWithCanvasesFirst(), path) != nullptr;
}

SceneObject& Driver::Shown(std::string_view path) {
    if (SceneObject* object = Search(RootsWithCanvasesFirst(), path))
        return *object;
    throw KeyError("no active object is called {0}", path);
}

std::string Driver::TextOf(std::string_view path) {
    const Text* label = Shown(path).GetComponentInChildren<Text>();
    if (!label)
        throw KeyError("{0} shows no text", path);
    return label->text();
}

Rect Driver::RectOf(std::string_view path) {
    // A ray-cast brings the layout up to date.
    std::vector<Ref<SceneObject>> hits;
    EventSystem::RaycastAll({}, hits);
    return Shown(path).RequireComponent<RectTransform>().screenRect();
}

void Driver::Tap(std::string_view path) {
    const Vector2 point = CenterOf(path);
    if (!platform.display.safeArea().Contains(point))
        throw InvalidOperationError("{0} cannot be tapped: it is off the screen", path);
    std::vector<Ref<SceneObject>> hits;
    EventSystem::RaycastAll(point, hits);
    // Only the foremost hit counts. A label under a button passes, while a window in front of it
    // makes the tap throw rather than land on the wrong object.
    if (hits.empty() || !hits.front()->IsUnder(Shown(path)))
        throw InvalidOperationError("{0} cannot be tapped: the tap hits {1}", path,
                                    hits.empty() ? "nothing" : hits.front()->name());
    TapAt(point);
}

void Driver::TapAt(Vector2 point) {
    Send(PointerInput{PointerInput::Action::Down, MousePointerId, point});
    Send(PointerInput{PointerInput::Action::Up, MousePointerId, point});
}

void Driver::Drag(Vector2 from, Vector2 to) {
    Send(PointerInput{PointerInput::Action::Down, MousePointerId, from});
    Send(PointerInput{PointerInput::Action::Move, MousePointerId, to});
    Step(1s);
    Send(PointerInput{PointerInput::Action::Up, MousePointerId, to});
}

void Driver::TypeInto(std::string_view path, const std::string& text) {
    Tap(path);
    // Moves the caret behind the last character, so that Backspace can reach the whole text.
    PressKey(Key::End);
    // The length is read once, before the field starts to shrink. Each press takes two frames, one
    // for down and one for up.
    for (std::size_t left = Shown(path).RequireComponent<InputField>().text().size(); left > 0; --left)
        PressKey(Key::Backspace);
    Send(TextInput{text});
}

} // namespace Testing
