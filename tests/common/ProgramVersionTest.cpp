#include "common/ProgramVersion.h"

#include <gtest/gtest.h>

namespace {

TEST(ProgramVersionTest, ShortFormIsCutByPosition) {
    struct Case {
        const wchar_t* productVersion;
        const wchar_t* shortForm;
    };
    const Case cases[] = {
        {L"1.0.2.6", L"1.026"}, {L"1.0.12.3", L"1.01."}, // a two-digit part shifts the positions
        {L"1.0.2", L"1.02"},                             // missing characters are left out
        {L"1.", L"1."},         {L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortenProductVersion(c.productVersion), c.shortForm) << c.productVersion;
    }
}

TEST(ProgramVersionTest, ProgramVersionIsTheBuildsDataVersion) {
    std::wstring version = GetProgramVersion();
    // The data version of the program is 26: a new project records it, and
    // opening a project compares its stored data version with this one.
    EXPECT_EQ(version, L"1.026");
    EXPECT_EQ(GetProgramVersion(), version);
}

} // namespace
