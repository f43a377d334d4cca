/*
 * Carries out operations on objects whose type is known only at run time, by way of the functions
 * stored in their Type. An absent value throws NullError through type(), and Require turns an
 * operation that the type lacks into InvalidOperationError. Addresses are adjusted by Upcast
 * before they are used as another type.
 */
#include "engine/reflection/Value.h"

#include "engine/base/Errors.h"

namespace Engine {

namespace {

// Searches the bases depth first and moves the address at each step. Null means that `to` was not
// found, so an object with a null address is reported as a failed cast too.
void* Upcast(const Type& from, void* address, const Type& to) {
    if (from == to)
        return address;
    for (const Type::Base& base : from.bases) {
        if (void* found = Upcast(*base.type, base.upcast(address), to))
            return found;
    }
    return nullptr;
}

} // namespace

template <class Operation>
Operation Value::Require(Operation Type::Operations::*operation, const char* what) const {
    if (const Operation found = type().operations.*operation)
        return found;
    throw InvalidOperationError("a {0} {1}", type().name, what);
}

Value Value::Adopt(const Type& type, void* object) {
    Value value(type, object);
    // The destroy operation becomes the deleter, which runs when the last Value or shared pointer
    // sharing the object goes. The type must therefore have one.
    value._owner.reset(object, type.operations.destroy);
    return value;
}

Value Value::Part(const Type& type, void* address) const {
    Value part(type, address);
    part._owner = _owner;
    return part;
}

const Type& Value::type() const {
    if (!_type)
        throw NullError("an absent value is used");
    return *_type;
}

void* Value::AddressAs(const Type& wanted) const {
    if (void* address = Upcast(type(), _address, wanted))
        return address;
    throw CastError("a {0} is not a {1}", type().name, wanted.name);
}

void Value::Assign(const Value& other) const {
    // Comes first because the target's type differs from the pointer's. Only the address is
    // stored, which does not keep the target alive.
    if (type().kind == TypeKind::Pointer && other.type().Is(type().element()))
        return type().operations.pointAt(_address, other.AddressAs(type().element()));
    if (!other.type().Is(type()))
        throw ArgumentError("a {0} cannot be stored in a {1}", other.type().name, type().name);
    Require(&Type::Operations::assign, "cannot be copied")(_address, other.AddressAs(type()));
}

// Relies on Assign, so it throws for polymorphic classes, which are given no assign operation.
Value Value::Clone() const {
    Value copy = type().Create();
    copy.Assign(*this);
    return copy;
}

std::size_t Value::size() const {
    return Require(&Type::Operations::size, "has no elements")(_address);
}

void Value::Resize(std::size_t size) const {
    Require(&Type::Operations::resize, "cannot be resized")(_address, size);
}

Value Value::At(std::size_t index) const {
    // Also rejects types without elements, as size() throws for them, and an empty optional, whose
    // size is 0.
    if (index >= size())
        throw RangeError("there is no element {0} among {1}", index, size());
    return Part(type().element(), type().operations.at(_address, index));
}

std::int64_t Value::enumNumber() const {
    return Require(&Type::Operations::number, "is not an enumeration")(_address);
}

std::string Value::enumName() const {
    const Enumerator* enumerator = type().FindEnumerator(enumNumber());
    return enumerator ? enumerator->name : std::to_string(enumNumber());
}

void Value::SetEnumNumber(std::int64_t number) const {
    Require(&Type::Operations::setNumber, "is not an enumeration")(_address, number);
}

} // namespace Engine
