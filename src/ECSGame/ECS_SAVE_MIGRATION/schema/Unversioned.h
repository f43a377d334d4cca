#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Excerpt.h"
#include "engine/reflection/Decimal.h"
#include "engine/reflection/Value.h"
#include "utils/Framework.h"

#include <optional>
#include <utility>
#include <variant>

// Saved values that need none of the running build's types.
namespace VantorelTools {

class Unversioned;

/// A struct's values by field name, in the order in which they were put in.
class UnversionedStruct {
public:
    struct Field;

    /// Null when there is no such field.
    Unversioned* Find(std::string_view name);
    const Unversioned* Find(std::string_view name) const;

    /// Throws KeyError when there is no such field.
    Unversioned& At(std::string_view name);
    const Unversioned& At(std::string_view name) const;

    void Set(std::string_view name, Unversioned value);
    void Remove(std::string_view name);

    /// Set without the search, for a name that is known to be new.
    void Append(std::string name, Unversioned value);

    const std::vector<Field>& fields() const { return _fields; }

private:
    std::vector<Field> _fields;
};

using UnversionedBuffer = std::vector<UnversionedStruct>;

/// One of the eight primitives, an enumeration's value name, or a struct.
class Unversioned {
public:
    using Kinds = std::variant<bool, std::uint8_t, char16_t, Decimal, double, float, std::int32_t,
                               std::int64_t, std::string, UnversionedStruct>;

    template <class T>
    requires(!std::same_as<T, Unversioned>) Unversioned(T value) : _value(std::move(value)) {}

    /// Nothing when the value is of none of the kinds.
    static std::optional<Unversioned> From(const Value& value);

    template <class T>
    const T* TryAs() const {
        return std::get_if<T>(&_value);
    }

    /// Throws CastError for another kind.
    template <class T>
    const T& As() const {
        if (const T* value = TryAs<T>())
            return *value;
        throw CastError("the saved {0} {1} is not of the kind it is taken for", typeName(),
                        Excerpt(ToString()));
    }

    template <class T>
    T& As() {
        return const_cast<T&>(std::as_const(*this).As<T>());
    }

    /// The held value in place, as its own kind.
    Value held() const;

    std::string typeName() const;

    /// A struct takes several lines, indented to that depth.
    std::string ToString(int indent = 0) const;

private:
    Kinds _value;
};

struct UnversionedStruct::Field {
    std::string name;
    Unversioned value;
};

} // namespace VantorelTools
