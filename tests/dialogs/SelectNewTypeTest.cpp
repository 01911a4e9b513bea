/*
 * Checks a dialog with two choices in two ways: its texts for several modes and languages, read
 * from a dialog initialised by hand, and the number ChooseNewType returns when a script plays the
 * user. Config is shared state, so each test creates a TestHome first and releases Config at its
 * end, while that home still exists.
 */
#include "dialogs/SelectNewType.h"

#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

namespace {

TEST(SelectNewTypeTest, TheTextsFollowTheModeAndTheLanguage) {
    testing_support::TestHome home;
    // The mode doubles as the message: "Vraag?" is shown as given, while print1 and print2 select
    // built-in texts and differ from each other in the message alone. In those two modes the Dutch
    // cancel text is "Cancel", not "Annuleren".
    struct Case {
        const wchar_t* language;
        const wchar_t* mode;
        const wchar_t* caption;
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* cancel;
        const wchar_t* message;
    };
    const Case cases[] = {
        {L"NL", L"Vraag?", L"Nieuw of Kopie", L"Nieuw", L"Kopie", L"Annuleren", L"Vraag?"},
        {L"FR", L"Vraag?", L"Nouveau ou Copie", L"Nouveau", L"Copie", L"Annuler", L"Vraag?"},
        {L"EN", L"Vraag?", L"New or Copy", L"New", L"Copy", L"Cancel", L"Vraag?"},
        {L"NL", L"print2", L"Printer of Excel(.csv)", L"Printer", L"Excel(.csv)", L"Cancel",
         L"Sturen naar printer of exporteren naar Excel (.csv)."},
        {L"NL", L"print1", L"Printer of Excel(.csv)", L"Printer", L"Excel(.csv)", L"Cancel",
         L"Sturen naar printer of exporteren naar Excel (.csv) voor labelprinter."},
        {L"FR", L"print1", L"Imprimante ou Excel(.csv)", L"Imprimante", L"Excel(.csv)", L"Annuler",
         L"Envoyer \u00e0 l\u2019imprimante ou exporter vers Excel (.csv) pour l\u2019imprimante "
         L"d\u2019\u00e9tiquettes."},
        {L"EN", L"print2", L"Printer or Excel(.csv)", L"Printer", L"Excel(.csv)", L"Cancel",
         L"Send to printer or export to Excel (.csv)."},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        SelectNewType dialog;
        dialog.SetMode(c.mode);
        dialog.OnInitDialog();
        EXPECT_EQ(dialog.Caption(), c.caption) << c.mode;
        EXPECT_EQ(dialog.FirstText(), c.first) << c.mode;
        EXPECT_EQ(dialog.SecondText(), c.second) << c.mode;
        EXPECT_EQ(dialog.CancelText(), c.cancel) << c.mode;
        EXPECT_EQ(dialog.Message(), c.message) << c.mode;
        EXPECT_EQ(dialog.OnOk(), 1) << "the first choice is checked when the dialog opens";
    }
    Config::ReleaseInstance();
}

TEST(SelectNewTypeTest, TheChooserAnswersOneZeroOrTwo) {
    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    bool second = false;
    bool cancel = false;
    ui.dialogs["SelectNewType"] = [&](platform::DialogForm& form) {
        // OnInitDialog checks the first choice, so SetFirstChecked has to come after it or the
        // second choice would be lost. The flags are captured by reference, so one script serves
        // all three calls.
        auto& dialog = static_cast<SelectNewType&>(form);
        dialog.OnInitDialog();
        dialog.SetFirstChecked(!second);
        dialog.Result = dialog.OnOk();
        return cancel ? platform::DialogResult::Cancel : platform::DialogResult::Ok;
    };
    EXPECT_EQ(ChooseNewType(L"Vraag?"), 1);
    second = true;
    EXPECT_EQ(ChooseNewType(L"Vraag?"), 0);
    // second is still true, so the script stores 0 in Result; the answer 2 shows that cancelling
    // overrides the stored choice.
    cancel = true;
    EXPECT_EQ(ChooseNewType(L"Vraag?"), 2);
    Config::ReleaseInstance();
}

} // namespace
