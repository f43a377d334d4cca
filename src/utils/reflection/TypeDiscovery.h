#pragma once

#include "engine/reflection/TypeRegistry.h"
#include "utils/Framework.h"

#include <functional>

/// Finding the program's types, by what they derive from and by name, and making instances of them.
/// Every listing keeps the order of registration.
namespace VantorelTools::ReflectionUtils {

using TypeList = std::vector<const Type*>;
using TypeAction = std::function<void(const Type&)>;

void ForEachGameAssemblies(const std::function<void(const Assembly&)>& action);
TypeList GetAllGameAssemblyTypes();

/// The base may be a generic definition, which anything deriving from an instantiation of it matches.
bool IsAssignableFromAllowingGenerics(const Type& baseCanBeGenericType, const Type& givenType);

/// Abstract types and generic definitions are listed too; the base itself never is.
TypeList GetAllDerivedTypes(const Type& baseClass);
TypeList GetAllDerivedTypes(const Type& baseClass, const Assembly& checkedAssembly);
void ForEachDerivedType(const Type& t, const TypeAction& action);

template <class T>
TypeList GetAllDerivedTypes() {
    return GetAllDerivedTypes(TypeOf<T>());
}

template <class T>
void ForEachDerivedType(const TypeAction& action) {
    ForEachDerivedType(TypeOf<T>(), action);
}

bool CanCreateInstance(const Type& type);
Value CreateInstance(const Type& type, const std::vector<Value>& args = {});

template <class T>
std::shared_ptr<T> CreateInstance(const Type& type, const std::vector<Value>& args = {}) {
    return CreateInstance(type, args).Share<T>();
}

void IterateTypes(const TypeAction& action, bool allAsemblies = false);
void IterateTypes(const TypeAction& action, const Assembly& assembly);
/// Visits `type`, then the registered types nested in it, depth first.
void IterateNestedTypesRecursively(const Type& type, const TypeAction& action);

const std::string& GetName(const Type& type, bool fullName);
std::string FullNameInCode(const Type& type);

/// The last type of that name, or null.
const Type* GetTypeByName(std::string_view typeName, bool allAsemblies = false, bool fullName = false);
const Type* GetTypeByName(std::string_view typeName, const Assembly& assembly, bool fullName = false);
bool DoesClassExist(std::string_view classNameWithNamespace);
bool DoesClassExistInGameAssembly(std::string_view classNameWithNamespace);

const Assembly* GetAssemblyByName(std::string_view name);
bool DoesAssemblyExist(std::string_view name);
const Assembly* GetExecutingAssembly();

/// These three are null in a program that has no editor.
const Assembly* GetEditorAssembly();
const Assembly* GetFirstPassAssembly();
const Assembly* GetEditorFirstPassAssembly();

bool IsPrimitiveOrDecimal(const Type& t);
bool IsStruct(const Type& t);
bool CanBeIdentifier(std::string_view str);
bool TryParseEnum(std::string_view value, const Type& enumType, Value& parsedValue);

} // namespace VantorelTools::ReflectionUtils
