#pragma once

#include "engine/resources/Json.h"
#include "utils/binary/SerializationUtils.h"

/// Any described object as bytes, which are its JSON, and as the Base64 of those. Absence passes through.
namespace VantorelTools::SerializationUtils {

inline std::optional<std::string> SerializeToByteArray(const Value& obj) {
    return obj ? std::optional(Json::Write(obj)) : std::nullopt;
}

inline std::optional<std::string> EncodeToString(const Value& val) {
    return EncodeToString(SerializeToByteArray(val));
}

/// Reads the first `dataLength` bytes; -1 reads all.
template <class T>
std::optional<T> Deserialize(std::optional<std::string_view> data, int dataLength = -1) {
    if (!data)
        return std::nullopt;
    T object{};
    Json::Overwrite(dataLength == -1 ? *data : BinaryReader(*data).ReadBytes(dataLength), Value::Of(object));
    return object;
}

template <class T>
std::optional<T> DecodeFromString(std::optional<std::string_view> encodedString) {
    return Deserialize<T>(DecodeFromString(encodedString));
}

} // namespace VantorelTools::SerializationUtils
