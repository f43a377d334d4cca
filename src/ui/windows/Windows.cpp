/*
 * Keeps the list of windows, answers lookups in it and drives the backdrop and the back key. Awake
 * fills the list from the hierarchy, and Get appends the copies it makes. Entries are not removed
 * when a window is destroyed, so each walk through the list tests the reference first. LateUpdate
 * records the state at the end of a frame, which Update and inputNotBlocked use in the next.
 */
#include "ui/windows/Windows.h"

#include "engine/app/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "ui/layout/FillParentRect.h"
#include "ui/windows/BackKeyButton.h"
#include "ui/windows/NativeWindow.h"
#include "utils/scene/SafeSetters.h"
#include "utils/scene/ScreenTests.h"

namespace VantorelTools {

Ref<Window> Windows::Get(std::string_view name) {
    for (const auto& [window, prefab] : instance()->_windows) {
        if (window && window->object().name() == name && OrientationOk(*window))
            return window;
    }
    return nullptr;
}

Window* Windows::Get(const Type& type, const Window* prefab, bool inheritance) {
    std::vector<Entry>& windows = instance()->_windows;
    for (const Entry& entry : windows) {
        Window* window = entry.window.get();
        if (window && OrientationOk(*window) &&
            (inheritance ? window->type().Is(type) : window->type() == type))
            return window;
    }
    if (!prefab)
        return nullptr;

    // A copy that the search above cannot find still serves, or every lookup would make another.
    for (const Entry& entry : windows) {
        // For example, a Portrait copy fails OrientationOk on a landscape screen, yet it is
        // returned here for the prefab it came from.
        if (entry.window && entry.prefab == prefab)
            return entry.window.get();
    }
    Window& copy = Instantiate(*prefab, &instance()->object());
    // The prefab is stored beside its copy as the key for the loop above. The cast is there
    // because the entry's reference is not const.
    windows.push_back({copy, const_cast<Window*>(prefab)});
    return &copy;
}

bool Windows::OrientationOk(const Window& w) {
    // The screen itself is never Both, so that value needs its own test.
    return w.orientation == WindowOrientation::Both || w.orientation == screenOrientation();
}

bool Windows::portrait() {
    return Utils::IsVertical(Screen::orientation());
}

WindowOrientation Windows::screenOrientation() {
    return portrait() ? WindowOrientation::Portrait : WindowOrientation::Landscape;
}

bool Windows::anyShown() {
    const auto shown = [](const Entry& entry) { return entry.window && entry.window->shown(); };
    return instance() && std::ranges::any_of(instance()->_windows, shown);
}

// With windows A, B and C listed and A and B shown, the reversed search passes C and gives B.
Ref<Window> Windows::topShown() {
    if (!instance())
        return nullptr;
    // Copies are added as the registry's last children, so the list is in the order of drawing.
    const auto shown = [](const Entry& entry) { return entry.window && entry.window->shown(); };
    const auto top = std::ranges::find_if(instance()->_windows | std::views::reverse, shown);
    return top == instance()->_windows.rend() ? nullptr : top->window;
}

bool Windows::Back() {
    const Ref<Window> top = topShown();
    // A button outside any window is not covered. One inside a window counts only if that window
    // is the top one, so with no window shown each button inside a window is covered.
    const auto coveredWindow = [&](const BackKeyButton& button) {
        const Window* window = button.object().GetComponentInParent<Window>();
        return window && window != top.get();
    };
    const std::span<ScreenLayer* const> layers = ScreenLayer::inDrawOrder();
    for (const ScreenLayer* layer : layers | std::views::reverse) {
        const auto* canvas = dynamic_cast<const Canvas*>(layer);
        // Nested canvases are skipped because their buttons are found from the root canvas.
        if (!canvas || !canvas->isRootCanvas())
            continue;
        // Within a canvas, what comes later in the hierarchy is drawn over what comes before.
        const std::vector<BackKeyButton*> buttons = canvas->object().GetComponentsInChildren<BackKeyButton>();
        for (BackKeyButton* button : buttons | std::views::reverse) {
            // The first usable button decides the result, even when its Press gives false; nothing
            // further down is tried.
            if (!coveredWindow(*button))
                return button->Press();
        }
        // A dialog keeps the key from what lies below it, also while it offers no way back.
        if (canvas->object().GetComponent<NativeWindow>())
            return false;
    }
    return false;
}

void Windows::CloseAllBut(const Window* exception) {
    // By index: a window that closes may have another made.
    for (std::size_t i = 0; instance() && i < instance()->_windows.size(); ++i) {
        Window* window = instance()->_windows[i].window.get();
        if (window && window != exception && window->shown())
            window->SetShown(false);
    }
}

void Windows::ShowBack(bool show) {
    Utils::SetActiveSafe(backParent, show);
}

void Windows::Awake() {
    BehaviourHasInstance::Awake();
    // Windows that start hidden are included, or lookups could not find them. Their prefab stays
    // empty, as they are not copies.
    for (Window* window : object().GetComponentsInChildren<Window>(Inactive::Include))
        _windows.push_back({window});
    if (fillParentRect)
        FillParentRect::Fill(RectTransform::Of(object()));
}

void Windows::Update() {
    // The flag dates from the end of the last frame, so an Escape that makes a text field lose
    // focus in this frame does not also go back.
    if (Input::KeyPressed(Key::Escape) && !_keysTyped)
        Back();
}

void Windows::LateUpdate() {
    const EventSystem* dispatcher = EventSystem::current();
    _keysTyped = dispatcher && dispatcher->focused();
    // If a window is shown now and closes during the next frame, this stays false until that frame
    // ends, so the press that closed it does not count as free input for the scene.
    nothingShownAfterLoop = !anyShown();
    ShowBack(backShown());
}

} // namespace VantorelTools
