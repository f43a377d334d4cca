#pragma once

#include <optional>
#include <utility>

namespace Engine {

/// The untyped half of Static: the chain of those that have been used since the last reset.
class StaticBase {
public:
    StaticBase(const StaticBase&) = delete;
    StaticBase& operator=(const StaticBase&) = delete;

    /// Returns every Static to its initial value, the last used first.
    static void ResetAll();

protected:
    constexpr StaticBase() = default;
    ~StaticBase() = default;

    void Enlist();

private:
    virtual void Reset() = 0;

    StaticBase* _previous = nullptr;
};

/// A global or static field that starts afresh with each Application, so that one process can run the
/// game many times. The value is made on first use.
template <class T>
class Static final : StaticBase {
public:
    constexpr Static() = default;

    /// `initial` makes the starting value; without it the value is default-constructed.
    constexpr explicit Static(T (*initial)()) : _initial(initial) {}

    T& operator*() {
        if (!_value) [[unlikely]]
            Make();
        return *_value;
    }

    T* operator->() { return &**this; }
    operator T&() { return **this; }

    Static& operator=(T value) {
        **this = std::move(value);
        return *this;
    }

private:
    void Make() {
        if constexpr (std::is_move_constructible_v<T>) {
            if (_initial)
                _value.emplace(_initial());
        }
        if (!_value)
            _value.emplace();
        Enlist();
    }

    void Reset() override { _value.reset(); }

    T (*_initial)() = nullptr;
    std::optional<T> _value;
};

} // namespace Engine
