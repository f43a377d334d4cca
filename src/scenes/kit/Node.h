#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "game/Tarquen.h"

namespace Tarquen::Kit {

/// Points of a rectangle, for anchoring and for aligning.
namespace Anchor {
inline const Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline const Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline const Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
} // namespace Anchor

namespace Detail {
void Resize(SceneObject& object, Vector2 size);
void Position(SceneObject& object, Vector2 anchor, Vector2 pivot, Vector2 offset);
void Stretch(SceneObject& object, Vector2 anchorMin, Vector2 anchorMax, Margins margins);
LayoutElement& ElementOf(SceneObject& object);
} // namespace Detail

/// An interface object under construction, with its main component. It can be the parent of the next
/// builder and be assigned to a Ref of the object or of the component. A new node fills its parent.
template <class T = RectTransform>
class Node {
public:
    explicit Node(T& component) : _component(&component) {}

    T& operator*() const { return *_component; }
    T* operator->() const { return _component; }
    SceneObject& object() const { return _component->object(); }
    RectTransform& rect() const { return RectTransform::Of(object()); }

    operator SceneObject&() const { return object(); }
    operator Ref<SceneObject>() const { return object(); }

    template <class Base>
    requires std::derived_from<T, Base>
    operator Ref<Base>() const { return _component; }

    /// Adds a component, which becomes the main one.
    template <class Other>
    Node<Other> With() const {
        return Node<Other>(object().template AddComponent<Other>());
    }

    Node Hidden() const {
        object().SetActive(false);
        return *this;
    }

    /// A fixed size, which a row or column above respects too.
    Node Size(float width, float height) const {
        Detail::Resize(object(), {width, height});
        return *this;
    }

    // Outside rows and columns:

    /// Puts the centre at a point of the parent.
    Node At(Vector2 anchor, Vector2 offset = {}) const {
        Detail::Position(object(), anchor, Anchor::Center, offset);
        return *this;
    }

    /// The same in percent of the parent's width, and of its height from the top.
    Node AtPercent(float x, float y) const { return At({x / 100, 1 - y / 100}); }

    /// Lays a corner or an edge on the same one of the parent.
    Node Pin(Vector2 anchor, Vector2 offset = {}) const {
        Detail::Position(object(), anchor, anchor, offset);
        return *this;
    }

    /// Stretches between two points of the parent, less the margins (which may be negative).
    Node Span(Vector2 from, Vector2 to, Margins margins = {}) const {
        Detail::Stretch(object(), from, to, margins);
        return *this;
    }
    Node Inset(Margins margins) const { return Span(Anchor::BottomLeft, Anchor::TopRight, margins); }
    Node Inset(float margin) const { return Inset(Margins::All(margin)); }

    // Inside rows and columns:

    Node Width(float width) const { return Wish(&LayoutElement::Wishes::width, width); }
    Node Height(float height) const { return Wish(&LayoutElement::Wishes::height, height); }
    Node MinHeight(float height) const { return Wish(&LayoutElement::Wishes::minHeight, height); }

    /// Takes that share of the room that the others leave.
    Node Wide(float share = 1) const { return Width(0).Wish(&LayoutElement::Wishes::flexibleWidth, share); }
    Node Tall(float share = 1) const { return Height(0).Wish(&LayoutElement::Wishes::flexibleHeight, share); }

    /// Is placed as if the parent were no row or column.
    Node Free() const {
        Detail::ElementOf(object()).SetIgnoreLayout(true);
        return *this;
    }

private:
    template <class Field>
    Node Wish(Field LayoutElement::Wishes::*field, float value) const {
        LayoutElement& element = Detail::ElementOf(object());
        LayoutElement::Wishes wishes = element.wishes();
        wishes.*field = value;
        element.SetWishes(wishes);
        return *this;
    }

    T* _component;
};

/// An empty rectangle.
Node<> Group(SceneObject& parent, std::string name);

/// Makes a node of an object that exists already, such as the root of a template.
Node<> Adopt(SceneObject& object);

} // namespace Tarquen::Kit
