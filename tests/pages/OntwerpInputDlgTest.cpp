/*
 * Checks the dialog that asks for the row count, the modules per row and the label height: its
 * limits, its texts in three languages, and the way an answer reaches the caller. No window is
 * involved: the edits go straight into OnOK as texts, and the scripted user interface records the
 * messages and dialogs. The dialog writes into the layout it was given, so the tests look there
 * for what was accepted. The language comes from the shared Config instance, which is released
 * before and after a test so that no setting carries over.
 */
#include "pages/OntwerpInputDlg.h"

#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The order of the members matters. The test home exists before the constructor body runs and
// still exists while the destructor body releases Config. The layout is declared before the dialog
// that refers to it, so it outlives the dialog.
class OntwerpInputDlgTest : public ::testing::Test {
protected:
    OntwerpInputDlgTest() {
        Config::ReleaseInstance();
        dialog.SetLayout(&layout);
    }
    ~OntwerpInputDlgTest() override { Config::ReleaseInstance(); }

    static void SetLanguage(const std::wstring& language) { Config::Instance()->SetLanguage(language); }

    // The text of the one message shown since the last call, or "" when none was.
    std::wstring TakeMessage() {
        // Exactly one new message counts. If two were shown, the text is empty as well, and a
        // search for the expected words fails.
        std::wstring text = ui.shown.size() == seen + 1 ? ui.shown.back().text : L"";
        seen = ui.shown.size();
        return text;
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    CabinetLayout layout;
    OntwerpInputDlg dialog;
    std::size_t seen = 0;
};

} // namespace

TEST_F(OntwerpInputDlgTest, TheChecksRunInOrderAndStopAtTheFirstFailure) {
    SetLanguage(L"NL");
    // The three edits as typed, and the words the single message must contain.
    struct Case {
        OntwerpInputDlg::Values edits;
        std::wstring message; // Dutch
    };
    const std::wstring empty = L"De waarde mag niet leeg zijn. Gelieve dit aan te passen.";
    const std::wstring rows = L"Het aantal rijen moet groter zijn dan 0 en kleiner dan of gelijk aan 12.";
    const std::wstring modules = L"De waarde moet groter zijn dan 0 en kleiner dan of gelijk aan 40.";
    const std::wstring label = L"De labelhoogte moet groter zijn dan 14 en kleiner dan 100.";
    // The edits are checked from top to bottom, and for one edit emptiness comes before range. So
    // "13", "0", "14" has three wrong values and reports the rows, and "4", "0", "14" gets past
    // the rows and reports the modules.
    const std::vector<Case> cases{
        {{L"", L"", L""}, empty},      // the other edits are not looked at
        {{L"  ", L"99", L"5"}, empty}, // trimmed first
        {{L"0", L"", L""}, rows},      // a count of 0 is out of range, not empty
        {{L"13", L"0", L"14"}, rows},    {{L"-1", L"4", L"20"}, rows},
        {{L"x", L"4", L"20"}, rows}, // no leading number: 0
        {{L"4", L"", L"20"}, empty},     {{L"4", L"0", L"14"}, modules},
        {{L"4", L"41", L"20"}, modules}, {{L"4", L"12", L""}, empty},
        {{L"4", L"12", L"14"}, label},   {{L"4", L"12", L"100"}, label},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            testing::PrintToString(c.edits.rowCount + L"|" + c.edits.modulesPerRow + L"|" + c.edits.labelHeight));
        EXPECT_FALSE(dialog.OnOK(c.edits));
        EXPECT_NE(TakeMessage().find(c.message), std::wstring::npos);
        // Nothing is stored until the three edits have passed. With "4", "41", "20" the good row
        // count of 4 must not reach the layout either.
        EXPECT_TRUE(layout.rowCount.empty() && layout.modulesPerRow.empty() && layout.labelHeight.empty());
    }

    // The limits pass, and the texts are stored as typed.
    ASSERT_TRUE(dialog.OnOK({L"12", L"40", L"15"}));
    EXPECT_EQ(layout.rowCount, L"12");
    EXPECT_EQ(layout.modulesPerRow, L"40");
    // The accepted counts are turned into pitches at once: 760 / (12 + 1) and 1360 / (40 + 1).
    EXPECT_DOUBLE_EQ(layout.rowPitch, 760.0 / 13);
    EXPECT_DOUBLE_EQ(layout.modulePitch, 1360.0 / 41);
    ASSERT_TRUE(dialog.OnOK({L"07 ", L" 1", L"99"}));
    EXPECT_EQ(layout.rowCount, L"07 ");
    EXPECT_EQ(layout.modulesPerRow, L" 1");
    EXPECT_EQ(layout.labelHeight, L"99");
    // The spaces and the leading zero stay in the texts but not in the numbers: "07 " is 7 rows,
    // 760 / 8 = 95, and " 1" is one module, 1360 / 2 = 680.
    EXPECT_DOUBLE_EQ(layout.rowPitch, 95.0);
    EXPECT_DOUBLE_EQ(layout.modulePitch, 680.0);
    EXPECT_EQ(TakeMessage(), L"");
}

