/*
 * Checks that the language given to platform::SetToolkitLanguage decides what dgettext returns,
 * while number formatting stays in the C locale and child processes keep the desktop's LANGUAGE.
 * Both tests first set LANGUAGE to German, so a Dutch or French answer must come from the call.
 * The choice outlives a test, so each ends by going back to EN.
 */
#include "platform/ToolkitLanguage.h"

#include "platform/Process.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <libintl.h>
#include <string>

namespace {

// The toolkit's own catalogue answers in the chosen language, whatever the
// desktop's language; numbers are read and written as before in each.
TEST(ToolkitLanguageTest, FollowsTheProgramsLanguageAndLeavesNumbersAlone) {
    // The desktop speaks German.
    setenv("LANGUAGE", "de", 1);
    // The code is matched with its case: "nl" gets the untranslated message id, and the NL row
    // after it shows that a translation still comes back after such a fallback.
    struct Case {
        const wchar_t* language;
        const char* cancel;
    } cases[] = {{L"NL", "_Annuleren"}, {L"FR", "A_nnuler"}, {L"EN", "_Cancel"},
                 {L"", "_Cancel"},      {L"nl", "_Cancel"},  {L"NL", "_Annuleren"}};
    bind_textdomain_codeset("gtk30", "UTF-8");
    for (const Case& c : cases) {
        platform::SetToolkitLanguage(c.language);
        const std::string where = "language \"" + platform::ToUtf8(c.language) + "\"";
        EXPECT_STREQ(dgettext("gtk30", "_Cancel"), c.cancel) << where;
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << where;
        char written[16];
        std::snprintf(written, sizeof written, "%.1f", 2.5);
        EXPECT_STREQ(written, "2.5") << where;
        wchar_t wide[16];
        std::swprintf(wide, std::size(wide), L"%.2f", 12.5);
        EXPECT_STREQ(wide, L"12.50") << where;
        // Under a decimal comma, wcstod would stop at the point and give 12.
        EXPECT_DOUBLE_EQ(std::wcstod(L"12.75", nullptr), 12.75) << where;
        EXPECT_EQ(platform::Format(L"%.1f", 0.5), L"0.5") << where;
    }
    platform::SetToolkitLanguage(L"EN");
}

TEST(ToolkitLanguageTest, AProgramStartedFromTheEditorKeepsTheDesktopsLanguage) {
    setenv("LANGUAGE", "de", 1);
    platform::SetToolkitLanguage(L"FR");
    platform::ProcessOptions capture;
    capture.captureStdout = true;
    const platform::ProcessResult result = platform::RunProcess("printenv", {"LANGUAGE"}, capture);
    ASSERT_TRUE(result.Succeeded()) << result.message;
    EXPECT_EQ(result.output, "de\n");
    platform::SetToolkitLanguage(L"EN");
}

} // namespace
