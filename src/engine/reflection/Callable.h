/*
 * Wraps functions, methods and constructors in the one invoker shape that Member stores.
 * SignatureOf deduces the types from a pointer, Signature turns them into type getters and unpacks
 * Values into typed arguments, and MethodMember and ConstructorMember build the record. They leave
 * its name and declaring type unset.
 */
#pragma once

#include "engine/reflection/Value.h"

#include <utility>

/// Turns pointers to methods, and constructors, into Member records.
namespace Engine::Detail {

// Strips const and reference, so a `const std::string&` parameter is described as std::string.
template <class T>
inline constexpr TypeGetter GetterOf = &TypeOf<std::remove_cvref_t<T>>;

template <class Result, class... Parameters>
struct Signature {
    static void Describe(Member& member) {
        member.type = GetterOf<Result>;
        member.parameters = {GetterOf<Parameters>...};
    }

    /// A result that is a reference is borrowed; any other is owned.
    template <class Function>
    static Value Apply(Function function, [[maybe_unused]] std::span<const Value> arguments) {
        // Nothing is checked here: the arguments must already have passed Member::Accepts, as an
        // index past their end is undefined.
        const auto call = [&]<std::size_t... I>(std::index_sequence<I...>)->Result {
            return function(arguments[I].template As<std::remove_cvref_t<Parameters>>()...);
        };
        constexpr auto indices = std::index_sequence_for<Parameters...>();
        if constexpr (std::is_void_v<Result>) {
            call(indices);
            return {};
        } else if constexpr (std::is_reference_v<Result>) {
            return Value::Of(call(indices));
        } else if constexpr (std::is_same_v<Result, Value>) {
            // Already a Value, so it is passed on without being wrapped in another.
            return call(indices);
        } else {
            return Value::From(call(indices));
        }
    }
};

// Declared for use in decltype only, so these overloads need no bodies.
template <class Result, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (*)(Parameters...));
template <class Result, class Owner, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Owner::*)(Parameters...));
template <class Result, class Owner, class... Parameters>
Signature<Result, Parameters...> SignatureOf(Result (Owner::*)(Parameters...) const);

template <class Owner, auto Pointer>
Member MethodMember() {
    using Call = decltype(SignatureOf(Pointer));
    Member member{.kind = Member::Kind::Method, .isStatic = std::is_pointer_v<decltype(Pointer)>};
    Call::Describe(member);
    // Pointer is a template argument, so the lambda captures nothing and converts to a plain
    // function pointer.
    member.invoke = []([[maybe_unused]] void* owner, std::span<const Value> arguments) {
        if constexpr (std::is_pointer_v<decltype(Pointer)>) {
            return Call::Apply(Pointer, arguments);
        } else {
            // A cast from void* adjusts nothing, so the address must already be that of the Owner
            // part.
            Owner* self = static_cast<Owner*>(owner);
            // With plain auto a returned reference would become a copy, and Apply could not lend
            // the original.
            return Call::Apply([self](auto&... all) -> decltype(auto) { return (self->*Pointer)(all...); },
                               arguments);
        }
    };
    return member;
}

template <class T, class... Parameters>
Member ConstructorMember() {
    Member member{.kind = Member::Kind::Method, .isStatic = true, .parameters = {GetterOf<Parameters>...}};
    member.invoke = [](void*, std::span<const Value> arguments) {
        return Signature<Value, Parameters...>::Apply(&Value::Make<T, Parameters&...>, arguments);
    };
    return member;
}

} // namespace Engine::Detail
