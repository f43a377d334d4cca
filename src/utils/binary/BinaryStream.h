#pragma once

#include "engine/base/Errors.h"
#include "utils/Framework.h"

#include <bit>
#include <cstring>
#include <string>
#include <string_view>

namespace VantorelTools {

static_assert(std::endian::native == std::endian::little, "numbers are written as they lie in memory");

template <class T>
concept BinaryNumber = std::is_arithmetic_v<T>;

/// The bytes ran out before the value did.
class EndOfStreamError : public FormatError {
    using FormatError::FormatError;
};

/// Appends little-endian numbers and length-prefixed UTF-8 texts to a string of bytes.
class BinaryWriter {
public:
    void Write(BinaryNumber auto value) {
        _bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    /// The length in bytes, seven bits at a time, then the bytes.
    void Write(std::string_view text);

    const std::string& bytes() const { return _bytes; }

private:
    std::string _bytes;
};

/// Reads what a BinaryWriter wrote, from bytes that must outlive it and need not be trustworthy.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : _rest(bytes) {}

    template <BinaryNumber T>
    T Read() {
        if constexpr (std::same_as<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
            return value;
        }
    }

    std::string ReadString();
    std::string_view ReadBytes(std::size_t count);

    std::size_t remaining() const { return _rest.size(); }

private:
    std::string_view _rest;
};

/// A record that writes and reads itself.
class IBinarySerializable {
public:
    virtual ~IBinarySerializable() = default;

    virtual void Write(BinaryWriter& bw) const = 0;
    virtual void Read(BinaryReader& br) = 0;
};

} // namespace VantorelTools
