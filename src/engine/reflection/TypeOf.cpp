/*
 * Keeps the process-wide table of type descriptions and does the part of building them that needs
 * no template. The templates in TypeOf.h start an entry with NewType, fill it through the Add
 * functions and close it with Complete, which turns the gathered getters into properties. Entries
 * are never removed, so descriptions can point at one another.
 */
#include "engine/reflection/TypeOf.h"

#include "engine/base/Errors.h"

#include <boost/core/demangle.hpp>

#include <algorithm>
#include <cctype>
#include <typeindex>
#include <unordered_map>

namespace Engine {

namespace {

/// Descriptions hold no state of a run, so unlike Statics they last for the process.
struct KnownTypes {
    // A deque, because emplace_back leaves earlier elements where they are, and byId,
    // declaringType and genericDefinition all hold pointers to them.
    std::deque<Type> all;
    std::unordered_map<std::type_index, const Type*> byId;
};

KnownTypes& known() {
    static KnownTypes types;
    return types;
}

// The search resumes at the start of the replacement, so a replacement that contained `part` would
// loop for ever.
void EraseAll(std::string& text, std::string_view part, std::string_view replacement = {}) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.replace(at, part.size(), replacement);
}

// Game::Box<Game::Item> gets the full name "Game.Box<Game.Item>" and the name "Box". The arguments
// are cut off before the last dot is sought, or the name would come from inside them. Without a
// dot, rfind gives npos, and npos + 1 is 0, which keeps the whole text.
void NameAfterSource(Type& type, const std::type_info& id) {
    type.fullName = id == typeid(std::string) ? "string" : boost::core::demangle(id.name());
    // Has to precede the change of "::" to ".", after which this text would no longer match.
    EraseAll(type.fullName, "(anonymous namespace)::");
    EraseAll(type.fullName, "::", ".");
    const std::string plain = type.fullName.substr(0, type.fullName.find('<'));
    type.name = plain.substr(plain.rfind('.') + 1);
}

// "IShape" passes, while "Item" fails on its second letter and "IOStream" on its third.
bool NamedLikeInterface(const std::string& name) {
    return name.size() > 2 && name[0] == 'I' && std::isupper(name[1]) && std::islower(name[2]);
}

bool IsGetter(const Member& member) {
    if (member.kind != Member::Kind::Method || member.typeArgument || member.type == Detail::GetterOf<void>)
        return false;
    if (member.name == "Item")
        return member.parameters == std::vector{Detail::GetterOf<int>};
    return member.parameters.empty() && std::islower(member.name[0]);
}

void TurnGettersIntoProperties(std::vector<Member>& members) {
    // Setters are erased only after the loop, because erasing inside it would move the elements
    // that `property` and `setter` refer to.
    std::vector<std::string> setterNames;
    for (Member& property : members) {
        if (!IsGetter(property))
            continue;
        property.kind = Member::Kind::Property;
        // "speed" looks for "SetSpeed"; a method of that name stays a method unless it takes
        // exactly one parameter.
        const std::string setterName =
            "Set" + (char(std::toupper(property.name[0])) + property.name.substr(1));
        const auto setter = std::ranges::find(members, setterName, &Member::name);
        if (setter != members.end() && setter->parameters.size() == 1) {
            property.setter = setter->invoke;
            property.setterVisibility = setter->visibility;
            setterNames.push_back(setterName);
        }
    }
    std::erase_if(members,
                  [&](const Member& member) { return std::ranges::count(setterNames, member.name); });
}

} // namespace

// Only looks up: a type is found once its TypeOf has run, and asking here does not describe it.
const Type* FindKnownType(const std::type_info& id) {
    const auto found = known().byId.find(id);
    return found == known().byId.end() ? nullptr : found->second;
}

Type& Detail::NewType(const std::type_info& id, const std::type_info& pointerId, TypeKind kind) {
    Type& type = known().all.emplace_back();
    known().byId.emplace(id, &type);
    NameAfterSource(type, id);
    // Only polymorphic types arrive as Class, so a plain record with such a name keeps its kind.
    type.kind = kind == TypeKind::Class && NamedLikeInterface(type.name) ? TypeKind::Interface : kind;
    type.pointerId = pointerId.name();
    return type;
}

// The definition is left out of byId, as a template has no type_info of its own. Its bases carry
// no upcast, since no object has a definition as its type.
const Type& Detail::NewGenericDefinition(const Type& instantiation) {
    Type& definition = known().all.emplace_back();
    definition.kind = TypeKind::GenericDefinition;
    definition.name = instantiation.name;
    definition.fullName = instantiation.fullName.substr(0, instantiation.fullName.find('<'));
    // A base that is generic too may depend on the arguments, so its definition stands in for it.
    for (const Type::Base& base : instantiation.bases) {
        const Type* generic = base.type->genericDefinition;
        definition.bases.push_back({generic ? generic : base.type, nullptr});
    }
    return definition;
}

void Detail::AddMember(Type& type, Member member, const char* name, unsigned modifiers) {
    member.name = name;
    member.declaringType = &type;
    if (modifiers & boost::describe::mod_protected)
        member.visibility = Visibility::Protected;
    if (modifiers & boost::describe::mod_private)
        member.visibility = Visibility::Private;
    type.members.push_back(std::move(member));
}

void Detail::AddField(Type& type, const char* name, unsigned modifiers, TypeGetter fieldType,
                      void* (*address)(void*)) {
    const bool isStatic = modifiers & boost::describe::mod_static;
    AddMember(type, {.isStatic = isStatic, .type = fieldType, .address = address}, name, modifiers);
}

void Detail::AddBase(Type& type, const Type& base, void* (*upcast)(void*)) {
    type.bases.push_back({&base, upcast});
}

void Detail::AddEnumerator(Type& type, const char* name, std::int64_t value) {
    type.enumerators.push_back({name, value});
}

// Works on the members as listed so far, before Complete, so a setter can still be found under its
// own name.
void Detail::AddAttribute(Type& type, std::string_view memberName,
                          std::shared_ptr<const Attribute> attribute) {
    const auto member = std::ranges::find(type.members, memberName, &Member::name);
    if (member == type.members.end())
        throw ArgumentError("{0} describes no member {1}", type.name, memberName);
    member->attributes.push_back(std::move(attribute));
}

void Detail::Complete(Type& type) {
    TurnGettersIntoProperties(type.members);
    // Stable, so enumerators that share a value stay in the order in which they were added.
    std::ranges::stable_sort(type.enumerators, {}, &Enumerator::value);
    if (type.kind == TypeKind::Interface)
        type.operations.create = nullptr;
}

// These match the extern template declarations in TypeOf.h; one declared there without its line
// here would leave the linker without a definition.
template const Type& TypeOf<bool>();
template const Type& TypeOf<int>();
template const Type& TypeOf<float>();
template const Type& TypeOf<double>();
template const Type& TypeOf<std::string>();
template const Type& TypeOf<std::vector<std::string>>();

} // namespace Engine
