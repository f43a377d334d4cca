/*
 * Looks up what described types contain and acts on their objects through Values. Type walks its
 * direct bases recursively to gather fields, members and interfaces, while Member reads, writes
 * and calls through the function pointers in its record. Access to an instance goes through
 * OwnerAddress, and Accepts checks arguments before a method or listed constructor runs.
 */
#include "engine/reflection/Type.h"

#include "engine/base/Errors.h"
#include "engine/reflection/Value.h"

#include <algorithm>

namespace Engine {

namespace {

// An instance member needs its declaringType set, since the owner's address is adjusted to that
// part of the object.
void* OwnerAddress(const Member& member, const Value& owner) {
    return member.isStatic ? nullptr : owner.AddressAs(*member.declaringType);
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

} // namespace

Value Member::Get(const Value& owner) const {
    if (kind == Kind::Method)
        throw NullError("{0} is neither a field nor a property", name);
    // A property is read as a call without arguments, so its record must list no parameters.
    return kind == Kind::Field ? owner.Part(type(), address(OwnerAddress(*this, owner))) : Call(owner, {});
}

void Member::Set(const Value& owner, const Value& value) const {
    // A field is written through the Value that Get gives for it; a method ends in Get's
    // NullError.
    if (kind != Kind::Property)
        return Get(owner).Assign(value);
    if (!setter)
        throw ArgumentError("the property {0} cannot be written", name);
    // The setter is called directly, not through Call, so the type has to be checked here.
    if (!value.type().Is(type()))
        throw ArgumentError("a {0} cannot be stored in the property {1}", value.type().name, name);
    setter(OwnerAddress(*this, owner), {&value, 1});
}

Value Member::Call(const Value& owner, std::span<const Value> arguments) const {
    if (!invoke || !Accepts(arguments))
        throw ArgumentError("{0}.{1} does not take the arguments given", declaringType->name, name);
    return invoke(OwnerAddress(*this, owner), arguments);
}

// The lengths must match too. A derived type fits a parameter of its base type, but an empty Value
// fits none, and no conversion is tried.
bool Member::Accepts(std::span<const Value> arguments) const {
    return std::ranges::equal(arguments, parameters, [](const Value& argument, TypeGetter parameter) {
        return argument && argument.type().Is(parameter());
    });
}

bool Member::serialized() const {
    return std::ranges::none_of(attributes, [](const auto& attribute) {
        return dynamic_cast<const NonSerialized*>(attribute.get()) != nullptr;
    });
}

// With several bases that are not interfaces, the first one described wins.
const Type* Type::base() const {
    const auto found =
        std::ranges::find_if(bases, [](const Base& base) { return base.type->kind != TypeKind::Interface; });
    return found == bases.end() ? nullptr : found->type;
}

// Depth first and without removing duplicates: an interface named by both a class and its base
// appears twice.
std::vector<const Type*> Type::interfaces() const {
    std::vector<const Type*> result;
    for (const Base& base : bases) {
        if (base.type->kind == TypeKind::Interface)
            result.push_back(base.type);
        Append(result, base.type->interfaces());
    }
    return result;
}

// Compares addresses, which works because each type has a single Type object.
bool Type::Is(const Type& other) const {
    return this == &other ||
           std::ranges::any_of(bases, [&](const Base& base) { return base.type->Is(other); });
}

// The pointers lead into the `members` vectors, so they hold only while those do not grow. A base
// with x and y and a derived z give x, y, z.
std::vector<const Member*> Type::fields() const {
    std::vector<const Member*> result;
    for (const Base& base : bases)
        Append(result, base.type->fields());
    for (const Member& member : members) {
        if (member.kind == Member::Kind::Field && !member.isStatic)
            result.push_back(&member);
    }
    return result;
}

// With a type's own members first, a search from the front meets a redeclared name before the
// base's.
std::vector<const Member*> Type::allMembers() const {
    std::vector<const Member*> result;
    result.reserve(members.size());
    for (const Member& member : members)
        result.push_back(&member);
    for (const Base& base : bases)
        Append(result, base.type->allMembers());
    return result;
}

const Enumerator* Type::FindEnumerator(std::string_view valueName) const {
    const auto found = std::ranges::find(enumerators, valueName, &Enumerator::name);
    return found == enumerators.end() ? nullptr : &*found;
}

// When two names share a value, the one listed first is found.
const Enumerator* Type::FindEnumerator(std::int64_t value) const {
    const auto found = std::ranges::find(enumerators, value, &Enumerator::value);
    return found == enumerators.end() ? nullptr : &*found;
}

Value Type::Create(std::span<const Value> arguments) const {
    if (isAbstract())
        throw InvalidOperationError("{0} cannot be instantiated", name);
    // The parameterless constructor is not among `constructors`, so it is handled before the
    // search.
    if (arguments.empty() && operations.create)
        return Value::Adopt(*this, operations.create());
    // The first fit wins, not the closest, so the order of description decides between overloads.
    for (const Member& constructor : constructors) {
        if (constructor.Accepts(arguments))
            return constructor.invoke(nullptr, arguments);
    }
    // Also reached without arguments when each constructor needs some.
    throw ArgumentError("{0} has no constructor that takes the arguments given", name);
}

Value Type::Create() const {
    return Create({});
}

} // namespace Engine
