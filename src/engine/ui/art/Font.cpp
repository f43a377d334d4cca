/*
 * Opens typefaces through the art decoder and remembers each pen advance it has asked for, as line
 * breaking requests the same ones repeatedly.
 */
#include "engine/ui/art/Font.h"

#include "engine/base/Static.h"
#include "engine/ui/art/ArtFiles.h"

namespace Engine {

Font::Font(std::string bytes) : _face(ports().artDecoder->OpenFont(std::move(bytes))) {}

std::shared_ptr<Font> Font::FromFile(const std::string& name) {
    return LoadArtFile<Font>("fonts/" + name + ".otf");
}

FontPtr Font::Default() {
    static Static<FontPtr> font([] { return Load("LeagueSpartan-Medium"); });
    return font;
}

float Font::Advance(char32_t character, char32_t next) const {
    // The pair is the key, with `character` in the upper 32 bits, because the advance also depends
    // on what follows.
    const auto [entry, isNew] = _advances.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew)
        entry->second = _face->Advance(character, next);
    return entry->second;
}

} // namespace Engine
