/*
 * Drives QuestionDlg without a real window: SetQuestion gives it the prompt, mode and proposed
 * answer, OnInitDialog filters that proposal, OnAnswerChange judges typed text, and OnOK makes the
 * final checks and stores the trimmed answer. A ScriptedUi records the messages on the way, and
 * most expectations take their text from the catalogue through CatalogueTexts. The last test runs
 * the same calls from inside DoModal, with a script playing the user.
 */
#include "common/QuestionDlg.h"

#include "common/MessageCatalogue.h"
#include "platform/Text.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScriptedUi;

// What the catalogue shows for a row, so a test compares with it rather than
// with a copy of its text.
std::vector<std::wstring> CatalogueTexts(const std::wstring& context, std::int32_t number,
                                         const std::wstring& extra = L"") {
    // This recorder lives only for the call. The tests fetch their expected texts before they
    // create their own ScriptedUi, so the lookup does not end up among the messages they check.
    ScriptedUi ui;
    ShowMessage(context, number, false, extra);
    return ui.Messages();
}

// The dialog takes two flags instead of a mode: Digits sets the first, Letters the second, and
// General leaves both false.
enum class Mode { Digits, Letters, General };

QuestionDlg Make(Mode mode, const std::wstring& prompt = L"Naam:", const std::wstring& initial = L"") {
    QuestionDlg dlg;
    dlg.SetQuestion(prompt, mode == Mode::Digits, mode == Mode::Letters, initial);
    // Opening is part of the set-up because it runs the proposed answer through the filter. A
    // refused proposal would already show a message here, before the test makes its own call.
    dlg.OnInitDialog();
    return dlg;
}

// The prompt matters as well as the mode. A prompt containing "email:" also admits '_', even in
// Digits mode, where "1_2" passes. It does not widen Letters mode to '@' or '.', and ';' stays
// refused in General mode.
TEST(QuestionDlgTest, TypedCharactersByMode) {
    struct Case {
        Mode mode;
        const wchar_t* prompt;
        const wchar_t* text;
        bool accepted;
    };
    const Case cases[] = {
        {Mode::Letters, L"Naam:", L"Keuken é 2", true},
        {Mode::Letters, L"Naam:", L"çâûîêôÂÊÛÎÔäëöïüÿÄËÜÏÖàèùìòÀÈÙÌÒáéúíóýÁÉÝÚÍÓãÃõÕ", true},
        {Mode::Letters, L"Naam:", L"a:b", false},
        {Mode::Letters, L"Naam:", L"a-b", false},
        {Mode::Letters, L"Naam:", L"a_b", false},
        {Mode::Letters, L"Naam:", L"ñ", false},
        {Mode::Letters, L"Uw email:", L"a_b", true},
        {Mode::Letters, L"Uw email:", L"a@b", false}, // '@' and '.' are not letters
        {Mode::Letters, L"Uw email:", L"a.b", false},
        {Mode::General, L"Naam:", L"&'(§!)-@€#+*/^$£µ[]%,=?.<>{}~|\"\\", true},
        {Mode::General, L"Naam:", L"a:b", false},
        {Mode::General, L"Naam:", L"a;b", false},
        {Mode::General, L"Naam:", L"a_b", false},
        {Mode::General, L"Naam:", L"a\tb", false},
        {Mode::General, L"Uw email:", L"jan_peeters@voorbeeld.be", true},
        {Mode::General, L"Uw email:", L"a;b", false},
        {Mode::Digits, L"Aantal:", L"0123456789", true},
        {Mode::Digits, L"Aantal:", L"1a", false},
        {Mode::Digits, L"Aantal:", L"1 2", false},
        {Mode::Digits, L"Aantal:", L"-1", false},
        {Mode::Digits, L"Aantal:", L"1.5", false},
        {Mode::Digits, L"email:", L"1_2", true},
    };
    const auto refusedMessage = CatalogueTexts(L"", 1);
    for (const auto& c : cases) {
        ScriptedUi ui;
        // The proposal is empty, so the last accepted text starts as "". That is the value a
        // refused change must leave behind, and the single message then comes from the change
        // itself.
        QuestionDlg dlg = Make(c.mode, c.prompt, L"");
        EXPECT_EQ(dlg.OnAnswerChange(c.text), c.accepted) << c.prompt << " " << c.text;
        EXPECT_EQ(dlg.GetLastAccepted(), c.accepted ? c.text : L"") << c.text;
        EXPECT_EQ(ui.Messages(), c.accepted ? std::vector<std::wstring>{} : refusedMessage) << c.text;
    }
}

