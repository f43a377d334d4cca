/*
 * Pins down the byte layout of binary lists and the strictness of Base64 decoding. Values are
 * written and read back, then damaged input is fed in to see that it ends in a typed error.
 */
#include "utils/binary/SerializationUtils.h"

#include <gmock/gmock.h>

using namespace VantorelTools;
using namespace VantorelTools::SerializationUtils;
using namespace std::literals;

namespace {

std::vector<std::string> ReadTexts(std::string_view bytes) {
    BinaryReader br(bytes);
    // The leftover entry shows that reading replaces the list's contents instead of appending.
    std::vector<std::string> texts{"stale"};
    ReadList(texts, br, [&] { return br.ReadString(); });
    return texts;
}

TEST(BinaryLists, HaveACountThenLengthPrefixedTexts) {
    const std::vector<std::string> texts{"ab", std::string(300, 'x')};
    BinaryWriter bw;
    WriteList(texts, bw, [&](const std::string& text) { bw.Write(text); });
    // The count takes four bytes, lowest first, and lengths take seven bits a byte: 300 = 2 * 128
    // + 44, giving 0xAC (44 with the continuation bit) and then 2.
    EXPECT_EQ(bw.bytes(), "\2\0\0\0\2ab\xAC\2"s + texts[1]);
    EXPECT_EQ(ReadTexts(bw.bytes()), texts);
}

TEST(BinaryLists, TrustNeitherCountsNorLengths) {
    // A count of -1 reads as an empty list. The others claim far more than is there, and in the
    // last the length's fifth byte still announces another.
    EXPECT_THAT(ReadTexts("\xFF\xFF\xFF\xFF"), testing::IsEmpty());
    EXPECT_THROW(ReadTexts("\xFF\xFF\xFF\x7F"), EndOfStreamError);
    EXPECT_THROW(ReadTexts("\1\0\0\0\xFF\xFF\xFF\xFF\7x"sv), EndOfStreamError);
    EXPECT_THROW(ReadTexts("\1\0\0\0\x80\x80\x80\x80\x80\0"sv), FormatError);
}

TEST(Base64, RoundTripsAndRefusesOtherTexts) {
    for (const auto& [bytes, text] : {std::pair("f", "Zg=="), {"fo", "Zm8="}, {"foo\xFF\xFE", "Zm9v//4="}}) {
        EXPECT_EQ(EncodeToString(bytes), text);
        EXPECT_EQ(DecodeFromString(text), bytes);
    }
    EXPECT_EQ(DecodeFromString(""), std::nullopt);
    // In turn: a wrong length, too much padding, data after padding and a foreign character.
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Zm9*"})
        EXPECT_THROW(DecodeFromString(text), FormatError) << text;
}

} // namespace
