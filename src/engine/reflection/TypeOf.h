/*
 * Builds the run-time description of a C++ type at compile time's direction and caches it on first
 * use. TypeOf calls Describe, which starts an entry with NewType, sets the operations that T
 * supports, and then reads its enumerators, its described bases and members, or its library
 * wrapper. Operations are plain functions over void*, so code that knows only a Type can work on
 * the object. Bases are described at once, while fields and elements are stored as getters and
 * looked up later, which lets types refer to each other in a circle. Complete comes last, because
 * it rewrites the finished member list.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/reflection/Callable.h"
#include "engine/reflection/Decimal.h"
#include "engine/resources/Resources.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <array>
#include <deque>
#include <optional>

namespace Engine {

namespace Detail {

/// Starts the Type of a C++ type, named as in the source until it is registered.
Type& NewType(const std::type_info& id, const std::type_info& pointerId, TypeKind kind);
const Type& NewGenericDefinition(const Type& instantiation);
void AddMember(Type& type, Member member, const char* name, unsigned modifiers);
void AddField(Type& type, const char* name, unsigned modifiers, TypeGetter fieldType,
              void* (*address)(void*));
void AddBase(Type& type, const Type& base, void* (*upcast)(void*));
void AddEnumerator(Type& type, const char* name, std::int64_t value);
void AddAttribute(Type& type, std::string_view memberName, std::shared_ptr<const Attribute> attribute);

/// Pairs getters with setters and puts the enumerators in order.
void Complete(Type& type);

} // namespace Detail

/// What a class can say about itself beyond its BOOST_DESCRIBE line, by declaring a public
/// `static void Annotate(Annotations<ItsOwnName>& annotations)`.
template <class T>
class Annotations {
public:
    // Made by DescribeClass for the length of one Annotate call, when the bases and listed members
    // are already in place.
    explicit Annotations(Type& type) : _type(type) {}

    template <std::derived_from<Attribute> A>
    void Add(A attribute) {
        _type.attributes.push_back(std::make_shared<A>(std::move(attribute)));
    }

    // The member must already be in the list, or AddAttribute throws ArgumentError; one offered
    // through GenericMethod has to be added first.
    template <std::derived_from<Attribute> A>
    void Add(std::string_view memberName, A attribute) {
        Detail::AddAttribute(_type, memberName, std::make_shared<A>(std::move(attribute)));
    }

    /// Offers a constructor besides the parameterless one.
    template <class... Parameters>
    void Constructor() {
        _type.constructors.push_back(Detail::ConstructorMember<T, Parameters...>());
    }

    /// Offers the instantiation of a method template for one type argument.
    template <class Argument, auto Instantiation>
    void GenericMethod(const char* name) {
        Member member = Detail::MethodMember<T, Instantiation>();
        // Besides recording the argument, this keeps IsGetter from turning the method into a
        // property.
        member.typeArgument = Detail::GetterOf<Argument>;
        Detail::AddMember(_type, std::move(member), name, boost::describe::mod_public);
    }

private:
    Type& _type;
};

// What follows is instantiated for every type in every file that names it, so it is kept to a few plain
// functions and leaves all else to the source file.
namespace Detail {

template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

template <template <class...> class Generic>
const Type*& GenericDefinitionSlot() {
    // There is one such variable for each class template, so all its instantiations share one
    // definition.
    static const Type* definition = nullptr;
    return definition;
}

// Chosen when the overload below does not fit, because a conversion to const void* ranks behind an
// exact match. That covers plain classes and templates with a non-type parameter, whose
// genericDefinition is left unset.
inline void LinkGenericDefinition(Type&, const void*) {}

template <template <class...> class Generic, class... Arguments>
void LinkGenericDefinition(Type& type, std::type_identity<Generic<Arguments...>>*) {
    // A reference to the slot, so the assignment below is seen by the next instantiation. The
    // first one to be described supplies the name and bases, which must therefore be filled in
    // before this runs.
    const Type*& definition = GenericDefinitionSlot<Generic>();
    if (!definition)
        definition = &NewGenericDefinition(type);
    type.genericDefinition = definition;
}

// Each function casts straight from void* to T, so it must be given the address of a T itself and
// not that of one of its bases. Members of a class template are compiled only when used, so a T
// without a default constructor is fine as long as nobody takes the address of Create.
template <class T>
struct Operation {
    static void* Create() { return new T(); }
    static void Destroy(void* self) { delete static_cast<T*>(self); }
    static void Assign(void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }

    template <class Base>
    static void* Upcast(void* self) {
        // The step through T* lets the compiler adjust the address: a base that begins 8 bytes
        // into T comes out as self + 8.
        return static_cast<Base*>(static_cast<T*>(self));
    }

    // A static member is described by an ordinary pointer and ignores `self`; any other is found
    // at its offset within the object.
    template <auto Pointer>
    static void* Field([[maybe_unused]] void* self) {
        const void* field = nullptr;
        if constexpr (std::is_pointer_v<decltype(Pointer)>)
            field = Pointer;
        else
            field = &(static_cast<T*>(self)->*Pointer);
        return const_cast<void*>(field);
    }
};

// Declared for use in decltype only and never called. The two overloads take the type from a
// pointer to member and from a pointer to a static member.
template <class Field, class Owner>
Field FieldTypeOf(Field Owner::*);
template <class Field>
Field FieldTypeOf(Field*);

template <class T, class Descriptor>
void DescribeMember(Type& type) {
    if constexpr ((Descriptor::modifiers & boost::describe::mod_function) != 0) {
        AddMember(type, MethodMember<T, Descriptor::pointer>(), Descriptor::name, Descriptor::modifiers);
    } else {
        AddField(type, Descriptor::name, Descriptor::modifiers,
                 GetterOf<decltype(FieldTypeOf(Descriptor::pointer))>,
                 &Operation<T>::template Field<Descriptor::pointer>);
    }
}

// The comma folds run from left to right: bases, then members, then Annotate, whose attributes
// need the members to be there. The member list holds only what T itself declares; inherited
// members are reached through the bases.
template <class T, template <class...> class BaseList, class... Base, template <class...> class MemberList,
          class... Descriptor>
void DescribeClass([[maybe_unused]] Type& type, BaseList<Base...>, MemberList<Descriptor...>) {
    (AddBase(type, TypeOf<typename Base::type>(), &Operation<T>::template Upcast<typename Base::type>), ...);
    (DescribeMember<T, Descriptor>(type), ...);
    // The parameter type must fit, so a class that merely inherits Annotate from its base does not
    // run it a second time with its own Annotations.
    if constexpr (requires(Annotations<T> & annotations) { T::Annotate(annotations); }) {
        Annotations<T> annotations(type);
        T::Annotate(annotations);
    }
}

template <class T>
void DescribeEnum(Type& type) {
    type.operations.number = [](const void* self) { return std::int64_t(*static_cast<const T*>(self)); };
    // Takes numbers without an enumerator too; EnumName then gives the number as text.
    type.operations.setNumber = [](void* self, std::int64_t number) { *static_cast<T*>(self) = T(number); };
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
            [&](auto each) { AddEnumerator(type, each.name, std::int64_t(each.value)); });
    }
}

// The kind starts as Array and becomes List if T can be resized, so std::vector and std::deque are
// lists and std::array is an array without a resize operation.
template <class T>
void DescribeSequence(Type& type) {
    static_assert(!std::is_same_v<T, std::vector<bool>>,
                  "its elements have no address; use std::deque<bool>");
    type.kind = TypeKind::Array;
    type.element = GetterOf<typename T::value_type>;
    type.operations.size = [](const void* self) { return static_cast<const T*>(self)->size(); };
    // Does not check the index; Value::At compares it with size first.
    type.operations.at = [](void* self, std::size_t i) -> void* { return &(*static_cast<T*>(self))[i]; };
    if constexpr (requires(T list) { list.resize(0); }) {
        type.kind = TypeKind::List;
        type.operations.resize = [](void* self, std::size_t size) { static_cast<T*>(self)->resize(size); };
    }
}

// The overloads of DescribeWrapper pick out the library types that reflection looks into.
inline void DescribeWrapper(Type&, const void*) {}

template <class T>
void DescribeWrapper(Type& type, std::type_identity<std::vector<T>>*) {
    DescribeSequence<std::vector<T>>(type);
}

template <class T>
void DescribeWrapper(Type& type, std::type_identity<std::deque<T>>*) {
    DescribeSequence<std::deque<T>>(type);
}

template <class T, std::size_t Size>
void DescribeWrapper(Type& type, std::type_identity<std::array<T, Size>>*) {
    DescribeSequence<std::array<T, Size>>(type);
}

// An optional acts as a list of at most one element. Resizing an empty one to 3 creates a single
// default value, and resizing a full one to anything but 0 keeps its value.
template <class T>
void DescribeWrapper(Type& type, std::type_identity<std::optional<T>>*) {
    using Self = std::optional<T>;
    type.kind = TypeKind::Optional;
    type.element = GetterOf<T>;
    type.operations.size = [](const void* self) {
        return std::size_t(static_cast<const Self*>(self)->has_value());
    };
    type.operations.at = [](void* self, std::size_t) -> void* { return &static_cast<Self*>(self)->value(); };
    type.operations.resize = [](void* self, std::size_t size) {
        Self& optional = *static_cast<Self*>(self);
        if (size == 0)
            optional.reset();
        else if (!optional)
            optional.emplace();
    };
}

// Pointers to anything but a class, such as int*, fall through to the empty overload and stay
// Opaque.
template <class T>
requires std::is_class_v<T>
void DescribeWrapper(Type& type, std::type_identity<T*>*) {
    type.kind = TypeKind::Pointer;
    type.element = GetterOf<T>;
    // `to` must already be the address of the T part, which Value::Assign sees to through
    // AddressAs.
    type.operations.pointAt = [](void* self, void* to) { *static_cast<T**>(self) = static_cast<T*>(to); };
}

template <class T>
void DescribeWrapper(Type& type, std::type_identity<Ref<T>>*) {
    type.kind = TypeKind::Reference;
    // Replaces the id that NewType took from Ref<T>* with that of T*, which is also the pointerId
    // of T's own description.
    type.pointerId = typeid(T*).name();
    type.operations.ref = [](void* self) -> RefBase& { return *static_cast<Ref<T>*>(self); };
}

// A shared_ptr to something that is not an Asset does not meet the constraint and stays Opaque.
template <std::derived_from<Asset> T>
void DescribeWrapper(Type& type, std::type_identity<std::shared_ptr<T>>*) {
    using Self = std::shared_ptr<T>;
    type.kind = TypeKind::Asset;
    type.operations.assetName = [](const void* self) {
        const Self& asset = *static_cast<const Self*>(self);
        return asset ? asset->name : std::string();
    };
    // An empty name clears the reference and counts as success. For any other name the result
    // tells whether an asset was obtained, and the old one is replaced either way.
    type.operations.loadAsset = [](void* self, const std::string& name) {
        Self& asset = *static_cast<Self*>(self);
        asset = name.empty() ? nullptr : Resources::Load<std::remove_const_t<T>>(name);
        return asset || name.empty();
    };
}

// The first match wins, so Decimal and std::string are settled before the general tests and a
// described polymorphic class is a Class, not a Record. Library wrappers begin as Opaque here and
// get their real kind from DescribeWrapper.
template <class T>
constexpr TypeKind KindOf() {
    if constexpr (std::is_void_v<T>)
        return TypeKind::Void;
    else if constexpr (std::is_arithmetic_v<T>)
        return TypeKind::Primitive;
    else if constexpr (std::is_enum_v<T>)
        return TypeKind::Enum;
    else if constexpr (std::is_same_v<T, Decimal>)
        return TypeKind::Decimal;
    else if constexpr (std::is_same_v<T, std::string>)
        return TypeKind::Text;
    else if constexpr (std::is_polymorphic_v<T>)
        return TypeKind::Class;
    else
        return Described<T> ? TypeKind::Record : TypeKind::Opaque;
}

template <class T>
Type& Describe() {
    Type& type = NewType(typeid(T), typeid(T*), KindOf<T>());
    if constexpr (std::is_default_constructible_v<T>)
        type.operations.create = &Operation<T>::Create;
    // Deleting a polymorphic object through a T* needs a virtual destructor, so without one the
    // operation is not set.
    if constexpr (std::is_destructible_v<T> &&
                  (!std::is_polymorphic_v<T> || std::has_virtual_destructor_v<T>))
        type.operations.destroy = &Operation<T>::Destroy;
    // Polymorphic types are left out, since assigning through a T& would copy only the T part of a
    // derived object.
    if constexpr (std::is_copy_assignable_v<T> && !std::is_polymorphic_v<T>)
        type.operations.assign = &Operation<T>::Assign;

    using namespace boost::describe;
    // Serves overload resolution by its type alone; it is null and is never dereferenced.
    constexpr std::type_identity<T>* tag = nullptr;
    if constexpr (std::is_enum_v<T>)
        DescribeEnum<T>(type);
    else if constexpr (Described<T>)
        DescribeClass<T>(type, describe_bases<T, mod_public>(),
                         describe_members<T, mod_any_access | mod_any_member>());
    else
        DescribeWrapper(type, tag);
    // Library templates such as std::vector<int> are neither described nor polymorphic as a rule,
    // and so get no definition.
    if constexpr (Described<T> || std::is_polymorphic_v<T>)
        LinkGenericDefinition(type, tag);
    Complete(type);
    return type;
}

} // namespace Detail

/// The run-time description of T, made from its BOOST_DESCRIBE line. A listed method without parameters
/// whose name starts in lower case is a property, and the listed `SetName` is its setter; a method `Item`
/// that takes an int is the indexer.
template <class T>
const Type& TypeOf() {
    // Initialized on the first call. Annotate must not ask for the TypeOf of its own class,
    // because entering this initialization again while it runs is undefined.
    static const Type& type = Detail::Describe<T>();
    return type;
}

// The types of most fields, described once.
extern template const Type& TypeOf<bool>();
extern template const Type& TypeOf<int>();
extern template const Type& TypeOf<float>();
extern template const Type& TypeOf<double>();
extern template const Type& TypeOf<std::string>();
extern template const Type& TypeOf<std::vector<std::string>>();

/// The class template that T instantiates, as a type of its own.
template <class T>
const Type& GenericDefinitionOf() {
    // Holds for templates with type parameters only, so std::array<int, 3> is refused. T must also
    // be described or polymorphic, as Describe links no definition for other types.
    static_assert(boost::mp11::mp_is_list<T>::value, "T must be an instantiation of a class template");
    return *TypeOf<T>().genericDefinition;
}

/// The name of an enumerator, or its number when it has none.
template <class Enum>
std::string EnumName(Enum value) {
    return Value::Of(value).enumName();
}

/// The enumerator of exactly that name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const Enumerator* found = TypeOf<Enum>().FindEnumerator(name);
    return found ? std::optional(Enum(found->value)) : std::nullopt;
}

} // namespace Engine
