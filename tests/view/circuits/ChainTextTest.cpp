#include "view/circuits/ChainText.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using view_detail::TakeToken;

// A token is read as atol reads the text before its "_", whether it is the
// plain id the program writes or anything else a file may hold, and the
// token leaves the text with the character after it.
TEST(ChainTextTest, ATokenReadsAsAtolReadsTheTextBeforeItsUnderscore) {
    struct Case {
        std::wstring_view text;
        std::int32_t id;
        std::wstring_view rest;
    };
    const Case cases[] = {
        {L"12_34_", 12, L"34_"},
        {L"123456789_", 123456789, L""},
        {L"1234567890_5_", 1234567890, L"5_"},
        {L"99999999999_", 2147483647, L""},
        {L"0000000007_", 7, L""},
        {L"12a_3_", 12, L"3_"},
        {L"-5_", -5, L""},
        {L" 8_", 8, L""},
        {L"_4_", 0, L"4_"},
        {L"77", 0, L"7"},
        {L"7", 0, L""},
    };
    for (const Case& c : cases) {
        std::wstring_view text = c.text;
        EXPECT_EQ(TakeToken(text), c.id) << c.text.data();
        EXPECT_EQ(text, c.rest) << c.text.data();
    }
}

} // namespace
