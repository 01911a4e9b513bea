/*
 * Pins the results of the wide string helpers at their edges: positions out of range, empty pieces
 * in lists, junk in numbers, missing format arguments and malformed UTF-8. Replace and Remove
 * change the string they are given and return a count, while ExtractSubString and Tokenize report
 * through a reference argument. The tests stand apart from each other, except that the locale test
 * changes the state of the whole process and must put it back.
 */
#include "platform/Text.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>

using namespace platform;

// Positions count from 0 and -1 means not found. A start before the text counts as 0, so -5 still
// finds "c" at 2, and a start past the end finds nothing.
TEST(Text, FindAndSubstringsClampLikeTheOriginalStrings) {
    EXPECT_EQ(Find(L"a;b;c", L";"), 1);
    EXPECT_EQ(Find(L"a;b;c", L";", 2), 3);
    EXPECT_EQ(Find(L"a;b;c", L";", 4), -1);
    EXPECT_EQ(Find(L"abc", L"x"), -1);
    EXPECT_EQ(Find(L"abc", L'c', -5), 2);
    EXPECT_EQ(Find(L"abc", L"c", 99), -1);
    EXPECT_EQ(ReverseFind(L"a_b_c", L'_'), 3);
    EXPECT_EQ(ReverseFind(L"abc", L'_'), -1);

    // A negative start moves to 0 without shortening the count: Mid from -3 for 2 gives "ab".
    // Counts past the end are cut, and negative ones give an empty text.
    struct Case {
        std::wstring got;
        std::wstring want;
    } cases[] = {
        {Mid(L"abcdef", 2), L"cdef"},      {Mid(L"abcdef", 2, 2), L"cd"},   {Mid(L"abcdef", -3, 2), L"ab"},
        {Mid(L"abcdef", 4, 99), L"ef"},    {Mid(L"abcdef", 9), L""},        {Mid(L"abcdef", 1, -1), L""},
        {Left(L"abcdef", 3), L"abc"},      {Left(L"abc", 10), L"abc"},      {Left(L"abc", -1), L""},
        {Right(L"abcdef", 2), L"ef"},      {Right(L"abc", 10), L"abc"},     {Right(L"abc", 0), L""},
        {Trim(L" \t x y \r\n"), L"x y"},   {TrimLeft(L"  x "), L"x "},      {TrimRight(L"  x "), L"  x"},
        {Trim(L"--x--", L"-"), L"x"},      {Trim(L"   "), L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want);
    }
}

TEST(Text, ReplaceRemoveAndCount) {
    std::wstring s = L"aXbXXc";
    EXPECT_EQ(Replace(s, L"X", L"--"), 3);
    EXPECT_EQ(s, L"a--b----c");
    std::wstring overlapping = L"aaaa";
    // Matches do not overlap: "aaaa" holds two separate pairs, although "aa" occurs at three
    // positions.
    EXPECT_EQ(Replace(overlapping, L"aa", L"b"), 2);
    EXPECT_EQ(overlapping, L"bb");
    std::wstring none = L"abc";
    // An empty search text matches nothing, so the string stays as it is.
    EXPECT_EQ(Replace(none, L"", L"x"), 0);
    EXPECT_EQ(none, L"abc");
    std::wstring chars = L"1.5.2";
    EXPECT_EQ(Replace(chars, L'.', L','), 2);
    EXPECT_EQ(chars, L"1,5,2");
    // Works on the result of the Replace above, "1,5,2".
    EXPECT_EQ(Remove(chars, L','), 2);
    EXPECT_EQ(chars, L"152");
    EXPECT_EQ(Count(L"_a_b_", L'_'), 3);
}

