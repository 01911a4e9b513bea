/*
 * Checks that AskQuestion finds a question by its context and number, shows it in the language
 * that was set and hands back the user's click. The tests set the language first and then mostly
 * go through Asked, which empties the scripted ui's record, asks, checks the box and returns its
 * text. AllRows lists the rows for the sweep over the three languages. The other tests pin exact
 * texts, button labels, the inserted extra text and the outcome for a key that has no row.
 */
#include "common/QuestionCatalogue.h"

#include "CommonFixture.h"

#include <vector>

namespace {

using common_tests::CommonTest;
using platform::Answer;

// Both parts are needed to name a row, because numbers repeat between contexts: number 1 occurs in
// all five.
struct Key {
    const wchar_t* context;
    std::int32_t number;
};

// Every row of the catalogue: 31 rows in 5 contexts.
std::vector<Key> AllRows() {
    // The groups below hold 2 + 9 + 17 + 2 + 1 = 31 keys, the total that the language sweep
    // asserts. A new catalogue row is not picked up by itself: add its number here and raise that
    // total.
    std::vector<Key> keys;
    auto add = [&keys](const wchar_t* context, std::initializer_list<std::int32_t> numbers) {
        for (std::int32_t n : numbers) {
            keys.push_back({context, n});
        }
    };
    add(L"CConfigInputDlg", {1, 2});
    // The numbering has gaps. 8 and 9 are absent here, and the test for keys without a row relies
    // on 9 staying unused.
    add(L"CMainFrame", {1, 2, 3, 4, 5, 6, 7, 10, 11});
    // 12 and 13 are absent; 12 is also used below as a key that must have no row.
    add(L"CQuorvantelixView", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 19});
    add(L"InstallationData", {1, 2});
    add(L"InstallationDataDlg", {1});
    return keys;
}

class QuestionCatalogue : public CommonTest {
protected:
    // The text of the one question a call asked, or "" when none was asked.
    std::wstring Asked(const Key& key, const std::wstring& extra = L"X") {
        // Without this, shown[0] could still be the box of an earlier call in the same test.
        ui.shown.clear();
        AskQuestion(key.context, key.number, extra);
        EXPECT_LE(ui.shown.size(), 1u);
        // The check above does not stop the test, so this return is what keeps shown[0] from being
        // read on an empty list.
        if (ui.shown.empty()) {
            return L"";
        }
        EXPECT_EQ(ui.shown[0].caption, L"Quorvantelix");
        EXPECT_EQ(ui.shown[0].icon, platform::MessageIcon::Question);
        EXPECT_TRUE(ui.shown[0].question);
        return ui.shown[0].text;
    }
};

// Dutch and French are each compared with English, so a column that merely repeats the English
// text is caught. Dutch and French are not compared with each other.
TEST_F(QuestionCatalogue, EveryRowHasItsOwnTextInEachOfTheThreeLanguages) {
    auto keys = AllRows();
    ASSERT_EQ(keys.size(), 31u);
    for (const Key& key : keys) {
        std::wstring texts[3];
        const wchar_t* languages[] = {L"NL", L"FR", L"EN"};
        for (int column = 0; column < 3; ++column) {
            SetLanguage(languages[column]);
            texts[column] = Asked(key);
            EXPECT_FALSE(texts[column].empty()) << testing::PrintToString(key.context) << " " << key.number;
        }
        EXPECT_NE(texts[0], texts[2]) << testing::PrintToString(key.context) << " " << key.number;
        EXPECT_NE(texts[1], texts[2]) << testing::PrintToString(key.context) << " " << key.number;
    }
}

TEST_F(QuestionCatalogue, AQuestionWithoutARowIsAnsweredNoWithoutABox) {
    SetLanguage(L"EN");
    // One Yes is queued for each of the six keys. If a key wrongly opened a box, the call would
    // take a Yes from the queue, and both the result and the remaining count would show it.
    ui.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes};
    // The keys cover a gap in a known context, an empty context, a context that differs only in
    // case, and a number past the end of a context.
    Key keys[] = {{L"CMainFrame", 9},         {L"", 1}, {L"", 5}, {L"cmainframe", 1}, {L"CQuorvantelixView", 12},
                  {L"InstallationDataDlg", 2}};
    for (const Key& key : keys) {
        ui.shown.clear();
        EXPECT_EQ(AskQuestion(key.context, key.number, L""), Answer::No) << testing::PrintToString(key.context);
        EXPECT_TRUE(ui.shown.empty());
    }
    EXPECT_EQ(ui.answers.size(), 6u) << "no answer was consumed";
}

TEST_F(QuestionCatalogue, TheAnswerIsWhatTheUserClicked) {
    SetLanguage(L"EN");
    // The third answer is one the box does not offer. It must come back as No, so callers have
    // just two outcomes to handle.
    ui.answers = {Answer::Yes, Answer::No, Answer::Cancel};
    EXPECT_EQ(AskQuestion(L"CQuorvantelixView", 7, L"B"), Answer::Yes);
    EXPECT_EQ(AskQuestion(L"CQuorvantelixView", 7, L"B"), Answer::No);
    EXPECT_EQ(AskQuestion(L"CQuorvantelixView", 7, L"B"), Answer::No) << "only Yes and No exist";
    // 6 and 7 equal the Windows values IDYES and IDNO, so renumbering the enum would break code
    // that relies on those numbers.
    EXPECT_EQ(static_cast<int>(Answer::Yes), 6);
    EXPECT_EQ(static_cast<int>(Answer::No), 7);
}

