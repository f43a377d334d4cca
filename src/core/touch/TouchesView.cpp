/*
 * Mirrors the current touches as markers, which come from a pool and go back to it once their
 * closing clip has ended. Update hands the touches, keyed by id, to UpdatePrefabsDictionary, whose
 * callbacks supply, retire and move the markers. The pool grows when it runs empty.
 */
#include "core/touch/TouchesView.h"

#include "utils/scene/ViewRecyclers.h"

namespace VantorelTools {

void TouchesView::Awake() {
    BehaviourHasInstance::Awake();
    for (int i = 0; i < StartCount; ++i)
        AddToPool();
}

void TouchesView::AddToPool() {
    TouchView& view = Instantiate(*prefab, &object());
    view.object().SetActive(false);
    ReturnToPool(view);
}

TouchView& TouchesView::GetFromPool() {
    if (_pool.empty())
        AddToPool();
    // Copied before pop, which destroys the queue's own reference.
    const Ref<TouchView> view = _pool.front();
    _pool.pop();
    view->Appear();
    return *view;
}

TouchView& TouchesView::CreateTouch() {
    TouchView& view = GetFromPool();
    view.Appear();
    return view;
}

void TouchesView::Update() {
    _touchesFromInput.clear();
    // When off, the map stays empty, so markers already shown disappear too.
    if (showTouches) {
        for (const Touch& touch : TouchesManager::instance().touches())
            _touchesFromInput.emplace(touch.id, touch);
    }
    Utils::UpdatePrefabsDictionary(
        _touchViewsFromInputTouches, _touchesFromInput, [this](const Touch&) { return Ref(GetFromPool()); },
        [](const Ref<TouchView>& view) {
            if (view)
                view->Disappear();
        },
        [](const Touch& touch, TouchView& view) { view.SetScreenPos(touch.currScreenCoo()); });
}

} // namespace VantorelTools
