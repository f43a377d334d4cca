#pragma once

#include "engine/reflection/TypeOf.h"

namespace Engine {

/// One unit of the program with its types, in the order in which they were registered.
struct Assembly {
    std::string name;
    std::vector<const Type*> types;
};

/// The types that can be discovered in this run. Modules fill it through TypeScope when the application
/// starts. The order matters: it is the order of the save's schema and, where nothing else decides, of
/// the controllers.
namespace TypeRegistry {

inline constexpr std::string_view EngineAssembly = "Engine";
/// The framework and the game.
inline constexpr std::string_view GameAssembly = "Game";

/// The engine's, then the game's.
std::span<const Assembly> assemblies();
const Assembly& game();

} // namespace TypeRegistry

/// Registers types under one namespace: `TypeScope("Tarquen").Add<A, B>().AddComponentData<C>()`.
/// A type's full name is that namespace and its own name, whatever C++ namespace it is declared in.
class TypeScope {
public:
    explicit TypeScope(std::string nameSpace, std::string_view assembly = TypeRegistry::GameAssembly);

    template <class... T>
    TypeScope& Add() {
        return AddAll<T...>(TypeRole::None);
    }

    /// Records that entities carry as components.
    template <class... T>
    TypeScope& AddComponentData() {
        return AddAll<T...>(TypeRole::ComponentData);
    }

    /// A record that entities carry in buffers.
    template <class T>
    TypeScope& AddBufferElement() {
        Editable(TypeOf<T>()).bufferType = &TypeOf<std::vector<T>>;
        return AddAll<T>(TypeRole::BufferElement);
    }

    /// Records that may be fields of saved records.
    template <class... T>
    TypeScope& AddSerializable() {
        return AddAll<T...>(TypeRole::Serializable);
    }

    /// The class templates that these types instantiate.
    template <class... T>
    TypeScope& AddGenericDefinition() {
        (Register(GenericDefinitionOf<T>(), TypeRole::None), ...);
        return *this;
    }

    /// Makes the type added last a nested type of the registered `Outer`, as in "Level+State".
    template <class Outer>
    TypeScope& NestedIn() {
        return NestIn(TypeOf<Outer>());
    }

    /// Gives the type added last another name than it has in the source.
    TypeScope& Named(std::string name);

private:
    template <class... T>
    TypeScope& AddAll(TypeRole role) {
        (Register(TypeOf<T>(), role), ...);
        return *this;
    }

    static Type& Editable(const Type& type) { return const_cast<Type&>(type); }

    void Register(const Type& type, TypeRole role);
    TypeScope& NestIn(const Type& outer);
    void UpdateFullName();

    std::string _nameSpace;
    Assembly* _assembly;
    Type* _last = nullptr;
};

} // namespace Engine
