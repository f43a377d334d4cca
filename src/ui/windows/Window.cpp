/*
 * Turns lookups in the registry into a window, null or an error, and switches the window's object
 * on and off. Delayed showing finds its window before it waits, so a missing one fails before the
 * delay and not after it.
 */
#include "ui/windows/Window.h"

#include "engine/async/Waits.h"
#include "ui/windows/Windows.h"

namespace VantorelTools {

namespace {

Task<> ShowAfterDelay(std::function<Window&()> find, std::function<float(Window&)> getDelay) {
    const Ref<Window> window = find();
    co_await RealSeconds(getDelay(*window));
    window->SetShown(true);
}

} // namespace

void Window::SetShown(bool value) {
    // The others are hidden before this one appears. They get SetShown(false), which skips this
    // branch, so the closing does not spread.
    if (value && closeOthers)
        Windows::CloseAllBut(this);
    object().SetActive(value);
}

Window* Window::Find(const Type& type, const Window* prefab, bool inheritance) {
    return Windows::Get(type, prefab, inheritance);
}

Window& Window::Require(const Type& type, const Window* prefab, bool inheritance) {
    Window* window = Find(type, prefab, inheritance);
    if (!window)
        throw NullError("no {0} is registered, and there is no template for one", type.name);
    return *window;
}

void Window::ShowLater(const Type& type, std::function<float(Window&)> getDelay) {
    ShowAfterDelay([&type]() -> Window& { return Require(type, nullptr, true); }, std::move(getDelay));
}

} // namespace VantorelTools
