#pragma once

#include "engine/reflection/TypeOf.h"
#include "utils/Framework.h"

/// Reading, writing and calling members by descriptor or by name. A lookup that finds nothing gives null;
/// using a member that is not there is a NullError.
namespace VantorelTools::ReflectionUtils {

/// Null for a method and for no member.
const Type* GetFieldPropertyType(const Member* m);

/// `obj` is left absent for a static member.
Value GetValue(const Member& m, const Value& obj);
void SetValue(const Member& m, const Value& obj, const Value& value);

const Member* GetFieldInfo(const Value& obj, std::string_view name);
const Member* GetPropertyInfo(const Value& obj, std::string_view name);
const Member* GetIndexerInfo(const Type& type, const Type& itemType);
const Member* GetStaticFieldInfo(const Type& type, std::string_view name);
const Member* GetStaticPropertyInfo(const Type& type, std::string_view name);

Value GetProperty(const Value& obj, std::string_view name);

/// The static field of that name, or else the static property.
Value GetStaticField(const Type& type, std::string_view name, bool failIfNoField = true);

/// `member`, or a NullError that names what was looked for.
const Member& Found(const Member* member, const Type& type, std::string_view name);

template <class T>
T ValueOrDefault(const Value& value) {
    return value ? value.As<T>() : T{};
}

template <class T>
T GetProperty(const Value& obj, std::string_view name) {
    return ValueOrDefault<T>(GetProperty(obj, name));
}

template <class T>
void SetProperty(const Value& obj, std::string_view name, const T& value) {
    Found(GetPropertyInfo(obj, name), obj.type(), name).Set(obj, Value::Of(value));
}

template <class T>
T GetField(const Value& obj, std::string_view name) {
    return Found(GetFieldInfo(obj, name), obj.type(), name).Get(obj).As<T>();
}

template <class T>
void SetField(const Value& obj, std::string_view name, const T& value) {
    Found(GetFieldInfo(obj, name), obj.type(), name).Set(obj, Value::Of(value));
}

template <class T>
T GetStaticField(const Type& type, std::string_view name, bool failIfNoField = true) {
    return ValueOrDefault<T>(GetStaticField(type, name, failIfNoField));
}

template <class T>
void SetStaticField(const Type& type, std::string_view name, const T& value) {
    Found(GetStaticFieldInfo(type, name), type, name).Set({}, Value::Of(value));
}

// Each call gives an absent Value for a method that returns nothing.

/// Searches `t`, then its bases.
Value CallStaticMethod(const Type& t, std::string_view name, const std::vector<Value>& methodParams = {});
Value CallMethod(const Value& obj, std::string_view name, const std::vector<Value>& methodParams = {});

/// Picks the public method whose parameters have exactly the listed types.
Value CallMethodExplicitParamTypes(const Value& obj, std::string_view name,
                                   const std::vector<std::pair<const Type*, Value>>& methodParams);

/// Only the instantiations that the class offers through Annotations::GenericMethod can be called.
Value CallStaticGenericMethod(const Type& t, std::string_view name, const Type& genericParam,
                              const std::vector<const Type*>& types, const std::vector<Value>& methodParams);

} // namespace VantorelTools::ReflectionUtils
