/*
 * Checks the conversion between Windows-1252 bytes and wide characters in both directions, for
 * whole strings and for single characters. Decoding gives one wide character per byte and encoding
 * undoes it, while IsInCp1252 has to agree with the encoder: what it rejects is written as a
 * question mark.
 */
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    std::wstring text = DecodeCp1252(all);
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(EncodeCp1252(text), all);
    for (wchar_t c : text) {
        EXPECT_TRUE(IsInCp1252(c));
    }
}

TEST(Cp1252, KnownCharactersAndTheFiveUndefinedBytes) {
    // The bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character assigned, so they pair with the
    // control character of the same number.
    struct Case {
        unsigned char byte;
        wchar_t character;
    } cases[] = {
        {0x80, 0x20AC}, {0x8A, 0x0160}, {0x9F, 0x0178}, {0xB5, 0x00B5}, {0xE9, 0x00E9}, {0xA3, 0x00A3},
        {0xA7, 0x00A7}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090}, {0x9D, 0x009D},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodeCp1252Char(c.byte), c.character);
        // Plain char may be signed, in which case 0x80 would compare as -128 instead of 128
        // without the cast.
        EXPECT_EQ(static_cast<unsigned char>(EncodeCp1252Char(c.character)), c.byte);
    }
}

TEST(Cp1252, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_FALSE(IsInCp1252(L'\x0100'));
    EXPECT_FALSE(IsInCp1252(L'\x0080')); // a C1 control the code page replaces by €
    EXPECT_EQ(EncodeCp1252(L"a\x0100" L"b\x4E2D€"), std::string("a?b?\x80"));
}

TEST(Cp1252, WideValuesBeyondSixteenBitsAreOutsideTheCodePageWhateverTheirLowByte) {
    // wchar_t is a signed 32-bit type here: 0x8000000A must not be written as a
    // line feed, nor 0x80000041 as 'A'.
    const std::wstring text = {L'a', static_cast<wchar_t>(0x8000000A), static_cast<wchar_t>(0x80000041),
                               static_cast<wchar_t>(0xFFFFFFFF), static_cast<wchar_t>(0x1F600), L'b'};
    EXPECT_EQ(EncodeCp1252(text), "a????b");
    for (wchar_t c : text.substr(1, 4)) {
        EXPECT_FALSE(IsInCp1252(c));
        EXPECT_EQ(EncodeCp1252Char(c), '?');
    }
}
