#pragma once

#include "engine/base/Math.h"
#include "engine/reflection/TypeOf.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <vector>

namespace Engine {

/// Whether a search also looks into inactive objects.
enum class Inactive { Skip, Include };

/// Marks objects that tools should pass over.
enum class HideFlags { None, NotEditable, HideAndDontSave };

/// A node of the scene: a name, a place in the hierarchy and in space, and components. The scene owns it;
/// keep a Ref to it, not a pointer, beyond the current call.
class SceneObject final : public Object {
public:
    /// A new, active object, last among the children of `parent` or among the scene's roots.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    /// The root of a template: outside the scene and never active in the hierarchy, there to be copied.
    static SceneObject& CreateTemplate(std::string name);

    SceneObject& CreateChild(std::string name) { return Create(std::move(name), this); }

    /// Copies this object with everything under it, keeping its local placement. References between the
    /// copied objects are re-pointed to the copies, and only then does the copy wake.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

    /// Destroys the object, with everything under it, at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// 0 to 31; cameras choose what they draw by it.
    int layer = 0;
    HideFlags hideFlags = HideFlags::None;

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Whether this object is, or lies in, a template.
    bool isTemplate() const { return root()._isTemplateRoot; }

    /// Lets the root of this object survive scene loads.
    void KeepAcrossScenes() { root()._kept = true; }
    bool keptAcrossScenes() const { return root()._kept; }

    // Hierarchy

    SceneObject* parent() const { return _parent; }
    SceneObject& root() const;
    /// Copy the list before doing anything to the children that may change it.
    std::span<SceneObject* const> children() const { return _children; }
    /// True also for the object itself.
    bool IsUnder(const SceneObject& ancestor) const;

    /// Becomes the last child of `parent`, or a root, keeping its local placement.
    void SetParent(SceneObject* parent);
    int siblingIndex() const;
    void SetSiblingIndex(int index);

    // Placement

    Vector3 localPosition() const { return _localPosition; }
    Quaternion localRotation() const { return _localRotation; }
    Vector3 localEulerAngles() const;
    Vector3 localScale() const { return _localScale; }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 degrees);
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    Vector3 position() const { return localToWorld()[3]; }
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return Math::ToEuler(rotation()); }
    Vector3 forward() const { return rotation() * Axis::Forward; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Math::FromEuler(degrees)); }
    void LookAt(Vector3 target) { SetRotation(Math::LookRotation(target - position())); }

    const Matrix4& localToWorld() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorld() * Vector4(local, 1); }
    /// Gives the origin when the object is scaled to nothing.
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components. T may be a base class or an interface wherever one is looked for.

    /// On an active object outside Scene::BuildWhole, the component wakes before this returns.
    template <std::derived_from<Component> T>
    T& AddComponent() {
        static_assert(Detail::Described<T>, "a component needs a BOOST_DESCRIBE_CLASS line");
        return static_cast<T&>(AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const Type& type);

    std::span<Component* const> components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (auto* found = component->As<T>())
                return found;
        }
        return nullptr;
    }

    /// Like GetComponent, but a missing one is a NullError.
    template <class T>
    T& RequireComponent() const {
        if (T* found = GetComponent<T>())
            return *found;
        ThrowMissing(typeid(T));
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// On this object or the nearest above it.
    template <class T>
    T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found || !_parent ? found : _parent->GetComponentInParent<T>();
    }

    /// On this object, active or not, or else the first under it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = GetComponent<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child) {
            if ((*child)->_activeSelf || inactive == Inactive::Include)
                found = (*child)->GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    /// On this object, active or not, and under it, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        CollectInChildren(found, inactive);
        return found;
    }

    /// The same, appending to a list that the caller keeps.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, Inactive inactive) const {
        Collect(found);
        for (const SceneObject* child : _children) {
            if (child->_activeSelf || inactive == Inactive::Include)
                child->CollectInChildren(found, inactive);
        }
    }

private:
    friend class Component;
    friend class Lifecycle;
    friend class ObjectCopier;

    explicit SceneObject(std::string name) : _name(std::move(name)) {}

    /// An object that is in no list yet, and inactive until it is attached.
    static SceneObject& CreateDetached(std::string name);

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (Component* component : _components) {
            if (auto* match = component->As<T>())
                found.push_back(match);
        }
    }

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<SceneObject*>& siblings() const;
    void Attach(SceneObject* parent);
    void Detach();
    void RefreshActivity();
    void UpdateActivityFlags();
    void MarkMoved();
    void Notify(void (Component::*hook)());
    void NotifyParentChanged();
    void Release();

    std::string _name;
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    /// The angles as last set, so that adding to them keeps turning the same way past a quarter turn.
    std::optional<Vector3> _localEulerAngles;
    mutable Matrix4 _localToWorld;
    mutable bool _moved = true;

    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isTemplateRoot = false;
    bool _kept = false;
    bool _dying = false;
};

/// Copies the object that carries `original` and returns the matching component of the copy.
Component& InstantiateComponent(const Component& original, SceneObject* parent);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
    return static_cast<T&>(InstantiateComponent(original, parent));
}

} // namespace Engine
