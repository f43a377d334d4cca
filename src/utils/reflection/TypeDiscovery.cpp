/*
 * Answers questions about types by scanning the lists that TypeRegistry holds. Derivation is
 * tested by climbing a type's bases, nesting by comparing declaringType, and names by plain
 * comparison. The IterateTypes overload that spans assemblies hands each one to the overload for a
 * single assembly, and the nested walk and one of the name lookups are built on it. Nothing is
 * indexed here, so a query is a pass over the types, and a nested walk is one pass for each type
 * it visits.
 */
#include "utils/reflection/TypeDiscovery.h"

#include "utils/Collections.h"
#include "utils/text/StringUtils.h"
#include "utils/text/Utf8.h"

namespace VantorelTools::ReflectionUtils {

// The game's code is a single assembly, so the action runs exactly once.
void ForEachGameAssemblies(const std::function<void(const Assembly&)>& action) {
    action(TypeRegistry::game());
}

TypeList GetAllGameAssemblyTypes() {
    return TypeRegistry::game().types;
}

// A type counts as assignable to itself. If Derived has the base Holder<int>, a test against the
// definition Holder fails on Derived itself, climbs to Holder<int> and succeeds there through its
// genericDefinition.
bool IsAssignableFromAllowingGenerics(const Type& baseCanBeGenericType, const Type& givenType) {
    if (givenType == baseCanBeGenericType || givenType.genericDefinition == &baseCanBeGenericType)
        return true;
    return std::ranges::any_of(givenType.bases, [&](const Type::Base& base) {
        return IsAssignableFromAllowingGenerics(baseCanBeGenericType, *base.type);
    });
}

TypeList GetAllDerivedTypes(const Type& baseClass) {
    return GetAllDerivedTypes(baseClass, TypeRegistry::game());
}

TypeList GetAllDerivedTypes(const Type& baseClass, const Assembly& checkedAssembly) {
    return Utils::Filter(checkedAssembly.types, [&](const Type* type) {
        // The assignability test is true for the base itself, so it is ruled out first. A
        // registered instantiation of a generic base is a different type and stays in the list.
        return *type != baseClass && IsAssignableFromAllowingGenerics(baseClass, *type);
    });
}

// The list is complete before the first action runs.
void ForEachDerivedType(const Type& t, const TypeAction& action) {
    for (const Type* type : GetAllDerivedTypes(t))
        action(*type);
}

// Looks at abstractness alone; whether a constructor fits the arguments shows only in
// CreateInstance.
bool CanCreateInstance(const Type& type) {
    return !type.isAbstract();
}

Value CreateInstance(const Type& type, const std::vector<Value>& args) {
    return type.Create(args);
}

void IterateTypes(const TypeAction& action, bool allAsemblies) {
    for (const Assembly& assembly : TypeRegistry::assemblies()) {
        // The game's assembly is recognised by address, not by name. The loop variable must
        // therefore stay a reference, as a copy would never compare equal.
        if (allAsemblies || &assembly == &TypeRegistry::game())
            IterateTypes(action, assembly);
    }
}

void IterateTypes(const TypeAction& action, const Assembly& assembly) {
    for (const Type* type : assembly.types)
        action(*type);
}

// With Deep nested in Inner and Inner in Outer, starting at Outer visits Outer, Inner, Deep. Every
// visit scans all registered types again for children, so the cost grows with visited types times
// registered ones.
void IterateNestedTypesRecursively(const Type& type, const TypeAction& action) {
    action(type);
    const auto visitIfNested = [&](const Type& candidate) {
        if (candidate.declaringType == &type)
            IterateNestedTypesRecursively(candidate, action);
    };
    // The type may belong to any assembly, so the search is not limited to the game's.
    IterateTypes(visitIfNested, true);
}

const std::string& GetName(const Type& type, bool fullName) {
    return fullName ? type.fullName : type.name;
}

// Full names join a nested type to its outer one with a plus sign, so Outer+Inner becomes
// Outer.Inner.
std::string FullNameInCode(const Type& type) {
    return StringUtils::Replace(type.fullName, "+", ".");
}

const Type* GetTypeByName(std::string_view typeName, bool allAsemblies, bool fullName) {
    const Type* last = nullptr;
    const auto keepIfNamed = [&](const Type& type) {
        // Later matches overwrite earlier ones, which makes the last registered type win.
        if (GetName(type, fullName) == typeName)
            last = &type;
    };
    IterateTypes(keepIfNamed, allAsemblies);
    return last;
}

const Type* GetTypeByName(std::string_view typeName, const Assembly& assembly, bool fullName) {
    // Searching from the end gives the same winner as the overload above: the first match in
    // reverse is the last registered.
    return Utils::Find(assembly.types | std::views::reverse,
                       [&](const Type* type) { return GetName(*type, fullName) == typeName; });
}

bool DoesClassExist(std::string_view classNameWithNamespace) {
    return GetTypeByName(classNameWithNamespace, true, true) != nullptr;
}

bool DoesClassExistInGameAssembly(std::string_view classNameWithNamespace) {
    return GetTypeByName(classNameWithNamespace, TypeRegistry::game(), true) != nullptr;
}

const Assembly* GetAssemblyByName(std::string_view name) {
    const auto assemblies = TypeRegistry::assemblies();
    const auto found = std::ranges::find(assemblies, name, &Assembly::name);
    return found == assemblies.end() ? nullptr : &*found;
}

bool DoesAssemblyExist(std::string_view name) {
    return GetAssemblyByName(name) != nullptr;
}

const Assembly* GetExecutingAssembly() {
    return GetAssemblyByName(TypeRegistry::GameAssembly);
}

const Assembly* GetEditorAssembly() {
    return GetAssemblyByName("GameEditor");
}

const Assembly* GetFirstPassAssembly() {
    return GetAssemblyByName("GameFirstPass");
}

const Assembly* GetEditorFirstPassAssembly() {
    return GetAssemblyByName("GameEditorFirstPass");
}

bool IsPrimitiveOrDecimal(const Type& t) {
    return t.kind == TypeKind::Primitive || t.kind == TypeKind::Decimal;
}

bool IsStruct(const Type& t) {
    return t.kind == TypeKind::Record;
}

// Decoding first makes a letter outside ASCII count as one character instead of several bytes. The
// empty test must precede front(). "_a1" passes while "1a" and an empty string do not; language
// keywords are not refused.
bool CanBeIdentifier(std::string_view str) {
    const std::u32string characters = Utf8::Decode(str);
    const auto allowed = [](char32_t ch) { return ch == '_' || StringUtils::IsLetterOrDigit(ch); };
    return !characters.empty() && !StringUtils::IsDigit(characters.front()) &&
           std::ranges::all_of(characters, allowed);
}

bool TryParseEnum(std::string_view value, const Type& enumType, Value& parsedValue) {
    const Enumerator* enumerator = enumType.FindEnumerator(value);
    // The output is replaced on failure too, by an absent Value, so an earlier content does not
    // survive. On success an instance of the enum is made first and then given the enumerator's
    // number.
    parsedValue = enumerator ? enumType.Create() : Value();
    if (enumerator)
        parsedValue.SetEnumNumber(enumerator->value);
    return enumerator != nullptr;
}

} // namespace VantorelTools::ReflectionUtils