// The filter judges the whole new text, not the added characters. After "Berging 1" is accepted,
// the ':' in the pasted text rejects all of it, and the text to go back to is "Berging 1", not the
// opening "Berging".
TEST(QuestionDlgTest, ARefusedChangeRestoresTheWholePreviousText) {
    ScriptedUi ui;
    QuestionDlg dlg = Make(Mode::Letters, L"Naam:", L"Berging");
    EXPECT_TRUE(dlg.OnAnswerChange(L"Berging 1"));
    // A paste with one refused character undoes the whole paste.
    EXPECT_FALSE(dlg.OnAnswerChange(L"Berging 1 en: keuken"));
    EXPECT_EQ(dlg.GetLastAccepted(), L"Berging 1");
}

// A proposal that fails the filter opens as an empty field with one message. In Digits mode the
// proposal carries the line length, so "95.00" is neither shown nor refused, although '.' is not a
// digit.
TEST(QuestionDlgTest, OpeningShowsTheProposedAnswerOnlyWhenItPassesTheFilter) {
    struct Case {
        const char* what;
        Mode mode;
        const wchar_t* prompt;
        const wchar_t* initial;
        const wchar_t* shown;
        bool refused;
    };
    const Case cases[] = {
        {"letters, clean proposal", Mode::Letters, L"Naam:", L"Project 2", L"Project 2", false},
        {"letters, ';' in proposal", Mode::Letters, L"Naam:", L"a;b", L"", true},
        {"general, ':' in proposal", Mode::General, L"Naam:", L"C:proj", L"", true},
        {"general, '_' in proposal", Mode::General, L"Naam:", L"Mijn_project", L"", true},
        {"e-mail prompt allows '_'", Mode::General, L"email:", L"a_b@c.be", L"a_b@c.be", false},
        {"digits: the line length is not shown", Mode::Digits, L"Aantal:", L"95.00", L"", false},
    };
    const auto refusedMessage = CatalogueTexts(L"", 1);
    for (const auto& c : cases) {
        ScriptedUi ui;
        QuestionDlg dlg;
        // Make is not used here because it discards the text that OnInitDialog returns, which is
        // what this test checks.
        dlg.SetQuestion(c.prompt, c.mode == Mode::Digits, c.mode == Mode::Letters, c.initial);
        EXPECT_EQ(dlg.OnInitDialog(), c.shown) << c.what;
        EXPECT_EQ(dlg.GetLastAccepted(), c.shown) << c.what;
        EXPECT_EQ(ui.Messages(), c.refused ? refusedMessage : std::vector<std::wstring>{}) << c.what;
        EXPECT_EQ(dlg.GetPrompt(), c.prompt) << c.what;
    }
}

// In Digits mode the length divided by the count must be at least 10. 95 / 9 is about 10.6 and
// closes, 95 / 10 = 9.5 does not, and 100 / 10 = 10 is just enough. A count of zero gets the
// message for an empty answer, so it is caught before the division matters.
TEST(QuestionDlgTest, OkChecksInOrderAndKeepsTheDialogOpenOnTheFirstFailure) {
    struct Case {
        const char* what;
        Mode mode;
        const wchar_t* prompt;
        const wchar_t* initial;
        const wchar_t* edit;
        bool closes;
        std::wstring context;
        std::int32_t number;
        const wchar_t* extra;
    };
    const Case cases[] = {
        {"trimmed answer", Mode::Letters, L"Naam:", L"", L"  Keuken \t", true, L"", 0, L""},
        {"empty", Mode::Letters, L"Naam:", L"", L"", false, L"", 10, L""},
        {"only spaces count as empty", Mode::General, L"Naam:", L"", L"   ", false, L"", 10, L""},
        {"refused character reaching OK", Mode::General, L"Naam:", L"", L"a;b", false, L"", 1, L""},
        {"e-mail with '_', '@' and '.'", Mode::General, L"Uw email:", L"", L"jan_p@x.be", true, L"", 0, L""},
        {"e-mail without '@'", Mode::General, L"Uw email:", L"", L"jan.x.be", false, L"", 9, L""},
        {"e-mail without '.'", Mode::General, L"Uw email:", L"", L"jan@xbe", false, L"", 9, L""},
        {"'@' and '.' anywhere", Mode::General, L"Uw email:", L"", L".@", true, L"", 0, L""},
        {"9 panels on 95: 10.6 each", Mode::Digits, L"Aantal:", L"95.00", L"9", true, L"", 0, L""},
        {"10 panels on 95: 9.5 each", Mode::Digits, L"Aantal:", L"95.00", L"10", false, L"QuestionDlg", 1, L"10"},
        {"10 panels on 100: exactly 10", Mode::Digits, L"Aantal:", L"100.00", L"10", true, L"", 0, L""},
        {"no panel", Mode::Digits, L"Aantal:", L"95.00", L"0", false, L"", 10, L""},
        {"no panel, leading zeros", Mode::Digits, L"Aantal:", L"95.00", L"000", false, L"", 10, L""},
        {"leading zeros are a number", Mode::Digits, L"Aantal:", L"95.00", L"007", true, L"", 0, L""},
        {"a huge count", Mode::Digits, L"Aantal:", L"95.00", L"99999999999", false, L"QuestionDlg", 1, L"99999999999"},
    };
    for (const auto& c : cases) {
        // The extra text is the count as typed. 99999999999 does not fit in 32 bits, yet it must
        // be reported as too many with its digits unchanged.
        const auto expected = c.closes ? std::vector<std::wstring>{} : CatalogueTexts(c.context, c.number, c.extra);
        ScriptedUi ui;
        QuestionDlg dlg = Make(c.mode, c.prompt, c.initial);
        EXPECT_EQ(dlg.OnOK(c.edit), c.closes) << c.what;
        // A refused OK leaves the answer empty, while an accepted one is stored trimmed: "  Keuken
        // \t" becomes "Keuken".
        EXPECT_EQ(dlg.GetAnswer(), c.closes ? platform::Trim(c.edit) : L"") << c.what;
        EXPECT_EQ(ui.Messages(), expected) << c.what;
    }
}

