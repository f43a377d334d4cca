/*
 * Holds the assemblies of the current run and enters types into them in the order of the calls.
 * Register makes a type the scope's last one, and Named and NestIn then change that one, so they
 * must follow an Add call.
 */
#include "engine/reflection/TypeRegistry.h"

#include "engine/base/Errors.h"
#include "engine/base/Static.h"

#include <algorithm>

namespace Engine {

namespace {
// The game has to stay last, because game() returns the back element.
Static<std::array<Assembly, 2>> registered([] {
    return std::array{Assembly{std::string(TypeRegistry::EngineAssembly)},
                      Assembly{std::string(TypeRegistry::GameAssembly)}};
});
}

std::span<const Assembly> TypeRegistry::assemblies() {
    return *registered;
}

const Assembly& TypeRegistry::game() {
    return registered->back();
}

TypeScope::TypeScope(std::string nameSpace, std::string_view assembly)
    : _nameSpace(std::move(nameSpace)), _assembly(std::ranges::find(*registered, assembly, &Assembly::name)) {
    if (_assembly == registered->end())
        throw ArgumentError("there is no assembly {0}", assembly);
}

TypeScope& TypeScope::Named(std::string name) {
    _last->name = std::move(name);
    UpdateFullName();
    return *this;
}

void TypeScope::Register(const Type& type, TypeRole role) {
    // Checked before anything is changed, so a refused type keeps its role and names.
    if (std::ranges::count(_assembly->types, &type) > 0)
        throw InvalidOperationError("{0} is registered twice", type.fullName);
    _assembly->types.push_back(&type);
    _last = &Editable(type);
    _last->role = role;
    // A Type outlives the run, so nesting from an earlier registration is cleared here.
    _last->declaringType = nullptr;
    UpdateFullName();
}

TypeScope& TypeScope::NestIn(const Type& outer) {
    _last->declaringType = &outer;
    UpdateFullName();
    return *this;
}

// State nested in Level under "Game" becomes "Game.Level+State". The outer name is copied, so the
// outer type must have its final name by then.
void TypeScope::UpdateFullName() {
    if (_last->declaringType)
        _last->fullName = _last->declaringType->fullName + "+" + _last->name;
    else
        _last->fullName = _nameSpace.empty() ? _last->name : _nameSpace + "." + _last->name;
}

} // namespace Engine
