/*
 * Packs text lengths into as few bytes as they need, and takes bytes off the front of the reader's
 * view after checking that enough remain.
 */
#include "utils/binary/BinaryStream.h"

namespace VantorelTools {

namespace {
constexpr std::uint8_t MoreFollows = 0x80;
}

void BinaryWriter::Write(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 is written as AC 02: the low seven bits, 2C, with the high bit set, then 2.
    for (; length >= MoreFollows; length >>= 7)
        Write(static_cast<std::uint8_t>(length | MoreFollows));
    Write(static_cast<std::uint8_t>(length));
    _bytes += text;
}

std::string BinaryReader::ReadString() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const std::uint64_t byte = Read<std::uint8_t>();
        length |= (byte & 0x7F) << shift;
        if (byte < MoreFollows)
            return std::string(ReadBytes(length));
    }
    throw FormatError("the length of a text takes more than five bytes");
}

std::string_view BinaryReader::ReadBytes(std::size_t count) {
    // Checked before the view moves, so a failed call consumes nothing.
    if (count > _rest.size())
        throw EndOfStreamError("{0} bytes are needed but only {1} remain", count, _rest.size());
    const std::string_view bytes = _rest.substr(0, count);
    _rest.remove_prefix(count);
    return bytes;
}

} // namespace VantorelTools
