#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

/// The base of every error that the engine, the framework and the game throw.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

/// Something absent or destroyed was used.
class NullError : public Error {
    using Error::Error;
};

/// An index or a number lies outside what is allowed.
class RangeError : public Error {
    using Error::Error;
};

/// A text or a stream of bytes does not have the expected form.
class FormatError : public Error {
    using Error::Error;
};

class ArgumentError : public Error {
    using Error::Error;
};

/// A value is not of the type it was taken for.
class CastError : public Error {
    using Error::Error;
};

/// A map has no entry under the key.
class KeyError : public Error {
    using Error::Error;
};

/// The call makes no sense in the current state.
class InvalidOperationError : public Error {
    using Error::Error;
};

/// A file could not be read or written.
class IoError : public Error {
    using Error::Error;
};

} // namespace Engine