// The extra text goes in as plain text: a French extra of "%s" must appear literally and not be
// read as a format. An empty extra leaves "circuit ." with the space before the full stop, and the
// empty language code selects English.
TEST_F(QuestionCatalogue, TheOneInsertingRowPutsTheExtraTextInItsPlace) {
    struct Case {
        const wchar_t* language;
        const wchar_t* extra;
        const wchar_t* expected;
    } cases[] = {
        {L"EN", L"B", L"There are several light points on circuit B. Do you want to change all these light points?"},
        {L"NL", L"C", L"Er zitten meerdere lichtpunten op kring C. Wilt u al deze lichtpunten mee wijzigen?"},
        {L"FR", L"%s",
         L"Il y a plusieurs points lumineux sur le circuit %s. Voulez-vous changer tous ces points "
         L"lumineux?"},
        {L"", L"", L"There are several light points on circuit . Do you want to change all these light points?"},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        EXPECT_EQ(Asked({L"CQuorvantelixView", 7}, c.extra), c.expected);
    }
    // A row without an insertion place drops the extra text, which is why Asked can pass "X" by
    // default for every row.
    SetLanguage(L"EN");
    EXPECT_EQ(Asked({L"CMainFrame", 11}, L"ignored"),
              L"A project with this name already exists. Do you wish to overwrite this project?");
}

// The order is line feed and then carriage return, the reverse of the usual Windows pair. The
// comparison is exact, so swapping the two characters fails here even if the box looks the same.
TEST_F(QuestionCatalogue, ParagraphsAreSeparatedByLineFeedCarriageReturnTwice) {
    SetLanguage(L"EN");
    EXPECT_EQ(Asked({L"CMainFrame", 5}),
              L"This action saves all changes in the project.\n\r\n\rNOTE: This action, and all previous actions, "
              L"CANNOT be undone! Continue?");
    SetLanguage(L"NL");
    EXPECT_EQ(Asked({L"CMainFrame", 5}),
              L"Deze actie slaat alle veranderingen in het project op.\n\r\n\rLET OP: Deze actie, en all voorgaande "
              L"acties, kunnen NIET ongedaan gemaakt worden! Doorgaan?");
    SetLanguage(L"FR");
    EXPECT_EQ(Asked({L"InstallationData", 1}),
              L"La modification du Type Connexion entraînera la perte de toutes les distributions de phase remplies. "
              L"Cette action enregistre également l'intégralité du projet.\n\r\n\rREMARQUE: Cette action, et toutes "
              L"les actions précédentes, NE PEUT PAS être annulée! Continuez?");
}

// Codes match by exact spelling. The empty code and lower-case "fr" both fall through to English,
// for the text as well as for the Yes and No labels.
TEST_F(QuestionCatalogue, TextsAndButtonsAreChosenByTheLanguageCodeExactly) {
    struct Case {
        const wchar_t* language;
        const wchar_t* expected;
        const wchar_t* yes;
        const wchar_t* no;
    } cases[] = {
        {L"NL", L"Er zijn niet opgeslagen veranderingen. Wilt u deze opslaan?", L"Ja", L"Nee"},
        {L"FR", L"Il y a des modifications non enregistrées. Voulez-vous les enregistrer?", L"Oui", L"Non"},
        {L"EN", L"There are unsaved changes. Do you want to save them?", L"Yes", L"No"},
        {L"", L"There are unsaved changes. Do you want to save them?", L"Yes", L"No"},
        {L"fr", L"There are unsaved changes. Do you want to save them?", L"Yes", L"No"},
    };
    for (const auto& c : cases) {
        SetLanguage(c.language);
        // Asked empties only the list of boxes, so the labels of the previous language must be
        // cleared here or the size check fails on the second case.
        ui.questionLabels.clear();
        EXPECT_EQ(Asked({L"CQuorvantelixView", 1}), c.expected) << testing::PrintToString(c.language);
        ASSERT_EQ(ui.questionLabels.size(), 1u);
        EXPECT_EQ(ui.questionLabels[0].yes, c.yes) << testing::PrintToString(c.language);
        EXPECT_EQ(ui.questionLabels[0].no, c.no) << testing::PrintToString(c.language);
    }
}

// These strings are compared character by character, including the two spaces after "wall." in the
// English text. Tidying the wording in the catalogue therefore breaks this test.
TEST_F(QuestionCatalogue, RowsKeepTheirHistoricSpellingAndSpaces) {
    SetLanguage(L"NL");
    EXPECT_EQ(Asked({L"CQuorvantelixView", 3}),
              L"Er zijn elektrische componenten, op een situatieschema, verbonden met de te verwijderen muur. Wenst u "
              L"deze componenten mee te verwijderd?");
    SetLanguage(L"EN");
    EXPECT_EQ(Asked({L"CQuorvantelixView", 3}),
              L"There are electrical components, on a situation diagram, connected to the to be deleted wall.  Do you "
              L"wish to remove these components too?");
    SetLanguage(L"FR");
    EXPECT_EQ(Asked({L"CQuorvantelixView", 19}),
              L"REMARQUE: La supprimassion des composants sélectionnés affectera les autres composants. Supprimer?");
}

// Dutch texts that the callers of these rows state word for word.
TEST_F(QuestionCatalogue, DutchTextsAreThoseTheCallersAsk) {
    SetLanguage(L"NL");
    EXPECT_EQ(Asked({L"CQuorvantelixView", 8}),
              L"Er is reeds een achtergrond geselecteerd voor dit grondplan. Wenst U deze te gebruiken?");
    EXPECT_EQ(
        Asked({L"CQuorvantelixView", 16}),
        L"Dit project is aangeduid als Pre 1/10/1981. Geldt dit voor de volledige installatie? Indien wel, zal dit "
        L"op het ééndraadschema geplaatst worden, indien niet, zal u per kring moeten aanduiden welke Pre "
        L"1/10/1981 is.");
}

} // namespace
