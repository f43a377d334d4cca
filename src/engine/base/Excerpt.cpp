#include "engine/base/Excerpt.h"

#include <fmt/format.h>
#include <utf8proc.h>

namespace Engine {

namespace {

bool Continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Control characters, and the invisible ones that end a line or a paragraph or steer the text, such as a
/// byte order mark or a right-to-left override.
bool Hidden(utf8proc_int32_t character) {
    switch (utf8proc_category(character)) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
        return true;
    default:
        return false;
    }
}

/// The bytes with each that starts no shown character written as an escape.
std::string Printable(std::string_view bytes) {
    std::string shown;
    shown.reserve(bytes.size());
    while (!bytes.empty()) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                                           std::ssize(bytes), &character);
        if (size <= 0) {
            shown += fmt::format("\\x{0:02x}", static_cast<unsigned char>(bytes.front()));
            bytes.remove_prefix(1);
            continue;
        }
        if (character < 0x80 && Hidden(character))
            shown += fmt::format("\\x{0:02x}", character);
        else if (Hidden(character))
            shown += fmt::format("\\u{{{0:x}}}", character);
        else
            shown += bytes.substr(0, size);
        bytes.remove_prefix(size);
    }
    return shown;
}

struct Cut {
    std::string kept;
    /// The bytes left out, 0 when none were.
    std::size_t rest = 0;
};

Cut CutAtLimit(std::string_view value) {
    if (value.size() <= ExcerptLength)
        return {Printable(value)};
    // A character takes four bytes at most, so bytes that are no UTF-8 move the cut by three at most.
    std::size_t cut = ExcerptLength;
    while (cut > ExcerptLength - 3 && Continues(value[cut]))
        --cut;
    return {Printable(value.substr(0, cut)) + "…", value.size() - cut};
}

std::string LeftOut(std::size_t rest) {
    return rest == 0 ? "" : fmt::format(" ({0} byte{1} more)", rest, rest == 1 ? "" : "s");
}

} // namespace

std::string Excerpt(std::string_view value) {
    const Cut cut = CutAtLimit(value);
    return cut.kept + LeftOut(cut.rest);
}

std::string Quote(std::string_view value) {
    const Cut cut = CutAtLimit(value);
    return fmt::format("\"{0}\"{1}", cut.kept, LeftOut(cut.rest));
}

} // namespace Engine
