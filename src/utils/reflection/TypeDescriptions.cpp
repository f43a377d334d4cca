/*
 * Builds readable reports in layers: an assembly's text joins the descriptions of its types, and a
 * type's text is a header line followed by its member list. The member list has one line for each
 * constructor, directly nested type, field, property and method, and then the values of an enum.
 * The two filters are applied only at the assembly level, to finished type descriptions. Words
 * such as "public " carry their own trailing space, so an absent one leaves nothing behind.
 */
#include "utils/reflection/TypeDescriptions.h"

#include "utils/Collections.h"
#include "utils/reflection/AttributeLookup.h"
#include "utils/reflection/TypeDiscovery.h"
#include "utils/text/StringUtils.h"

#include <cctype>

namespace VantorelTools::ReflectionUtils {

namespace {

using StringUtils::If;

// Turns the single visibility value into the flags of the public overload. At most one flag is set
// and the internal one is always false, so "internal " never comes from here.
std::string VisibilityText(Visibility visibility) {
    using enum Visibility;
    return GetVisibilityString(visibility == Public, visibility == Private, visibility == Protected, false);
}

/// Identifiers are ASCII.
std::string LowerCase(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::ranges::transform(lower, lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return lower;
}

// Both sides are lowered, which makes the search ignore case. An empty search is found at position
// 0, so it passes any text.
bool Mentions(std::string_view text, std::string_view search) {
    return LowerCase(text).find(LowerCase(search)) != std::string::npos;
}

// Abstractness is not a flag on the member but part of its VirtualMethod attribute. A method
// without that attribute is never abstract.
bool IsAbstractMethod(const Member& method) {
    return std::ranges::any_of(method.attributes, [](const auto& attribute) {
        const auto* marker = dynamic_cast<const VirtualMethod*>(attribute.get());
        return marker && marker->isAbstract;
    });
}

// Each line ends with its own newline, the notice for enums inside a generic definition included,
// so the caller appends the result as it is.
std::string EnumValueLines(const Type& type) {
    if (type.declaringType && type.declaringType->kind == TypeKind::GenericDefinition)
        return "enum is nested in generic type, getting its values not implemented\n";
    std::string lines;
    for (const Enumerator& enumerator : type.enumerators)
        lines += fmt::format("enum value {0}\n", enumerator.name);
    return lines;
}

} // namespace

// The flags are independent: with two of them set, both words appear, in the order written here.
std::string GetVisibilityString(bool isPublic, bool isPrivate, bool isProtected, bool isInternal) {
    return If("public ", isPublic) + If("private ", isPrivate) + If("protected ", isProtected) +
           If("internal ", isInternal);
}

std::string GetVisibilityString(const Member& member) {
    return VisibilityText(member.visibility);
}

// A public static field count whose type is named Int gives "field public static Int count".
std::string GetFieldDescription(const Member& field) {
    return fmt::format("field {0}{1}{2} {3}", GetVisibilityString(field), If("static ", field.isStatic),
                       field.type().name, field.name);
}

// The doubled braces print as single ones. A public property's accessors read "{ public get;
// public set; }". The getter shows the property's own visibility, the setter has a separate one,
// and without a setter the set part is left out.
std::string GetPropertyDescription(const Member& property) {
    return "property " + If("static", property.isStatic) +
           fmt::format(" {0} {1} {{ {2} {3} }}", property.type().fullName, property.name,
                       GetVisibilityString(property) + "get;",
                       If(VisibilityText(property.setterVisibility) + "set;", property.setter != nullptr));
}

// An abstract method shows both "abstract " and "virtual ", since the same attribute answers both
// tests. The spaces in the format stay when a part is empty, so the line can hold double spaces
// and end in one.
std::string GetMethodDescription(const Member& method) {
    const auto parameters = Utils::ConvertAllWithInd(method.parameters, [](TypeGetter type, int position) {
        return fmt::format("{0} arg{1}", LowerCase(type().name), position);
    });
    return fmt::format("method {0} {1}{2} {3} {4} {5}({6}) {7}", GetVisibilityString(method),
                       If("abstract ", IsAbstractMethod(method)),
                       If("virtual ", HasAttribute<VirtualMethod>(method)), If("static ", method.isStatic),
                       method.type().name, method.name, fmt::join(parameters, ","),
                       If("has generic params", method.typeArgument != nullptr));
}

std::string GetMembersDescription(const Type& type) {
    // The builder is a reference to a string kept by StringUtils, not a local one; returning it by
    // value hands the caller a copy.
    std::string& sb = StringUtils::InitStringBuilder();
    sb += type.fullName + " members:\n";
    // Constructors are only counted, and the create operation counts as one more. A type with two
    // constructors and a create operation gets three identical lines.
    const std::size_t constructors = type.constructors.size() + (type.operations.create ? 1 : 0);
    for (std::size_t i = 0; i < constructors; ++i)
        sb += fmt::format("member {0} {1} {2}\n", type.name, "Constructor", "Member");
    // The walk also visits the type itself and the deeper levels, so the declaringType test keeps
    // just the direct children.
    IterateNestedTypesRecursively(type, [&](const Type& nested) {
        if (nested.declaringType == &type)
            sb += fmt::format("member {0} {1} {2}\n", nested.name, "NestedType", "Type");
    });

    // Each call makes a full pass over the members and keeps one kind. This groups the output by
    // kind while members of a kind stay in allMembers() order.
    const auto describeAll = [&](Member::Kind kind, std::string (*describe)(const Member&)) {
        for (const Member* member : type.allMembers()) {
            if (member->kind == kind)
                sb += describe(*member) + "\n";
        }
    };
    describeAll(Member::Kind::Field, GetFieldDescription);
    describeAll(Member::Kind::Property, GetPropertyDescription);
    describeAll(Member::Kind::Method, GetMethodDescription);
    if (type.kind == TypeKind::Enum)
        sb += EnumValueLines(type);
    return sb;
}

// Climbs through base() by recursion until there is none. For C deriving from B the text is "C : B
// : ", as the separator follows the last name too.
std::string GetNameWithBaseTypes(const Type& type) {
    return type.fullName + " : " + (type.base() ? GetNameWithBaseTypes(*type.base()) : "");
}

// The kind tests exclude one another, so at most one keyword is printed. A kind that none of them
// names, such as a primitive, gets only "public " or "nested public " before its name.
std::string GetTypeDescription(const Type& type) {
    // Only a type that can be named from outside can be registered, so none is private.
    const bool isClass = type.kind == TypeKind::Class || type.kind == TypeKind::GenericDefinition;
    return (type.declaringType ? "nested public " : "public ") + If("class ", isClass) +
           If("interface ", type.kind == TypeKind::Interface) + If("enum ", type.kind == TypeKind::Enum) +
           If("struct ", IsStruct(type)) + GetNameWithBaseTypes(type) + "\n" + GetMembersDescription(type);
}

std::string GetAssemblyDescription(const Assembly& assembly, std::string_view searchInTypeNames,
                                   std::string_view searchInTypeDescriptions) {
    // The count covers the whole assembly, not just the types that pass the filters.
    std::string text =
        fmt::format("Description of assembly {0} ({1} types total):\n", assembly.name, assembly.types.size());
    for (const Type* type : assembly.types) {
        // The full description is built before either filter is tried, so a narrow name filter
        // shortens the text but not the work. A type must pass both filters.
        const std::string description = GetTypeDescription(*type);
        if (Mentions(type->fullName, searchInTypeNames) && Mentions(description, searchInTypeDescriptions))
            text += description;
    }
    return text;
}

// The heading of each assembly appears even when none of its types pass.
std::string GetAllAssembliesDescription(std::string_view searchInTypeNames,
                                        std::string_view searchInTypeDescriptions) {
    std::string text = fmt::format("All assemblies({0}) description:\n", TypeRegistry::assemblies().size());
    for (const Assembly& assembly : TypeRegistry::assemblies())
        text += GetAssemblyDescription(assembly, searchInTypeNames, searchInTypeDescriptions);
    return text;
}

} // namespace VantorelTools::ReflectionUtils
