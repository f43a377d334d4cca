#include "engine/base/Excerpt.h"

#include <gmock/gmock.h>

using Engine::Excerpt;

namespace {

TEST(Excerpt, KeepsAHundredBytesAndCutsOnlyBetweenCharacters) {
    const std::string a99(99, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {a99 + "b", a99 + "b"},
        {a99 + "bc", a99 + "b… (1 byte more)"},
        // Two, three and four bytes that the limit would split.
        {a99 + "ż", a99 + "… (2 bytes more)"},
        {a99.substr(1) + "☺", a99.substr(1) + "… (3 bytes more)"},
        {a99.substr(2) + "😀", a99.substr(2) + "… (4 bytes more)"},
        {a99 + "😀", a99 + "… (4 bytes more)"},
        {a99.substr(1) + "żż", a99.substr(1) + "ż… (2 bytes more)"},
        // Bytes that are no UTF-8 still leave nearly the whole excerpt.
        {std::string(200, '\x80'), std::string(97, '\x80') + "… (103 bytes more)"},
    };
    for (const auto& [value, excerpt] : cases)
        EXPECT_EQ(Excerpt(value), excerpt) << value.size() << " bytes";
    EXPECT_EQ(Excerpt(std::string(100'000, 'x')), std::string(100, 'x') + "… (99900 bytes more)");
}

} // namespace