TEST_F(OntwerpInputDlgTest, TextsAndMessagesFollowTheUserInterfaceLanguage) {
    struct Case {
        std::wstring language;
        std::wstring caption;
        std::wstring introduction;
        std::wstring rowLabel;
        std::wstring labelHeightLabel;
        std::wstring cancel;
        std::wstring emptyMessage;
        std::wstring modulesMessage;
    };
    const std::vector<Case> cases{
        {L"NL", L"Fysieke Kast Informatie", L"Gelieve onderstaande informatie over de fysieke kast in te vullen.",
         L"Aantal Rijen:", L"Labelhoogte:", L"Annuleren", L"De waarde mag niet leeg zijn. Gelieve dit aan te passen.",
         L"De waarde moet groter zijn dan 0 en kleiner dan of gelijk aan 40."},
        {L"FR", L"Données sur le Tableau Physique", L"Veuillez remplir les données ci-dessous sur le tableau physique.",
         L"Nombre de Lignes:", L"Hauteur de l’Étiquette:", L"Annuler",
         L"La valeur ne peut pas être vide. Veuillez ajuster cela.",
         L"La valeur doit être supérieur à 0 et inférieur ou égal à 40."},
        {L"EN", L"Physical Cabinet Information", L"Please fill in the information below about the physical cabinet.",
         L"Number Of Rows:", L"Label Height:", L"Cancel",
         L"The value can not be empty. Please adjust this. Please adjust this.",
         L"The value be greater than 0 and smaller than or equal to 40."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.language));
        SetLanguage(c.language);
        // The dialog was made before the language was set, so the texts have to be looked up at
        // this call and not kept from its construction.
        const OntwerpInputDlg::Texts texts = dialog.GetTexts();
        EXPECT_EQ(texts.caption, c.caption);
        EXPECT_EQ(texts.introduction, c.introduction);
        EXPECT_EQ(texts.rowCountLabel, c.rowLabel);
        EXPECT_EQ(texts.labelHeightLabel, c.labelHeightLabel);
        EXPECT_EQ(texts.cancel, c.cancel);
        EXPECT_EQ(texts.ok, L"OK");
        EXPECT_FALSE(dialog.OnOK({L"", L"", L""}));
        EXPECT_NE(TakeMessage().find(c.emptyMessage), std::wstring::npos);
        // 3 rows pass and 50 modules exceed 40, so the message is about the modules even though
        // the label height is empty.
        EXPECT_FALSE(dialog.OnOK({L"3", L"50", L""}));
        EXPECT_NE(TakeMessage().find(c.modulesMessage), std::wstring::npos);
    }
    SetLanguage(L"EN");
    EXPECT_EQ(dialog.GetTexts().modulesPerRowLabel, L"Number Of Modules Per Row:");
}

TEST_F(OntwerpInputDlgTest, OnlyAnOkRunFillsTheCallersRecord) {
    layout.rowCount = L"3";
    // The edits open with what the layout already holds, and a value not yet given shows as an
    // empty edit.
    const OntwerpInputDlg::Values shown = dialog.OnInitDialog();
    EXPECT_EQ(shown.rowCount, L"3");
    EXPECT_TRUE(shown.labelHeight.empty());
    for (wchar_t c : {L'0', L'9'}) {
        EXPECT_TRUE(OntwerpInputDlg::IsAllowed(c));
    }
    // The filter lets digits through and stops a sign or a space. OnOK has its own checks for such
    // texts, because it does not rely on this filter.
    for (wchar_t c : {L'-', L' ', L'a', L'+'}) {
        EXPECT_FALSE(OntwerpInputDlg::IsAllowed(c));
    }

    // A dialog that is cancelled, or that no skin could show, creates nothing.
    CabinetLayout asked;
    // No script is set for the dialog yet, so it ends without an OK and the call returns false.
    EXPECT_FALSE(OntwerpInputDlg::AskLayout(asked));
    // Plays the user. The key is the dialog's name, and the cast is not checked at run time, so
    // the name and the type must belong together. OnOK decides the result: a refused answer would
    // end as a cancel.
    ui.dialogs["OntwerpInputDlg"] = [](platform::DialogForm& form) {
        auto& dlg = static_cast<OntwerpInputDlg&>(form);
        return dlg.OnOK({L"4", L"12", L"20"}) ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    EXPECT_TRUE(OntwerpInputDlg::AskLayout(asked));
    EXPECT_EQ(asked.modulesPerRow, L"12");
    // The caller's record comes back with its pitches worked out, 760 / 5 = 152, so it can be used
    // without another step.
    EXPECT_DOUBLE_EQ(asked.rowPitch, 152.0);
    // Both runs are listed, the first one without a script as well.
    EXPECT_EQ(ui.dialogsShown, (std::vector<std::string>{"OntwerpInputDlg", "OntwerpInputDlg"}));
}
