#include "ui/effects/VFXPool.h"

#include "engine/app/Time.h"

namespace VantorelTools {

void VFXView::Show(Vector3 pos, VFXPool* pool) {
    _pool = pool;
    _remaining = duration;
    object().SetPosition(pos);
    object().SetActive(true);
}

void VFXView::Update() {
    _remaining -= Time::deltaTime();
    if (_remaining > 0)
        return;
    object().SetActive(false);
    if (_pool)
        _pool->Return(*this);
}

void VFXPool::Awake() {
    for (int i = 0; i < initialCount; ++i)
        Instantiate();
}

void VFXPool::Instantiate() {
    VFXView& view = Engine::Instantiate(*prefab, &object());
    view.object().SetActive(false);
    Return(view);
}

void VFXPool::Show(Vector3 pos) {
    if (_inPool.empty())
        Instantiate();
    const Ref<VFXView> view = _inPool.front();
    _inPool.pop();
    view->Show(pos, this);
}

} // namespace VantorelTools
