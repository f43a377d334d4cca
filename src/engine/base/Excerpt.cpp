#include "engine/base/Excerpt.h"

#include <fmt/format.h>

namespace Engine {

namespace {

bool Continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string Excerpt(std::string_view value) {
    if (value.size() <= ExcerptLength)
        return std::string(value);
    // A character takes four bytes at most, so bytes that are no UTF-8 move the cut by three at most.
    std::size_t cut = ExcerptLength;
    while (cut > ExcerptLength - 3 && Continues(value[cut]))
        --cut;
    const std::size_t rest = value.size() - cut;
    return fmt::format("{0}… ({1} byte{2} more)", value.substr(0, cut), rest, rest == 1 ? "" : "s");
}

} // namespace Engine