TEST(Text, ListsSplitOnSemicolonAndUnderscore) {
    // Split returns one piece more than there are separators, empty ones included. SplitItems
    // takes the separator as the end of an item: a trailing one adds no item, a missing one is
    // accepted, and an empty text has no items.
    EXPECT_EQ(Split(L"a;;b", L';'), (std::vector<std::wstring>{L"a", L"", L"b"}));
    EXPECT_EQ(Split(L"", L';'), (std::vector<std::wstring>{L""}));
    EXPECT_EQ(SplitItems(L"a;b;", L';'), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(SplitItems(L"a;b", L';'), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(SplitItems(L"", L';'), std::vector<std::wstring>{});
    EXPECT_EQ(SplitItems(L";", L';'), (std::vector<std::wstring>{L""}));
    EXPECT_EQ(SplitItems(L"1_2_", L'_'), (std::vector<std::wstring>{L"1", L"2"}));
    // The separator follows the last item too, which is the form SplitItems reads back without an
    // extra item.
    EXPECT_EQ(JoinItems({L"a", L"b"}, L';'), L"a;b;");

    std::wstring piece;
    EXPECT_TRUE(ExtractSubString(piece, L"x;y;z", 1, L';'));
    EXPECT_EQ(piece, L"y");
    // The index counts from 0 and pieces count as in Split, so the empty piece after the last
    // separator exists at index 2.
    EXPECT_TRUE(ExtractSubString(piece, L"x;y;", 2, L';'));
    EXPECT_EQ(piece, L"");
    EXPECT_FALSE(ExtractSubString(piece, L"x;y", 2, L';'));

    std::int32_t pos = 0;
    std::vector<std::wstring> tokens;
    // Tokenize moves pos along and sets it to -1 when no token is left, so pos is tested before
    // the token is used. Runs of separators give no empty tokens.
    for (auto t = Tokenize(L";;a;b;;c;", L";", pos); pos != -1; t = Tokenize(L";;a;b;;c;", L";", pos)) {
        tokens.push_back(t);
    }
    EXPECT_EQ(tokens, (std::vector<std::wstring>{L"a", L"b", L"c"}));
}

TEST(Text, CaseMappingCoversTheCodePage) {
    EXPECT_EQ(ToUpper(L"abc éàç ÿ š"), L"ABC ÉÀÇ Ÿ Š");
    EXPECT_EQ(ToLower(L"ÉÀÇ Ÿ ABC"), L"éàç ÿ abc");
    // Neither has a single upper case character here. The division sign lies among the lower case
    // letters, where a fixed shift of 32 would make it a multiplication sign.
    EXPECT_EQ(ToUpper(L"÷ß"), L"÷ß");
    EXPECT_EQ(CompareNoCase(L"Demo", L"DEMO"), 0);
    // By plain character codes "a" (97) would come after "B" (66).
    EXPECT_LT(CompareNoCase(L"a", L"B"), 0);
    EXPECT_LT(CompareNoCase(L"ab", L"abc"), 0);
    EXPECT_TRUE(IsAllDigits(L"0123"));
    EXPECT_FALSE(IsAllDigits(L""));
    EXPECT_FALSE(IsAllDigits(L"12a"));
}

TEST(Text, ParsingBehavesLikeAtolAndAtofOnJunk) {
    // White space and one sign may come first, and reading stops at the first character that is no
    // digit. The sign must touch the digits, so "- 3" gives 0. Values out of range stop at the
    // 32-bit limits.
    struct LongCase {
        const wchar_t* text;
        std::int32_t want;
    } longs[] = {
        {L"42", 42},          {L"  -17xyz", -17},        {L"+5", 5},          {L"abc", 0},
        {L"", 0},             {L"12.9", 12},             {L"- 3", 0},         {L"\t\n7", 7},
        {L"99999999999", 2147483647}, {L"-99999999999", -2147483647 - 1}, {L"2147483647", 2147483647},
    };
    for (const auto& c : longs) {
        EXPECT_EQ(Atol(c.text), c.want) << "\"" << std::wstring(c.text).size() << "\"";
    }
    // A comma ends the number, so "3,5" gives 3. An exponent counts only when it has digits: "1e"
    // and "1e+x" both give 1.
    struct DoubleCase {
        const wchar_t* text;
        double want;
    } doubles[] = {
        {L"12.5", 12.5},    {L"  -0.25m", -0.25}, {L"3,5", 3.0},  {L".5", 0.5},    {L"5.", 5.0},
        {L"1e3", 1000.0},   {L"1e", 1.0},         {L"1e+x", 1.0}, {L"abc", 0.0},   {L"", 0.0},
        {L"-", 0.0},        {L"2.5E-1", 0.25},
    };
    for (const auto& c : doubles) {
        EXPECT_DOUBLE_EQ(Atof(c.text), c.want);
    }
    EXPECT_TRUE(std::isinf(Atof(L"1e999")));
    // C's atof also reads hexadecimal numbers, infinity and NaN, whatever follows them.
    EXPECT_DOUBLE_EQ(Atof(L" 0x1A.8z"), 26.5);
    EXPECT_DOUBLE_EQ(Atof(L"-0x10"), -16.0);
    // Without a hexadecimal digit after the x, only the leading 0 is read.
    EXPECT_DOUBLE_EQ(Atof(L"0x"), 0.0);
    // The first three letters spell "inf" in any case, so an ordinary word reads as infinity.
    EXPECT_TRUE(std::isinf(Atof(L"Infrarood")));
    EXPECT_LT(Atof(L"-inf"), 0.0);
    EXPECT_TRUE(std::isnan(Atof(L"nan")));
    EXPECT_DOUBLE_EQ(Atof(L"in"), 0.0);
    EXPECT_DOUBLE_EQ(Atof(std::wstring(L"12") + L'\x20AC' + L"5"), 12.0) << "a character outside ASCII ends it";
}

TEST(Text, FormattingUsesThirtyTwoBitIntegersAndAPoint) {
    EXPECT_EQ(Format(L"%ld;%i;%s", 12, -3, std::wstring(L"x")), L"12;-3;x");
    EXPECT_EQ(Format(L"%.2f", 12.5), L"12.50");
    // The double nearest to 0.005 lies just above it, so it rounds up.
    EXPECT_EQ(Format(L"%.2f", 0.005), L"0.01");
    EXPECT_EQ(Format(L"%.2f", -1.0 / 3), L"-0.33");
    EXPECT_EQ(Format(L"%f", 1.5), L"1.500000");
    // Only the low 32 bits count: 3000000000 - 4294967296 = -1294967296.
    EXPECT_EQ(Format(L"%d", 3000000000LL), L"-1294967296");
    EXPECT_EQ(Format(L"%05d|%-4d|%4s|%x|%X|%c|%%", 42, 7, L"ab", 255, 255, L'z'), L"00042|7   |  ab|ff|FF|z|%");
    EXPECT_EQ(Format(L"%02d/%02d/%04d", 5, 9, 2026), L"05/09/2026");
    // A missing argument prints as nothing, and a lone % at the end stays.
    EXPECT_EQ(Format(L"%s and %s", L"one"), L"one and ");
    EXPECT_EQ(Format(L"100%"), L"100%");
    EXPECT_EQ(ToText(-12), L"-12");
    EXPECT_EQ(ToText(2.0, 1), L"2.0");
    // A user's text given as an argument is copied, never interpreted.
    EXPECT_EQ(Format(L"%s", L"%d%s%n"), L"%d%s%n");
}

TEST(Text, NumbersIgnoreTheProcessLocale) {
    const char* commaLocales[] = {"nl_BE.UTF-8", "fr_BE.UTF-8", "de_DE.UTF-8", "nl_NL.UTF-8", "fr_FR.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales) {
        // setlocale returns null and changes nothing when a locale is not installed, so the first
        // one present is taken.
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    }
    if (!chosen) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(Format(L"%.2f", 12.5), L"12.50");
    EXPECT_EQ(ToText(12.5, 1), L"12.5");
    EXPECT_DOUBLE_EQ(Atof(L"12.5"), 12.5);
    // Later tests in the same process would otherwise run with a decimal comma.
    std::setlocale(LC_ALL, "C");
}

TEST(Text, Utf8RoundTripAndInvalidBytes) {
    std::wstring text = L"Bureau é € 𝄞";
    EXPECT_EQ(FromUtf8(ToUtf8(text)), text);
    EXPECT_EQ(ToUtf8(L"é"), "\xC3\xA9");
    // The literals are split because a hexadecimal escape takes every hex digit that follows, and
    // "b" is one. Each invalid byte becomes one U+FFFD and the text after it is kept.
    EXPECT_EQ(FromUtf8("a\xFF" "b"), L"a\xFFFD" L"b");
    // A lead byte whose continuation is missing at the end of the input is replaced too.
    EXPECT_EQ(FromUtf8("\xC3"), L"\xFFFD");
    EXPECT_EQ(FromUtf8("\xC0\xAF"), L"\xFFFD\xFFFD"); // overlong '/'
}
