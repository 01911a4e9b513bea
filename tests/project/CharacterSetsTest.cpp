/*
 * Counts how many of the codes 1 to 0xFFFF the two character predicates accept, then tries the
 * whole-string checks on a few samples.
 */
#include "project/CharacterSets.h"

#include <gtest/gtest.h>

TEST(CharacterSets, TheGeneralSetHolds143CharactersAndTheNameSet111) {
    std::int32_t general = 0;
    std::int32_t names = 0;
    // A 32-bit counter can pass 0xFFFF, so the loop ends.
    for (std::int32_t c = 1; c <= 0xFFFF; ++c) {
        general += IsGeneralCharacter(static_cast<wchar_t>(c)) ? 1 : 0;
        names += IsNameCharacter(static_cast<wchar_t>(c)) ? 1 : 0;
    }
    EXPECT_EQ(general, 143);
    EXPECT_EQ(names, 111);
    for (wchar_t refused : std::wstring(L":;_\t\r\n")) {
        EXPECT_FALSE(IsGeneralCharacter(refused)) << static_cast<int>(refused);
    }
    EXPECT_TRUE(AllGeneralCharacters(L"a_b", L"_"));
    EXPECT_FALSE(AllNameCharacters(L"Woning-2"));
    EXPECT_TRUE(AllNameCharacters(L"Woning \u00C9t\u00E9"));
}
