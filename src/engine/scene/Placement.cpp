// The part of SceneObject that places it in space.

#include "engine/scene/SceneObject.h"

namespace Engine {

Vector3 SceneObject::localEulerAngles() const {
    return _localEulerAngles ? *_localEulerAngles : Math::ToEuler(_localRotation);
}

void SceneObject::SetLocalPosition(Vector3 position) {
    if (std::exchange(_localPosition, position) != position)
        MarkMoved();
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
    // A rotation given directly makes the remembered angles meaningless, so localEulerAngles goes
    // back to deriving them.
    _localEulerAngles.reset();
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkMoved();
}

void SceneObject::SetLocalEulerAngles(Vector3 degrees) {
    SetLocalRotation(Math::FromEuler(degrees));
    // This must follow SetLocalRotation, which clears the angles. Whole turns are removed: 270
    // becomes 270 - 360 = -90, and 450 becomes 90.
    _localEulerAngles = degrees - 360.0f * glm::round(degrees / 360.0f);
}

void SceneObject::SetLocalScale(Vector3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        MarkMoved();
}

Quaternion SceneObject::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void SceneObject::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quaternion rotation) {
    // The conjugate is the inverse of a unit quaternion, so this takes the parent's rotation away
    // from the left.
    SetLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

const Matrix4& SceneObject::localToWorld() const {
    if (_moved) {
        // Scaling the columns of the rotation applies scale first, then rotation, then
        // translation. Asking the parent for its matrix refreshes every stale ancestor as well, so
        // a fresh matrix never hangs under a stale one.
        Matrix4 local = glm::mat4_cast(_localRotation);
        for (int axis = 0; axis < 3; ++axis)
            local[axis] *= _localScale[axis];
        local[3] = Vector4(_localPosition, 1);
        _localToWorld = _parent ? _parent->localToWorld() * local : local;
        _moved = false;
    }
    return _localToWorld;
}

Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
    const glm::mat3 axes(localToWorld());
    return glm::determinant(axes) == 0 ? Vector3() : glm::inverse(axes) * (world - position());
}

void SceneObject::MarkMoved() {
    // A stale matrix means that everything under it is stale already.
    if (std::exchange(_moved, true))
        return;
    // The flag is already set here, so further moves send no OnMoved until the matrix has been
    // read again.
    Notify(&Component::OnMoved);
    for (SceneObject* child : _children)
        child->MarkMoved();
}

} // namespace Engine
