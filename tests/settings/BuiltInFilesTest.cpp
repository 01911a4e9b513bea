/*
 * Checks that installing the missing config files puts three licence texts in the config folder,
 * that a second install leaves an existing text alone, and that the terms dialog shows what was
 * installed. Both tests create their TestHome before the install, since that is where the files
 * are looked for afterwards.
 */
#include "settings/BuiltInFiles.h"

#include "common/UseConditionsDlg.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

TEST(BuiltInFiles, TheTermsOfUseArePutInPlaceOnceInTheirStoredForm) {
    testing_support::TestHome home;
    ASSERT_TRUE(InstallMissingConfigFiles());
    for (const char* name : {"LicenseNL.txt", "LicenseFR.txt", "LicenseEN.txt"}) {
        std::string bytes = testing_support::ReadBytes(home.ConfigDir() / name);
        ASSERT_FALSE(bytes.empty()) << name;
        // Looks at the first line end: a bare LF there gives a smaller position than the first
        // CRLF. Without any LF the left side is npos and the right side wraps to 0, so that fails
        // too.
        EXPECT_EQ(bytes.find('\n'), bytes.find("\r\n") + 1) << "CRLF line ends";
        EXPECT_NE(bytes.find("\r\n\r\n"), std::string::npos) << "agreement and disclaimer apart";
    }
    // Windows-1252, not UTF-8: "générales" holds é as one byte.
    EXPECT_NE(testing_support::ReadBytes(home.ConfigDir() / "LicenseFR.txt").find("g\xE9n\xE9rales"),
              std::string::npos);

    // The second install must not overwrite a text the user has changed.
    testing_support::WriteBytes(home.ConfigDir() / "LicenseEN.txt", "Own terms\r\n\r\nOwn disclaimer\r\n");
    ASSERT_TRUE(InstallMissingConfigFiles());
    EXPECT_EQ(testing_support::ReadBytes(home.ConfigDir() / "LicenseEN.txt"), "Own terms\r\n\r\nOwn disclaimer\r\n");
}

TEST(BuiltInFiles, TheTermsDialogReadsTheInstalledTexts) {
    testing_support::TestHome home;
    ASSERT_TRUE(InstallMissingConfigFiles());
    testing_support::ScriptedUi ui;
    UseConditionsDlg dialog;
    dialog.OnInitDialog();
    EXPECT_FALSE(dialog.Ended());
    EXPECT_NE(dialog.Agreement().find(L"Algemene gebruiksvoorwaarden"), std::wstring::npos);
    EXPECT_NE(dialog.Disclaimer().find(L"zonder enige waarborg"), std::wstring::npos);
    dialog.OnLanguageRadio(UseConditionsDlg::Language::French);
    EXPECT_EQ(dialog.ChosenLanguage(), L"FR");
    EXPECT_NE(dialog.Agreement().find(L"Conditions générales"), std::wstring::npos);
    EXPECT_TRUE(ui.Messages().empty());
}
