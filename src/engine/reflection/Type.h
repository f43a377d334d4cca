#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {

class RefBase;
class Type;
class Value;

/// Types refer to each other through these, since a type may contain or name itself.
using TypeGetter = const Type& (*)();

/// The base of the annotations that a class or a member can carry; see Annotations.
struct Attribute {
    virtual ~Attribute() = default;

    /// Whether derived classes carry it too.
    virtual bool inherited() const { return true; }
};
using Attributes = std::vector<std::shared_ptr<const Attribute>>;

/// Keeps a described member out of JSON and out of editors.
struct NonSerialized : Attribute {};

/// C++ cannot be asked whether a method is virtual, so a class that wants it known says so.
struct VirtualMethod : Attribute {
    explicit VirtualMethod(bool isAbstract = false) : isAbstract(isAbstract) {}
    bool isAbstract;
};

enum class Visibility { Public, Protected, Private };

/// A field, property or method of a described type.
struct Member {
    enum class Kind { Field, Property, Method };

    /// Calls with the address of the declaring part of the object (null when static).
    using Invoker = Value (*)(void* owner, std::span<const Value> arguments);

    Kind kind = Kind::Field;
    std::string name;
    const Type* declaringType = nullptr;
    Visibility visibility = Visibility::Public;
    bool isStatic = false;
    Attributes attributes;

    /// The type of a field or property, or what a method returns.
    TypeGetter type = nullptr;
    std::vector<TypeGetter> parameters;
    /// Set on one instantiation of a method template.
    TypeGetter typeArgument = nullptr;

    /// Finds a field, given the address of the declaring part of the object.
    void* (*address)(void* owner) = nullptr;
    /// Reads a property or calls a method.
    Invoker invoke = nullptr;
    /// Writes a property; null when it is read-only.
    Invoker setter = nullptr;
    Visibility setterVisibility = Visibility::Public;

    /// A field itself, or what a property returns. `owner` is ignored for a static member.
    Value Get(const Value& owner) const;
    void Set(const Value& owner, const Value& value) const;

    /// Throws ArgumentError unless the arguments fit the parameters.
    Value Call(const Value& owner, std::span<const Value> arguments) const;
    bool Accepts(std::span<const Value> arguments) const;

    bool serialized() const;
};

enum class TypeKind {
    Void,
    /// A bool, a character or a number.
    Primitive,
    Decimal,
    Text,
    Enum,
    /// A described type without virtual functions: a plain value.
    Record,
    /// A described type with virtual functions.
    Class,
    /// A type with virtual functions that is named like `ISomething`.
    Interface,
    /// A class template, as opposed to one of its instantiations.
    GenericDefinition,
    List,
    Array,
    Optional,
    Pointer,
    /// A Ref.
    Reference,
    /// A shared pointer to an Asset.
    Asset,
    /// Anything else. It can be copied, but not looked into.
    Opaque,
};

/// What a record means to the entity world and to the save file; given at registration.
enum class TypeRole { None, ComponentData, BufferElement, Serializable };

struct Enumerator {
    std::string name;
    std::int64_t value = 0;
};

/// What is known at run time about one C++ type. There is one per type; get it with TypeOf.
class Type {
public:
    struct Base {
        const Type* type;
        void* (*upcast)(void* derived);
    };

    /// Each is null where the type cannot do it. Value wraps them all.
    struct Operations {
        /// With the parameterless constructor, on the heap.
        void* (*create)();
        void (*destroy)(void* self);
        void (*assign)(void* to, const void* from);
        /// Lists, arrays and optionals.
        std::size_t (*size)(const void* self);
        void (*resize)(void* self, std::size_t size);
        void* (*at)(void* self, std::size_t index);
        /// Enumerations.
        std::int64_t (*number)(const void* self);
        void (*setNumber)(void* self, std::int64_t number);
        /// Pointers.
        void (*pointAt)(void* self, void* target);
        /// References.
        RefBase& (*ref)(void* self);
        /// Assets, by resource name; an empty name is no asset.
        std::string (*assetName)(const void* self);
        bool (*loadAsset)(void* self, const std::string& name);
    };

    Type() = default;
    Type(const Type&) = delete;
    Type& operator=(const Type&) = delete;

    TypeKind kind = TypeKind::Opaque;
    TypeRole role = TypeRole::None;
    std::string name;
    /// With the namespace, and with '+' before the name of a nested type.
    std::string fullName;
    const Type* declaringType = nullptr;
    /// The template that this type instantiates, if any.
    const Type* genericDefinition = nullptr;

    /// The direct bases, interfaces among them.
    std::vector<Base> bases;
    /// Those declared by this type itself, in the order of its description.
    std::vector<Member> members;
    /// Besides the parameterless one.
    std::vector<Member> constructors;
    Attributes attributes;
    /// In ascending order of value.
    std::vector<Enumerator> enumerators;

    /// What a list, array, optional or pointer holds.
    TypeGetter element = nullptr;
    /// For a buffer element: the type of a whole buffer of it.
    TypeGetter bufferType = nullptr;
    /// Identifies this type, or the target of a Ref, without needing the target's definition.
    std::string pointerId;
    Operations operations{};

    bool operator==(const Type& other) const { return this == &other; }

    /// The base class, leaving interfaces aside.
    const Type* base() const;
    /// Every interface implemented, also through bases.
    std::vector<const Type*> interfaces() const;

    /// True for a class without a public constructor, and for one with pure virtual functions.
    bool isAbstract() const { return !operations.create && constructors.empty(); }

    /// True when this is `other`, or derives from it or implements it.
    bool Is(const Type& other) const;

    /// The instance fields, those of the bases first.
    std::vector<const Member*> fields() const;

    /// This type's members, then those of its bases.
    std::vector<const Member*> allMembers() const;

    const Enumerator* FindEnumerator(std::string_view valueName) const;
    const Enumerator* FindEnumerator(std::int64_t value) const;

    /// Makes an instance with the constructor that takes these arguments, or throws.
    Value Create(std::span<const Value> arguments) const;
    Value Create() const;
};

} // namespace Engine
