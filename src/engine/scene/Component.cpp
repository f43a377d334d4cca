/*
 * Passes changes of a component's enabled state and its destruction on to the current Lifecycle,
 * and guards access to its scene object.
 */
#include "engine/scene/Component.h"

#include "engine/base/Errors.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

SceneObject& Component::object() const {
    if (!_object)
        throw NullError("the {0} being used is on no scene object", _type ? _type->name : "component");
    return *_object;
}

void Component::SetEnabled(bool enabled) {
    // Setting the value it already has does nothing; otherwise the flag already holds the new
    // value when Synchronise is called.
    if (std::exchange(_enabled, enabled) != enabled)
        Lifecycle::current().Synchronise(*this);
}

void Component::Destroy() {
    Lifecycle::current().DestroyLater(*this);
}

void Component::DestroyImmediate() {
    if (_dying)
        return;
    Lifecycle::current().Finish(*this);
    // Its own OnDestroy may have taken the whole object away.
    if (!_object)
        return;
    std::erase(_object->_components, this);
    Lifecycle::current().Bury(*this);
}

} // namespace Engine
