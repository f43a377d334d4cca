#pragma once

#include "utils/binary/BinaryStream.h"

#include <concepts>
#include <optional>
#include <vector>

/// Count-prefixed lists and the Base64 text of bytes.
namespace VantorelTools::SerializationUtils {

void WriteList(const auto& list, BinaryWriter& bw, auto serialize) {
    bw.Write(static_cast<std::int32_t>(list.size()));
    for (const auto& item : list)
        serialize(item);
}

template <std::derived_from<IBinarySerializable> T>
void WriteList(const std::vector<T>& list, BinaryWriter& bw) {
    WriteList(list, bw, [&](const T& item) { item.Write(bw); });
}

/// The count may be a lie, so memory is taken only for items that have been read.
template <class T>
void ReadList(std::vector<T>& list, BinaryReader& br, auto deserialize) {
    list.clear();
    for (auto left = br.Read<std::int32_t>(); left > 0; --left)
        list.push_back(deserialize());
}

template <std::derived_from<IBinarySerializable> T>
void ReadList(std::vector<T>& list, BinaryReader& br) {
    ReadList(list, br, [&] {
        T item;
        item.Read(br);
        return item;
    });
}

std::string EncodeToString(std::string_view encodedBytes);

template <std::same_as<std::string> Bytes>
std::optional<std::string> EncodeToString(const std::optional<Bytes>& encodedBytes) {
    return encodedBytes ? std::optional(EncodeToString(*encodedBytes)) : std::nullopt;
}

/// Nothing for an absent or empty text. White space is passed over; anything else that is not Base64
/// throws FormatError.
std::optional<std::string> DecodeFromString(std::optional<std::string_view> encodedString);

} // namespace VantorelTools::SerializationUtils
