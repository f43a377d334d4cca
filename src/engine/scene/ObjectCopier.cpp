/*
 * Copies a hierarchy in steps: first all objects and components, then the reflected fields, and
 * last the attachment to the new parent. _copies maps each original to its twin, so that a
 * reference within the hierarchy can be turned to the copy, while one that leads outside keeps its
 * target. The copy stays detached and thus inactive until Attach, so no component wakes with half
 * its fields filled.
 */
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"

#include <unordered_map>

namespace Engine {

/// Makes one copy of a hierarchy.
class ObjectCopier {
public:
    /// Returns the copy of `wanted`, which is `root` or one of its components.
    Object& Copy(const SceneObject& root, SceneObject* parent, const Object& wanted) {
        if (!root.alive())
            throw NullError("the destroyed object {0} cannot be copied", root.name());
        SceneObject& copy = CopyHierarchy(root);
        // Fields wait until every twin exists, because a component on the root may refer to a
        // child that is copied later.
        for (const auto& [original, twin] : _components)
            CopyFields(*original, *twin);
        copy.Attach(parent);
        // Hooks run by Attach may already have destroyed the copy, but it stays in memory until
        // the end of the frame.
        return *_copies.at(&wanted);
    }

private:
    SceneObject& CopyHierarchy(const SceneObject& original) {
        SceneObject& copy = SceneObject::CreateDetached(original._name);
        _copies[&original] = &copy;
        // The template and kept flags are not carried over, so the copy of a template's root is an
        // ordinary object.
        copy.layer = original.layer;
        copy.hideFlags = original.hideFlags;
        copy._activeSelf = original._activeSelf;
        copy._localPosition = original._localPosition;
        copy._localRotation = original._localRotation;
        copy._localEulerAngles = original._localEulerAngles;
        copy._localScale = original._localScale;

        for (const Component* component : original._components) {
            Component& twin = copy.AddComponent(component->type());
            twin.SetEnabled(component->enabled());
            _copies[component] = &twin;
            _components.emplace_back(component, &twin);
        }
        for (const SceneObject* child : original._children) {
            // The child is linked by hand, as Attach would send notifications and refresh activity
            // before the copy is complete.
            copy._children.push_back(&CopyHierarchy(*child));
            copy._children.back()->_parent = &copy;
        }
        return copy;
    }

    void CopyFields(const Component& original, Component& twin) {
        const Value from = Value::Of(original);
        const Value to = Value::Of(twin);
        for (const Member* field : original.type().fields()) {
            const Value place = field->Get(to);
            // The value is assigned first and re-pointed in the twin, which leaves the original's
            // references as they were.
            place.Assign(field->Get(from));
            Repoint(place);
        }
    }

    void Repoint(const Value& value) {
        const Type& type = value.type();
        if (type.kind == TypeKind::Reference) {
            RefBase& reference = type.operations.ref(value.address());
            // For a lamp copied with its switch, a reference to the switch finds an entry and
            // moves to the new switch. One to an object outside the copy, or to nothing, finds
            // none and stays.
            if (const auto copy = _copies.find(reference.target()); copy != _copies.end())
                reference = RefBase(copy->second);
        } else if (type.kind == TypeKind::Record) {
            // Records and sized containers are searched recursively, so a reference inside a list
            // of records is reached too.
            for (const Member* field : type.fields())
                Repoint(field->Get(value));
        } else if (type.operations.size) {
            for (std::size_t i = 0; i < value.size(); ++i)
                Repoint(value.At(i));
        }
    }

    std::unordered_map<const Object*, Object*> _copies;
    std::vector<std::pair<const Component*, Component*>> _components;
};

SceneObject& SceneObject::Instantiate(SceneObject* parent) const {
    return static_cast<SceneObject&>(ObjectCopier().Copy(*this, parent, *this));
}

Component& InstantiateComponent(const Component& original, SceneObject* parent) {
    // The whole object that carries the component is copied; the map then yields the twin of this
    // one component, which makes the cast valid.
    return static_cast<Component&>(ObjectCopier().Copy(original.object(), parent, original));
}

} // namespace Engine
