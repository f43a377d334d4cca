/*
 * Casts rays from pointer positions into the interface, drops the hits that belong to the world
 * and hands the rest to a visitor. The finger query keeps its hits in a list of its own and reuses
 * them until preciseRealtime() has advanced. IterateUIUnderPos searches at each call, as long as
 * there is an event system.
 */
#include "ui/widgets/UIUnderPos.h"

#include "engine/app/Input.h"
#include "engine/app/Time.h"
#include "engine/ports/Device.h"
#include "engine/ui/events/EventSystem.h"

namespace VantorelTools {
namespace {

/// By index, as the visitor may ask again and so refill the list.
void VisitAlive(const std::vector<Ref<SceneObject>>& objects, const UIUnderPos::Visitor& visit) {
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i])
            visit(*objects[i]);
    }
}

} // namespace

bool UIUnderPos::FingersAboveUI() {
    bool any = false;
    IterateUIUnderFingers([&any](SceneObject&) { any = true; });
    return any;
}

void UIUnderPos::IterateUIUnderFingers(const Visitor& onUIUnderPos) {
    const double now = Time::preciseRealtime();
    if (std::exchange(_underFingersLastTime, now) < now)
        FindUIUnderFingers();
    VisitAlive(_uiUnderFingers, onUIUnderPos);
}

void UIUnderPos::IterateUIUnderPos(Vector2 screenPos, const Visitor& onUIUnderPos) {
    if (!EventSystem::current())
        return;
    EventSystem::RaycastAll(screenPos, _hits);
    std::erase_if(_hits, [this](const Ref<SceneObject>& hit) { return IsWorld(*hit); });
    VisitAlive(_hits, onUIUnderPos);
}

void UIUnderPos::FindUIUnderFingers() {
    _uiUnderFingers.clear();
    const Visitor remember = [this](SceneObject& hit) { _uiUnderFingers.emplace_back(hit); };
    if (!ports().device->facts().touchSupported)
        return IterateUIUnderPos(Input::mousePosition(), remember);
    // An object under two fingers is listed twice, so a visitor is called twice for it.
    for (const Finger& finger : Input::fingers())
        IterateUIUnderPos(finger.position, remember);
}

bool UIUnderPos::IsWorld(const SceneObject& hit) const {
    const SceneObject* root = &hit.root();
    // Only the topmost ancestor is compared, so a world root set to a nested object would match
    // nothing.
    return rootTransformOfWorld == root || (rootOfWorld && &rootOfWorld->object() == root);
}

} // namespace VantorelTools
