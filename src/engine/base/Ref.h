#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// Something that the scene owns and may destroy at any time: a scene object or a component.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { MarkDestroyed(); }

    /// False once destroyed. A coroutine that resumes in a destroyed component can still ask this.
    bool alive() const { return *_lifeline != nullptr; }

protected:
    Object() = default;

    void MarkDestroyed() { *_lifeline = nullptr; }

private:
    friend class Lifecycle;
    friend class RefBase;

    std::shared_ptr<Object*> _lifeline = std::make_shared<Object*>(this);
};

/// The untyped half of Ref.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : _lifeline(object ? object->_lifeline : nullptr) {}

    /// The object, or null when there is none or it was destroyed.
    Object* target() const { return _lifeline ? *_lifeline : nullptr; }
    explicit operator bool() const { return target() != nullptr; }

    /// True when an object was assigned, even if it has been destroyed since.
    bool assigned() const { return _lifeline != nullptr; }

    /// Stands for the object also after its destruction, for use as a map key.
    const void* identity() const { return _lifeline.get(); }

protected:
    Object& Require(const std::type_info& pointerType) const {
        if (Object* object = target()) [[likely]]
            return *object;
        ThrowUnusable(pointerType);
    }

private:
    [[noreturn]] void ThrowUnusable(const std::type_info& pointerType) const;

    std::shared_ptr<Object*> _lifeline;
};

/// A reference to a scene object or component. It tests false once its target is destroyed and then
/// throws NullError when used, so it can never dangle. T may be incomplete where a Ref is only held.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) : RefBase(object) {}

    template <class U>
    requires std::is_convertible_v<U*, Object*> && std::derived_from<U, T> Ref(U& object)
        : RefBase(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other) : RefBase(other) {}

    T* get() const { return static_cast<T*>(target()); }
    T& operator*() const { return static_cast<T&>(Require(typeid(T*))); }
    T* operator->() const { return &**this; }

    /// The same target as a U; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return target() == other.target();
    }
    bool operator==(const Object* other) const { return target() == other; }
};

template <class T>
Ref(T*) -> Ref<T>;

template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

} // namespace Engine