// Unlike the tests above, this one spells the messages out, so it also notices a changed catalogue
// text or a wrong row. The expected texts are Dutch, hence the language set below.
TEST(QuestionDlgTest, MessagesReadAsTheDialogStatesThem) {
    struct Case {
        const char* what;
        Mode mode;
        const wchar_t* prompt;
        const wchar_t* edit;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"refused character", Mode::General, L"Naam:", L"a;b", L"Dit symbool is niet toegelaten."},
        {"empty", Mode::General, L"Naam:", L" ", L"De waarde mag niet leeg zijn. Gelieve dit aan te passen."},
        {"e-mail", Mode::General, L"Uw email:", L"jan",
         L"Een e-mail adres moet zeker een @ en een . bevatten. Gelieve een correcte e-mail adres in te vullen."},
        {"too many panels", Mode::Digits, L"Aantal:", L"10",
         L"Er kunnen geen 10 zonnepanelen op deze lijn getekend worden. Gelieve een kleiner nummer in te geven."},
    };
    Config::Instance()->SetLanguage(L"NL");
    for (const auto& c : cases) {
        ScriptedUi ui;
        // "95" passes the filter in General mode and serves as the length in Digits mode, so
        // opening adds no message in any of these cases. For 10 panels it gives 9.5 each, which is
        // too little.
        QuestionDlg dlg = Make(c.mode, c.prompt, L"95");
        EXPECT_FALSE(dlg.OnOK(c.edit)) << c.what;
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{c.message}) << c.what;
    }
    // The configuration is shared through Instance(), so it is released to keep the language
    // chosen here out of later tests.
    Config::ReleaseInstance();
}

// An unknown code such as "" or "fr" gives the Dutch caption here, whereas the question catalogue
// falls back to English for the same codes.
TEST(QuestionDlgTest, CancelCaptionFollowsTheLanguage) {
    struct Case {
        const wchar_t* language;
        const wchar_t* caption;
    };
    const Case cases[] = {
        {L"NL", L"Annuleren"}, {L"FR", L"Annuler"}, {L"EN", L"Cancel"}, {L"", L"Annuleren"}, {L"fr", L"Annuleren"}};
    for (const auto& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        EXPECT_EQ(QuestionDlg().GetCancelCaption(), c.caption) << c.language;
    }
    Config::ReleaseInstance();
}

TEST(QuestionDlgTest, ModalRunThroughTheUiServices) {
    ScriptedUi ui;
    // The script is looked up by the dialog's name and runs inside DoModal. It makes the calls a
    // user would cause, and its return value becomes the result of DoModal.
    ui.dialogs["QuestionDlg"] = [](platform::DialogForm& form) {
        // A cast to a reference throws std::bad_cast if another dialog arrives, so a wrong form
        // cannot pass unnoticed.
        auto& dlg = dynamic_cast<QuestionDlg&>(form);
        dlg.OnInitDialog();
        // The refused OK comes first to show that the dialog remains usable afterwards and can
        // still be completed.
        EXPECT_FALSE(dlg.OnOK(L""));
        EXPECT_TRUE(dlg.OnAnswerChange(L"Zolder"));
        EXPECT_TRUE(dlg.OnOK(L"Zolder "));
        return platform::DialogResult::Ok;
    };
    QuestionDlg dlg;
    dlg.SetQuestion(L"Naam van de pagina:", false, true, L"");
    EXPECT_EQ(dlg.DoModal(), platform::DialogResult::Ok);
    EXPECT_EQ(dlg.GetAnswer(), L"Zolder");
    // Checked before the second run, while the list holds just this one dialog.
    EXPECT_EQ(ui.dialogsShown, std::vector<std::string>{"QuestionDlg"});

    // Cancel leaves the answer as it was.
    ui.dialogs["QuestionDlg"] = [](platform::DialogForm&) { return platform::DialogResult::Cancel; };
    EXPECT_EQ(dlg.DoModal(), platform::DialogResult::Cancel);
    EXPECT_EQ(dlg.GetAnswer(), L"Zolder");
}

} // namespace
