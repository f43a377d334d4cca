#pragma once

#include "engine/reflection/Type.h"

#include <typeinfo>

namespace Engine {

template <class T>
const Type& TypeOf();

/// The Type of a class whose TypeOf has been used, or null.
const Type* FindKnownType(const std::type_info& id);

/// An object whose type is known only at run time: borrowed, owned, or absent. Copies of a Value share
/// the object. Include TypeOf.h to use the templates.
class Value {
public:
    Value() = default;
    /// Borrows the object at `address`.
    Value(const Type& type, void* address) : _type(&type), _address(address) {}

    /// Borrows `object`, as its most derived known type.
    template <class T>
    static Value Of(const T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            if (const Type* actual = FindKnownType(typeid(object)))
                return {*actual, const_cast<void*>(dynamic_cast<const void*>(&object))};
        }
        return {TypeOf<T>(), const_cast<T*>(&object)};
    }

    /// Takes over an object that was made with `new`.
    static Value Adopt(const Type& type, void* object);

    /// Owns a new T.
    template <class T, class... Args>
    static Value Make(Args&&... args) {
        return Adopt(TypeOf<T>(), new T(std::forward<Args>(args)...));
    }

    /// Owns a copy of `object`.
    template <class T>
    static Value From(T object) {
        return Make<T>(std::move(object));
    }

    explicit operator bool() const { return _type != nullptr; }

    /// Throws NullError when absent.
    const Type& type() const;
    void* address() const { return _address; }

    template <class T>
    bool Is() const {
        return _type && _type->Is(TypeOf<T>());
    }

    /// The object as its own type or one of its bases; throws CastError for any other.
    template <class T>
    T& As() const {
        return *static_cast<T*>(AddressAs(TypeOf<T>()));
    }
    void* AddressAs(const Type& type) const;

    /// The same, as a pointer that keeps an owned object alive.
    template <class T>
    std::shared_ptr<T> Share() const {
        return std::shared_ptr<T>(_owner, &As<T>());
    }

    /// A part of this object, which keeps an owned whole alive.
    Value Part(const Type& type, void* address) const;

    /// Overwrites the object with another of the same type; a pointer may be given its target.
    void Assign(const Value& other) const;
    Value Clone() const;

    /// Of a list, an array or an optional (which has no or one element).
    std::size_t size() const;
    void Resize(std::size_t size) const;
    Value At(std::size_t index) const;

    /// Of an enumeration. The name of a value that has none is its decimal number.
    std::int64_t enumNumber() const;
    std::string enumName() const;
    void SetEnumNumber(std::int64_t number) const;

private:
    template <class Operation>
    Operation Require(Operation Type::Operations::*operation, const char* what) const;

    const Type* _type = nullptr;
    void* _address = nullptr;
    std::shared_ptr<void> _owner;
};

} // namespace Engine
