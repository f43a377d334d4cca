/*
 * Creates, moves and destroys the nodes of the hierarchy and keeps their activity flags in step
 * with it. An object starts detached; Attach enters it in the list that siblings() picks and
 * refreshes its activity, which is what wakes its components. Destruction switches the subtree
 * off, runs the last hooks, and then detaches and releases it. Activity flags are settled for a
 * whole subtree before Lifecycle calls the hooks that follow from them.
 */
#include "engine/scene/SceneObject.h"

#include "engine/base/Errors.h"
#include "engine/scene/Lifecycle.h"

#include <boost/core/demangle.hpp>

#include <algorithm>

namespace Engine {

SceneObject& SceneObject::CreateDetached(std::string name) {
    // The constructor is private, which rules out make_shared. The reference returned stays valid
    // because Lifecycle takes a share in Adopt.
    const std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
    Lifecycle::current().Adopt(object);
    return *object;
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateDetached(std::move(name));
    object.Attach(parent);
    return object;
}

SceneObject& SceneObject::CreateTemplate(std::string name) {
    SceneObject& object = CreateDetached(std::move(name));
    // Attach reads this flag, both to choose the templates list and to keep the object inactive,
    // so it has to be set first.
    object._isTemplateRoot = true;
    object.Attach(nullptr);
    return object;
}

void SceneObject::Destroy() {
    Lifecycle::current().DestroyLater(*this);
}

void SceneObject::DestroyImmediate() {
    if (std::exchange(_dying, true))
        return;
    // With _dying set this turns an active subtree off, so its components get OnDisable before the
    // first OnDestroy is called.
    RefreshActivity();
    for (Component* component : GetComponentsInChildren<Component>(Inactive::Include))
        Lifecycle::current().Finish(*component);
    // One of those hooks may have destroyed an object above this one.
    if (!alive())
        return;
    Detach();
    Release();
}

void SceneObject::Release() {
    _dying = true;
    _activeInHierarchy = false;
    // The list is taken away whole, so children need no Detach. Each level releases its children
    // before burying its own components.
    for (SceneObject* child : std::exchange(_children, {}))
        child->Release();
    for (Component* component : std::exchange(_components, {}))
        Lifecycle::current().Bury(*component);
    _parent = nullptr;
    MarkDestroyed();
    Lifecycle::current().Disown(*this);
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        RefreshActivity();
}

void SceneObject::RefreshActivity() {
    const bool wasActive = _activeInHierarchy;
    UpdateActivityFlags();
    if (_activeInHierarchy != wasActive)
        Lifecycle::current().Synchronise(*this);
}

void SceneObject::UpdateActivityFlags() {
    const bool placedActively = _parent ? _parent->_activeInHierarchy : !_isTemplateRoot;
    const bool active = _activeSelf && placedActively && !_dying;
    // A child's flag depends on its parent's and its own, so an unchanged flag means that nothing
    // below changes. Switching on the parent of an object that is itself switched off stops at
    // that object.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (SceneObject* child : _children)
        child->UpdateActivityFlags();
}

SceneObject& SceneObject::root() const {
    return _parent ? _parent->root() : const_cast<SceneObject&>(*this);
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent || _dying)
        return;
    if (parent && parent->IsUnder(*this))
        throw ArgumentError("{0} cannot be put under itself", _name);
    // Detach finds the list through _isTemplateRoot and _parent, so it must run before the flag is
    // cleared. The activity flag is left alone in between, and a move between two active parents
    // therefore causes neither OnDisable nor OnEnable.
    Detach();
    _isTemplateRoot = false;
    _kept = false;
    Attach(parent);
}

std::vector<SceneObject*>& SceneObject::siblings() const {
    if (_parent)
        return _parent->_children;
    return _isTemplateRoot ? Lifecycle::current().templates : Lifecycle::current().roots;
}

int SceneObject::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& list = siblings();
    // An object that is in no list at the moment is not inserted.
    if (std::erase(list, this) == 0)
        return;
    // The limit is the size without this object: of four siblings three remain, so index 9 becomes
    // 3, the last place, and -1 becomes 0.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::Attach(SceneObject* parent) {
    const bool parentDestroyed = parent && !parent->alive();
    _parent = parentDestroyed ? nullptr : parent;
    siblings().push_back(this);
    // The object was entered among the roots or templates instead, so that DestroyImmediate can
    // take it out in the usual way before the error is thrown.
    if (parentDestroyed) {
        DestroyImmediate();
        throw NullError("{0} cannot be put under a destroyed object", _name);
    }
    MarkMoved();
    NotifyParentChanged();
    if (_parent)
        _parent->Notify(&Component::OnChildrenChanged);
    // Activity comes last, so components wake with their parent and place settled. Notify reaches
    // only running components, so those of a new object hear nothing of this first attachment.
    RefreshActivity();
}

void SceneObject::Detach() {
    // The erase must come first, since siblings() goes by _parent. The parent is told once the
    // child is out of its list.
    std::erase(siblings(), this);
    if (SceneObject* parent = std::exchange(_parent, nullptr))
        parent->Notify(&Component::OnChildrenChanged);
}

void SceneObject::Notify(void (Component::*hook)()) {
    for (Component* component : _components) {
        if (component->_running)
            (component->*hook)();
    }
}

void SceneObject::NotifyParentChanged() {
    Notify(&Component::OnParentChanged);
    for (SceneObject* child : _children)
        child->NotifyParentChanged();
}

Component& SceneObject::AddComponent(const Type& type) {
    if (!alive())
        throw NullError("a {0} cannot be added to the destroyed object {1}", type.name, _name);
    // Owned through a pointer of its own type, so that it can share itself with its coroutines.
    Value created = type.Create();
    // The deleter ignores its argument: it holds a Value of its own that refers to the component,
    // and emptying that lets the component go.
    const std::shared_ptr<Component> component(&created.As<Component>(),
                                               [created](Component*) mutable { created = {}; });
    component->_object = this;
    component->_type = &type;
    _components.push_back(component.get());
    Lifecycle::current().Adopt(component);
    // Awake and OnEnable may run here, so the back pointer, type, list entry and ownership are all
    // in place beforehand.
    Lifecycle::current().Synchronise(*component);
    return *component;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw NullError("{0} has no {1}", _name, boost::core::demangle(type.name()));
}

} // namespace Engine
