/*
 * Finds members by kind, name and a further test, then reads, writes or calls them through the
 * descriptor. The lookups by name go through FindMember, which gives null for no match.
 * GetProperty and most of the calls pass that result through Found, which turns null into a
 * NullError, while GetStaticField and CallStaticMethod raise an ArgumentError of their own. No
 * result is kept here, so each call searches the type again.
 */
#include "utils/reflection/MemberAccess.h"

#include "utils/Collections.h"

namespace VantorelTools::ReflectionUtils {

namespace {

using enum Member::Kind;

// The test runs last, on a member whose kind and name already fit. It goes through std::invoke, so
// it may be a lambda, a function or a pointer to a data member such as &Member::isStatic.
template <class Test>
const Member* FindMember(const Type& type, Member::Kind kind, std::string_view name, Test test) {
    return Utils::Find(type.allMembers(), [&](const Member* member) {
        return member->kind == kind && member->name == name && std::invoke(test, *member);
    });
}

bool IsInstance(const Member& member) {
    return !member.isStatic;
}

// Compares Type addresses pair by pair, with no regard to conversions or base classes. Lists of
// different length are unequal, so a method taking one int does not match two.
bool TakesExactly(const Member& method, const std::vector<const Type*>& types) {
    return std::ranges::equal(method.parameters, types,
                              [](TypeGetter parameter, const Type* type) { return &parameter() == type; });
}

} // namespace

const Member& Found(const Member* member, const Type& type, std::string_view name) {
    if (!member)
        throw NullError("{0} has no such member as {1}", type.name, name);
    return *member;
}

// Methods are shut out by kind because they have a type() as well. The null test has to come
// before the kind is read.
const Type* GetFieldPropertyType(const Member* m) {
    return m && m->kind != Method ? &m->type() : nullptr;
}

Value GetValue(const Member& m, const Value& obj) {
    return m.Get(obj);
}

void SetValue(const Member& m, const Value& obj, const Value& value) {
    m.Set(obj, value);
}

const Member* GetFieldInfo(const Value& obj, std::string_view name) {
    return FindMember(obj.type(), Field, name, IsInstance);
}

const Member* GetPropertyInfo(const Value& obj, std::string_view name) {
    return FindMember(obj.type(), Property, name, IsInstance);
}

// An indexer is held as a property named Item. Several may share that name, so the value type
// picks one, and it must be the same type, not a related one.
const Member* GetIndexerInfo(const Type& type, const Type& itemType) {
    return FindMember(type, Property, "Item",
                      [&](const Member& member) { return member.type() == itemType; });
}

const Member* GetStaticFieldInfo(const Type& type, std::string_view name) {
    return FindMember(type, Field, name, &Member::isStatic);
}

const Member* GetStaticPropertyInfo(const Type& type, std::string_view name) {
    return FindMember(type, Property, name, &Member::isStatic);
}

Value GetProperty(const Value& obj, std::string_view name) {
    return Found(GetPropertyInfo(obj, name), obj.type(), name).Get(obj);
}

Value GetStaticField(const Type& type, std::string_view name, bool failIfNoField) {
    // A field hides a property of the same name. Both are read with an absent object, since a
    // static member has no instance.
    if (const Member* field = GetStaticFieldInfo(type, name))
        return field->Get({});
    if (const Member* property = GetStaticPropertyInfo(type, name))
        return property->Get({});
    if (failIfNoField)
        throw ArgumentError("{0} has no static field or property with name {1}", type.name, name);
    // The typed overload in the header turns this absent Value into T{}.
    return {};
}

Value CallStaticMethod(const Type& t, std::string_view name, const std::vector<Value>& methodParams) {
    // The arguments play no part in the choice: among overloads the first static method of the
    // name is taken.
    const Member* method = FindMember(t, Method, name, &Member::isStatic);
    if (!method)
        throw ArgumentError("static method {0} not found in {1}", name, t.name);
    return method->Call({}, methodParams);
}

Value CallMethod(const Value& obj, std::string_view name, const std::vector<Value>& methodParams) {
    // The test accepts everything, so static methods match too and overloads are not told apart.
    // CallMethodExplicitParamTypes is the one that chooses by parameter types.
    const Member* method = FindMember(obj.type(), Method, name, [](const Member&) { return true; });
    return Found(method, obj.type(), name).Call(obj, methodParams);
}

Value CallMethodExplicitParamTypes(const Value& obj, std::string_view name,
                                   const std::vector<std::pair<const Type*, Value>>& methodParams) {
    // The first halves of the pairs choose the overload and the second halves become the
    // arguments. Pairs (int, 5) and (float, 2) look for a method taking (int, float) and call it
    // with 5 and 2.
    const std::vector<const Type*> types = Utils::Clone(methodParams | std::views::keys);
    const Member* method = FindMember(obj.type(), Method, name, [&](const Member& member) {
        return member.visibility == Visibility::Public && TakesExactly(member, types);
    });
    return Found(method, obj.type(), name).Call(obj, Utils::Clone(methodParams | std::views::values));
}

Value CallStaticGenericMethod(const Type& t, std::string_view name, const Type& genericParam,
                              const std::vector<const Type*>& types, const std::vector<Value>& methodParams) {
    // typeArgument is empty for a method that is not generic, so it must be tested before it is
    // called.
    const Member* method = FindMember(t, Method, name, [&](const Member& member) {
        return member.isStatic && member.typeArgument && member.typeArgument() == genericParam &&
               TakesExactly(member, types);
    });
    return Found(method, t, name).Call({}, methodParams);
}

} // namespace VantorelTools::ReflectionUtils
