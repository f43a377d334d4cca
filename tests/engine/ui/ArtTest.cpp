/*
 * Tests what lies beneath the drawn interface: breaking text into lines, loading sprites and
 * packing pictures into an atlas. The fixture connects a fake platform, from which the engine gets
 * its files and its picture decoder. Counting log messages and rasterised pictures shows whether
 * work is repeated.
 */
#include "engine/base/Log.h"
#include "engine/ui/art/Atlas.h"
#include "engine/ui/art/TextLines.h"
#include "support/FakePlatform.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

class Art : public testing::Test {
protected:
    Art() { ports() = platform.Connect(); }

    FakePlatform platform;
};

TEST_F(Art, TextBreaksAtNewLinesThenAtSpacesThenInsideWords) {
    // Six characters fill the width of 3. "abc def" has seven, so it breaks after the space, which
    // stays on the upper line. A trailing newline opens an empty last line, an invalid byte
    // becomes U+FFFD and a tab becomes a space.
    const std::pair<std::string_view, std::vector<std::u32string>> cases[] = {
        {"", {U""}},
        {"ab\n\ncd\n", {U"ab", U"", U"cd", U""}},
        {"abc de", {U"abc de"}},
        {"abc def gh", {U"abc ", U"def gh"}},
        {"abcdefgh", {U"abcdef", U"gh"}},
        {"żółw\xFF\t", {U"żółw\uFFFD "}},
    };
    // One object serves all cases, so Break must discard the lines of the previous text.
    TextLines broken;
    for (const auto& [text, expected] : cases) {
        broken.Break(*Font::Default(), text, 3);
        std::vector<std::u32string> lines;
        for (const auto& line : broken.lines()) {
            lines.emplace_back();
            for (const auto& character : broken.CharactersOf(line))
                lines.back() += character.code;
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(Art, MissingOrMalformedSpriteIsLoggedOnceByName) {
    // The width is no number, so the file exists but cannot be used.
    platform.files.SetAsset("sprites/broken.svg", "<svg width=\"wide\">");
    platform.files.SetAsset("sprites/frame.svg", R"(<svg width="40" height="30" data-border="12"/>)");
    std::vector<std::string> errors;
    Log::onMessage().Subscribe([&](const std::string& message, auto&&...) { errors.push_back(message); });

    for (const char* name : {"broken", "absent", "broken"})
        EXPECT_FALSE(Sprite::Load(name));

    // Three failed loads give two messages, because the second attempt at "broken" stays silent.
    EXPECT_THAT(errors,
                testing::ElementsAre(testing::HasSubstr("broken.svg"), testing::HasSubstr("absent.svg")));
    EXPECT_EQ(Sprite::Load("frame")->size(), Vector2(40, 30));
    EXPECT_EQ(Sprite::Load("frame")->border(), 12);
}

TEST_F(Art, FullAtlasMovesToALargerPageAndDrawsItsPicturesAgain) {
    struct LargePictures : FakeArtDecoder {
        Texture RasteriseSvg(const std::string&, int width) override {
            ++rasterised;
            // Ignores the SVG and returns a blank square of the requested width with four bytes a
            // pixel, so the test decides how much of the page a picture takes.
            return {.size = {width, width}, .pixels = std::vector<std::uint8_t>(4 * width * width)};
        }
    } decoder;
    ports().artDecoder = &decoder;
    const auto sprite = std::make_shared<const Sprite>(R"(<svg width="1" height="1"/>)");
    Atlas atlas;
    const auto firstPage = atlas.page();

    atlas.GetSprite(sprite, 600);
    atlas.GetSprite(sprite, 600);
    // The second request for the same sprite and width is answered from the page.
    EXPECT_EQ(decoder.rasterised, 1);

    // Another width counts as another picture. It does not fit beside the first, so the atlas
    // moves to a larger page.
    const Atlas::Entry second = atlas.GetSprite(sprite, 601);
    const Atlas::Entry first = atlas.GetSprite(sprite, 600);
    EXPECT_GT(atlas.page()->size.x, firstPage->size.x);
    // Drawn at 600, at 601, and at 600 again, since the move emptied the page. Entries obtained
    // before it no longer apply.
    EXPECT_EQ(decoder.rasterised, 3);
    // The order on the new page follows the requests made since the move: 601 lies left of 600.
    EXPECT_GT(first.uv.min.x, second.uv.max.x);
}

} // namespace
} // namespace Testing
