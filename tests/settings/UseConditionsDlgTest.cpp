/*
 * Drives the conditions dialog through its handlers, without a real window, against terms files
 * written into a test home folder. The files must be there before OnInitDialog, which loads the
 * Dutch one; choosing another language loads that language's file and swaps the window texts. The
 * tests then read the state back from the form and the messages from the scripted UI. A terms file
 * that cannot be found ends the dialog with Cancel, and once ended the result stays as it is.
 */
#include "common/UseConditionsDlg.h"

#include "platform/AppFolders.h"
#include "platform/Cp1252.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

using Language = UseConditionsDlg::Language;

namespace {

// One message holds all three languages, whichever one was chosen, so the same text is expected
// for missing French and missing Dutch terms.
const std::wstring kNotInstalled =
    L"Quorvantelix is niet correct geïnstalleerd. Gelieve Quorvantelix Technical Services te contacteren voor "
    L"hulp: support@quorvantelix.be\r\n\r\n"
    L"Quorvantelix n'est pas installé correctement. Veuillez contacter les services techniques de Quorvantelix "
    L"pour obtenir de l'aide: support@quorvantelix.be\r\n\r\n"
    L"Quorvantelix is not installed correctly. Please contact Quorvantelix Technical Services for assistance: "
    L"support@quorvantelix.be";

// The form is declared after the home folder and the UI, so it is built when both are in place and
// destroyed before them.
class UseConditionsDlgTest : public ::testing::Test {
protected:
    // The code becomes part of the file name, so NL gives LicenseNL.txt. The text is stored as
    // Windows-1252 bytes with its line ends as given, and a second call for the same code replaces
    // the file.
    void WriteTerms(const std::string& code, const std::wstring& text) {
        std::filesystem::create_directories(home.ConfigDir());
        testing_support::WriteBytes(home.ConfigDir() / ("License" + code + ".txt"), platform::EncodeCp1252(text));
    }
    // The texts differ per language, so loading the wrong file shows up in the comparison.
    void WriteAllTerms() {
        WriteTerms("NL", L"Artikel 1\r\nArtikel 2\r\n\r\nGeen garantie.\r\n");
        WriteTerms("FR", L"Article 1\r\n\r\nAucune garantie.\r\n");
        WriteTerms("EN", L"Clause 1\r\n\r\nNo warranty.\r\n");
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    UseConditionsDlg form;
};

} // namespace

TEST_F(UseConditionsDlgTest, OpensInDutchWithOkDisabledUntilTheBoxIsTicked) {
    WriteAllTerms();
    form.OnInitDialog();
    EXPECT_EQ(form.SelectedRadio(), Language::Dutch);
    EXPECT_EQ(form.ChosenLanguage(), L"NL");
    // The agreement keeps a line end after each line, while the disclaimer comes without one.
    EXPECT_EQ(form.Agreement(), L"Artikel 1\r\nArtikel 2\r\n");
    EXPECT_EQ(form.Disclaimer(), L"Geen garantie.");
    EXPECT_EQ(form.Texts().caption, L"Algemene Gebruiksvoorwaarden");
    EXPECT_FALSE(form.OkEnabled());
    EXPECT_FALSE(form.Ended());

    form.OnAcceptCheck(true);
    EXPECT_TRUE(form.OkEnabled());
    form.OnAcceptCheck(false);
    EXPECT_FALSE(form.OkEnabled()) << "clearing the box disables OK again";
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(UseConditionsDlgTest, EachLanguageLoadsItsFileAndWindowTexts) {
    WriteAllTerms();
    struct Case {
        Language language;
        std::wstring code;
        std::wstring agreement;
        UseConditionsDlg::WindowTexts texts;
    };
    // Dutch comes last because the dialog already opens in it; this way the row tests switching
    // back.
    const Case cases[] = {
        {Language::French,
         L"FR",
         L"Article 1\r\n",
         {L"Conditions Générales d’Utilisation", L"Langue", L"Contrat", L"Avis de Non-Responsabilité",
          L"Accepter Contrat et Avis de Non-Responsabilité", L"Annuler"}},
        {Language::English,
         L"EN",
         L"Clause 1\r\n",
         {L"General Terms of Use", L"Language", L"Agreement", L"Disclaimer", L"Accept Agreement and Disclaimer",
          L"Cancel"}},
        {Language::Dutch,
         L"NL",
         L"Artikel 1\r\nArtikel 2\r\n",
         {L"Algemene Gebruiksvoorwaarden", L"Taal", L"Overeenkomst", L"Disclaimer",
          L"Overeenkomst en Disclaimer Accepteren", L"Annuleer"}},
    };
    form.OnInitDialog();
    // Ticked once before the loop, so each switch of language has to leave the box and the OK
    // button alone.
    form.OnAcceptCheck(true);
    for (const auto& c : cases) {
        form.OnLanguageRadio(c.language);
        EXPECT_EQ(form.ChosenLanguage(), c.code);
        EXPECT_EQ(form.Agreement(), c.agreement);
        const auto& t = form.Texts();
        EXPECT_EQ(t.caption, c.texts.caption);
        EXPECT_EQ(t.languageGroup, c.texts.languageGroup);
        EXPECT_EQ(t.agreementLabel, c.texts.agreementLabel);
        EXPECT_EQ(t.disclaimerLabel, c.texts.disclaimerLabel);
        EXPECT_EQ(t.acceptBox, c.texts.acceptBox);
        EXPECT_EQ(t.cancelButton, c.texts.cancelButton);
        EXPECT_TRUE(form.AcceptTicked()) << "the box keeps its state";
        EXPECT_TRUE(form.OkEnabled());
    }
    form.OnOk();
    EXPECT_EQ(form.Result(), platform::DialogResult::Ok);
}

TEST_F(UseConditionsDlgTest, TheFileIsSplitAtItsFirstEmptyLine) {
    struct Case {
        const char* name;
        std::wstring file;
        std::wstring agreement;
        std::wstring disclaimer;
    };
    // Lines up to the first empty one form the agreement, each ending in a line break even if the
    // file's last line has none: A, B without an end gives A and B both with one. Only the single
    // line after the empty one is the disclaimer, so with D1, D2 and more following, D1 alone is
    // kept. In the last row the euro sign, U+20AC, is the single byte 0x80 in the file.
    const Case cases[] = {
        {"agreement and disclaimer", L"A\r\nB\r\n\r\nD\r\n", L"A\r\nB\r\n", L"D"},
        {"starts with an empty line", L"\r\nSecond\r\nThird\r\n", L"", L"Second"},
        {"no empty line", L"A\r\nB", L"A\r\nB\r\n", L""},
        {"only the line after the empty line", L"A\r\n\r\nD1\r\nD2\r\n\r\nmore\r\n", L"A\r\n", L"D1"},
        {"empty file", L"", L"", L""},
        {"Windows-1252 text", L"Garantie \x20AC 5 \xE9\r\n\r\n\xB5\r\n", L"Garantie \x20AC 5 \xE9\r\n", L"\xB5"},
    };
    for (const auto& c : cases) {
        WriteTerms("NL", c.file);
        // A new dialog for each case, so no text of the previous file can remain and pass for this
        // one's.
        UseConditionsDlg fresh;
        fresh.OnInitDialog();
        EXPECT_EQ(fresh.Agreement(), c.agreement) << c.name;
        EXPECT_EQ(fresh.Disclaimer(), c.disclaimer) << c.name;
        EXPECT_FALSE(fresh.Ended()) << c.name;
    }
}

TEST_F(UseConditionsDlgTest, AMissingTermsFileEndsTheDialogWithCancelAfterTheMessage) {
    // Only the Dutch file exists, so the dialog opens normally and fails at the switch to French.
    WriteTerms("NL", L"Artikel\r\n\r\nGeen garantie.\r\n");
    form.OnInitDialog();
    ASSERT_FALSE(form.Ended());

    form.OnLanguageRadio(Language::French);
    EXPECT_TRUE(form.Ended());
    EXPECT_EQ(form.Result(), platform::DialogResult::Cancel);
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{kNotInstalled});
    // The failed switch must not leave a mix, such as French captions above the Dutch agreement.
    EXPECT_EQ(form.Agreement(), L"Artikel\r\n") << "the texts on screen stay as they were";
    EXPECT_EQ(form.Texts().caption, L"Algemene Gebruiksvoorwaarden");
}

TEST_F(UseConditionsDlgTest, NoDutchTermsEndsTheDialogAtOnce) {
    // No terms were written at all, so the first load already fails and the dialog ends before the
    // user can do anything.
    form.OnInitDialog();
    EXPECT_TRUE(form.Ended());
    EXPECT_EQ(form.Result(), platform::DialogResult::Cancel);
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{kNotInstalled});
}

TEST_F(UseConditionsDlgTest, CancelEndsWithCancelWhateverTheBoxShows) {
    WriteAllTerms();
    form.OnInitDialog();
    // With the box ticked OK is enabled, so the later OnOk is turned down because the dialog has
    // ended and not because of the box.
    form.OnAcceptCheck(true);
    form.OnCancel();
    EXPECT_TRUE(form.Ended());
    EXPECT_EQ(form.Result(), platform::DialogResult::Cancel);
    form.OnOk();
    EXPECT_EQ(form.Result(), platform::DialogResult::Cancel) << "the first way out counts";
}
