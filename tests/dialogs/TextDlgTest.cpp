/*
 * Drives the text dialog through its own handlers, with scripted dialogs and messages in place of
 * a user. The fixture writes a settings file, loads it into the shared Config and registers a view
 * that answers with circuit descriptions. A test then opens a dialog, passes it whole field texts
 * as if typed, and checks its controls, the messages shown, the questions put to the view and the
 * file on disk. Config and the message list outlive a single dialog, so settings must be loaded
 * before one opens, and old messages cleared before new ones are counted.
 */
#include "dialogs/TextDlg.h"

#include "common/LanguageStrings.h"
#include "platform/AppFolders.h"
#include "platform/Cp1252.h"
#include "platform/NamedLock.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "settings/Config.h"
#include "favourites/ManageFavoritesDlg.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using D = TextDlg;
using Items = std::vector<std::wstring>;

namespace {

// The expected messages are compared as whole strings and are in Dutch, so a test that uses them
// has to run with the language set to NL.
constexpr const wchar_t* kNotAllowed = L"Dit symbool is niet toegelaten.";
constexpr const wchar_t* kEmptyValue = L"De waarde mag niet leeg zijn. Gelieve dit aan te passen.";
constexpr const wchar_t* kFavoritesFull =
    L"Er zij al 50 favorieten opgeslagen. Gelieve eerst 1 te verwijderen via Beheer Favorieten.";

// The drawing view's stand-in: the default description of each circuit.
class DescriptionView : public platform::ViewMessages {
public:
    // The one parameter carries both question and answer: the designation comes in and the
    // description goes out. It is logged first because the answer then overwrites it. An unknown
    // circuit gets an empty text.
    void OnBuildConnectedElementsText(std::wstring& designation) override {
        asked.push_back(designation);
        auto it = descriptions.find(designation);
        designation = it == descriptions.end() ? std::wstring() : it->second;
    }
    // The key has to stay equal to the default circuit of Opened, and the text equal to the
    // literals in the Reset tests, which compare against it.
    std::map<std::wstring, std::wstring> descriptions = {{L"Kast A:Q3", L"Lamp 1, Lamp 2, Stopcontact 4"}};
    std::vector<std::wstring> asked;
};

// GoogleTest builds a new fixture for each test, so the home, the message list and the view's log
// start afresh, while the Config singleton has to be released by hand.
class TextDlgTest : public ::testing::Test {
protected:
    // The constructor body runs after the members below are built and the destructor body before
    // they are destroyed, so the home and the message receiver exist during both releases. Without
    // them, one test's settings would still be in memory for the next.
    TextDlgTest() { Config::ReleaseInstance(); }
    ~TextDlgTest() override { Config::ReleaseInstance(); }

    // The settings file with these favourite texts, read as at start-up.
    void LoadSettings(const std::wstring& favorites, const std::wstring& language = L"NL") {
        // Fifteen lines in a fixed order. Only the language varies, because the dialog's texts
        // depend on it.
        const std::vector<std::wstring> keys = {L"Naam:      Elektro Test",
                                                L"BTW nummer:      BE0123.456.789",
                                                L"Straat:      Kerkstraat",
                                                L"Nummer:      1",
                                                L"Stad:      Gent",
                                                L"Postcode:      9000",
                                                L"AutoSave:      True",
                                                L"Taal:      " + language,
                                                L"Update Mail:      info@example.be",
                                                L"Send Mails:      False",
                                                L"Add Cover Page:      True",
                                                L"Add Legend:      True",
                                                L"Add Ontwerp:      True",
                                                L"Collaps Switches:      False",
                                                L"Defaults Reset:      True"};
        std::string bytes;
        for (const auto& line : keys) {
            bytes += platform::EncodeCp1252(line) + "\r\n";
        }
        // Writes two empty lines, the title, an underline as long as the title, and then the body.
        // An empty body adds no line at all, so an empty section goes straight on to the blank
        // lines of the next one.
        auto section = [&bytes](const std::wstring& title, const std::wstring& body) {
            bytes += "\r\n\r\n" + platform::EncodeCp1252(title) + "\r\n" + std::string(title.size(), '=') + "\r\n";
            if (!body.empty()) {
                bytes += platform::EncodeCp1252(body) + "\r\n";
            }
        };
        section(L"Favorite Diffs", L"");
        section(L"Favorite Auts", L"");
        section(L"Favorite Texts", favorites);
        section(L"Favorite SELVs", L"");
        section(L"Favorite Omvormers", L"");
        section(L"Favorite Strings", L"");
        section(L"Favorite Batteries", L"");
        // The folder has to exist before the file can be written into it, and the file has to be
        // complete before Config loads it.
        std::filesystem::create_directories(platform::ConfigFolder());
        testing_support::WriteBytes(platform::ConfigFolder() / "config.cfg", bytes);
        // ASSERT_EQ returns from the function it stands in, so this helper has to keep its void
        // return type. The second check makes sure that the list arrives unchanged, a missing last
        // ";" included, before a test builds on it.
        ASSERT_EQ(Config::Instance()->LoadAtStartup(), Config::StartupOutcome::Loaded);
        ASSERT_EQ(Config::Instance()->GetFavoriteTexts(), favorites);
        // Drops whatever loading has shown, so that a test counts only messages that come after
        // it.
        ui.shown.clear();
    }

    static D Opened(std::int32_t mode, const std::wstring& initial, const std::wstring& circuit = L"Kast A:Q3") {
        // SetTexts comes before OnInitDialog because the initial text, the mode and the circuit
        // decide what the opening fills in and enables.
        D dlg;
        dlg.SetTexts(initial, mode, circuit);
        dlg.OnInitDialog();
        return dlg;
    }

    // The favourite texts line of the settings file as it is on disk.
    static std::wstring StoredFavorites() {
        // Reads the file again instead of asking Config, so a change that stayed in memory does
        // not pass for a stored one.
        auto lines = platform::ReadLines(platform::ConfigFolder() / "config.cfg");
        if (!lines) {
            return L"<unreadable>";
        }
        // The record stands two lines below its title, after the underline. Writing the bound as i
        // + 2 < size avoids the unsigned wrap that size - 2 would give for a file of fewer than
        // two lines.
        for (std::size_t i = 0; i + 2 < lines->size(); ++i) {
            if ((*lines)[i] == L"Favorite Texts") {
                return std::wstring((*lines)[i + 2]);
            }
        }
        return L"<no section>";
    }

    // The order of these members matters: the receiver holds the address of view, so it is built
    // after it and destroyed before it.
    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    DescriptionView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
};

} // namespace

// Covers what OnInitDialog sets up from the language, the stored list, the mode and the initial
// text, before anything is typed.
TEST_F(TextDlgTest, OpeningSetsTheTextsButtonsAndTheListOfFavourites) {
    LoadSettings(L"Inkomhal;;Eetkamer;Keuken");
    struct Case {
        const char* what;
        std::wstring language;
        std::wstring caption;
        std::wstring prompt;
        std::wstring cancel;
        std::wstring reset;
    } cases[] = {
        {"Dutch", L"NL", L"Tekst", L"Gelieve de gewenste tekst te selecteren of een vrije tekst in te vullen.",
         L"Annuleren", L"Reset"},
        {"French", L"FR", L"Texte", L"Veuillez sélectionner le texte souhaité ou saisir un texte libre.", L"Annuler",
         L"Réinitialiser"},
        {"English", L"EN", L"Text", L"Please select the desired text or enter a free text.", L"Cancel", L"Reset"},
        {"another code keeps the resource's Dutch", L"DE", L"Tekst",
         L"Gelieve de gewenste tekst te selecteren of een vrije tekst in te vullen.", L"Annuleren", L"Reset"},
    };
    for (const Case& c : cases) {
        // The language has to change before the dialog opens, since the captions are checked
        // straight after the opening. Each case gets a new dialog, so no caption is left over from
        // the case before.
        Config::Instance()->SetLanguage(c.language);
        const D dlg = Opened(D::kNewTextMode, L"");
        EXPECT_EQ(dlg.Text(D::kCaption), c.caption) << c.what;
        EXPECT_EQ(dlg.Text(D::kPrompt), c.prompt) << c.what;
        EXPECT_EQ(dlg.Text(D::kCancelButton), c.cancel) << c.what;
        EXPECT_EQ(dlg.Text(D::kResetButton), c.reset) << c.what;
        EXPECT_EQ(dlg.Text(D::kManageButton), LoadLanguageString(4793)) << c.what;
        EXPECT_EQ(dlg.Text(D::kAddButton), LoadLanguageString(4796)) << c.what;
    }
    // The last case leaves DE behind, so the language is put back for the rest of the test.
    Config::Instance()->SetLanguage(L"NL");

    // The list in stored order, an empty entry kept and a last one without its ";" counted.
    D empty = Opened(D::kNewTextMode, L"");
    EXPECT_EQ(empty.Items(), (Items{L"Inkomhal", L"", L"Eetkamer", L"Keuken"}));
    EXPECT_EQ(empty.FieldText(), L"");
    EXPECT_FALSE(empty.IsEnabled(D::kAddButton)) << "nothing to add yet";
    EXPECT_FALSE(empty.IsShown(D::kResetButton)) << "Reset belongs to circuit descriptions";
    EXPECT_TRUE(view.asked.empty()) << "mode 0 asks the view nothing";

    // A text given at the opening counts as valid from the start, so a refused first keystroke has
    // something to go back to.
    const D changed = Opened(D::kCircuitDescriptionMode, L"Verlichting keuken");
    EXPECT_EQ(changed.FieldText(), L"Verlichting keuken");
    EXPECT_EQ(changed.LastValidText(), L"Verlichting keuken");
    EXPECT_TRUE(changed.IsShown(D::kResetButton));
    EXPECT_TRUE(changed.IsEnabled(D::kResetButton)) << "differs from the default description";
    EXPECT_TRUE(changed.IsEnabled(D::kAddButton));
    // Exact equality also shows that one opening asks the view once. The check has to come before
    // the next dialog opens, because the log is shared by the dialogs of a test.
    EXPECT_EQ(view.asked, Items{L"Kast A:Q3"});

    const D asDefault = Opened(D::kCircuitDescriptionMode, L"Lamp 1, Lamp 2, Stopcontact 4");
    EXPECT_FALSE(asDefault.IsEnabled(D::kResetButton));
}

// Each case opens with a valid text and passes the whole changed field, as an edit notification
// would. With "12" in the field, "12:30" is refused in mode 0 and the field shows "12" again with
// the caret at 2, while mode 1 lets a colon through.
TEST_F(TextDlgTest, TheFilterRefusesCharactersOutsideTheFreeTextSet) {
    LoadSettings(L"");
    struct Case {
        const char* what;
        std::int32_t mode;
        std::wstring before; // the last valid text
        std::wstring typed;
        bool accepted;
        std::wstring lastValidAfter;
    } cases[] = {
        {"a semicolon", D::kNewTextMode, L"Keuken", L"Keuken;", false, L"Keuken"},
        {"an underscore", D::kNewTextMode, L"Keuken", L"Keuken_1", false, L"Keuken"},
        {"a colon in mode 0", D::kNewTextMode, L"12", L"12:30", false, L"12"},
        {"a colon in mode 1", D::kCircuitDescriptionMode, L"Kast A", L"Kast A:Q1", true, L"Kast A:Q1"},
        {"a grave accent", D::kNewTextMode, L"a", L"a`", false, L"a"},
        {"a tab inside", D::kNewTextMode, L"a", L"a\tb", false, L"a"},
        {"signs and accents of the set", D::kNewTextMode, L"", L"€5 µ £ § àéç ~|{}", true, L"€5 µ £ § àéç ~|{}"},
        {"spaces around are trimmed from the valid text", D::kNewTextMode, L"", L"  Tuin  ", true, L"Tuin"},
        {"a letter outside the set", D::kNewTextMode, L"", L"\u0141odz", false, L""},
    };
    for (const Case& c : cases) {
        D dlg = Opened(c.mode, c.before);
        // The message list goes on across the cases, so it is emptied to leave just what this one
        // change shows.
        ui.shown.clear();
        dlg.OnTextEditChange(c.typed);
        EXPECT_EQ(dlg.LastValidText(), c.lastValidAfter) << c.what;
        if (c.accepted) {
            EXPECT_TRUE(ui.Messages().empty()) << c.what;
            // The field and the valid text may differ: after "  Tuin  " the field still has its
            // blanks while LastValidText is "Tuin". Trimming the field itself would take away a
            // blank the user types between two words.
            EXPECT_EQ(dlg.FieldText(), c.typed) << c.what << ": the field keeps what was typed";
            EXPECT_FALSE(dlg.TakeFocusRequest()) << c.what;
        } else {
            EXPECT_EQ(ui.Messages(), Items{kNotAllowed}) << c.what;
            EXPECT_EQ(dlg.FieldText(), c.before) << c.what;
            EXPECT_EQ(dlg.Caret(), static_cast<std::int32_t>(c.before.size())) << c.what;
            // Reading the request also clears it, which is why the second call has to give false.
            EXPECT_TRUE(dlg.TakeFocusRequest()) << c.what;
            EXPECT_FALSE(dlg.TakeFocusRequest()) << c.what << ": asked once";
        }
    }

    // A stray first keystroke in mode 1 puts back the initial description.
    D dlg = Opened(D::kCircuitDescriptionMode, L"Verlichting keuken");
    dlg.OnTextEditChange(L"Verlichting keuken;");
    EXPECT_EQ(dlg.FieldText(), L"Verlichting keuken");
}

// Add depends on the trimmed text compared with the list without regard to letter case: " Garage "
// and "kEUKEN" both count as listed, while "GARAGÉ" is new because É is not E.
TEST_F(TextDlgTest, AddIsOfferedForANewNonEmptyTextOnly) {
    LoadSettings(L"Keuken;Garage;");
    struct Case {
        const char* what;
        std::wstring typed;
        bool addEnabled;
    } cases[] = {
        {"a new text", L"Keukens", true},
        {"a listed text", L"Garage", false},
        {"a listed text in other letter case", L"kEUKEN", false},
        {"a listed text with spaces around", L" Garage ", false},
        {"an empty field", L"", false},
        {"blanks only", L"   ", false},
        {"an accented letter is another letter", L"GARAGÉ", true},
    };
    for (const Case& c : cases) {
        // Starts from "x", which is neither empty nor listed, so a case that expects Add to be off
        // depends on the change and not on the state at the opening.
        D dlg = Opened(D::kNewTextMode, L"x");
        dlg.OnTextEditChange(c.typed);
        EXPECT_EQ(dlg.IsEnabled(D::kAddButton), c.addEnabled) << c.what;
    }
    // A refused keystroke after a listed text leaves Add off: the field shows the listed text again.
    D dlg = Opened(D::kNewTextMode, L"");
    dlg.OnTextEditChange(L"Keuken");
    dlg.OnTextEditChange(L"Keuken;");
    EXPECT_EQ(dlg.FieldText(), L"Keuken");
    EXPECT_FALSE(dlg.IsEnabled(D::kAddButton));
}

// Reset is enabled while the trimmed text differs from the description the view gives. Leaving out
// the final " 4" is enough to enable it, and OnReset puts the full description back, which
// disables it again.
TEST_F(TextDlgTest, ResetFollowsTheDefaultDescriptionInModeOne) {
    LoadSettings(L"");
    D dlg = Opened(D::kCircuitDescriptionMode, L"Verlichting");
    dlg.OnTextEditChange(L"Lamp 1, Lamp 2, Stopcontact 4");
    EXPECT_FALSE(dlg.IsEnabled(D::kResetButton)) << "typed exactly";
    dlg.OnTextEditChange(L"Lamp 1, Lamp 2, Stopcontact 4 ");
    EXPECT_FALSE(dlg.IsEnabled(D::kResetButton)) << "a trailing blank is trimmed";
    dlg.OnTextEditChange(L"Lamp 1, Lamp 2, Stopcontact");
    EXPECT_TRUE(dlg.IsEnabled(D::kResetButton));
    dlg.OnReset();
    EXPECT_EQ(dlg.FieldText(), L"Lamp 1, Lamp 2, Stopcontact 4");
    EXPECT_FALSE(dlg.IsEnabled(D::kResetButton));
    EXPECT_EQ(view.asked.back(), L"Kast A:Q3") << "the view is asked with the circuit's designation";

    // In mode 0 the view is never asked, whatever is typed.
    view.asked.clear();
    D text = Opened(D::kNewTextMode, L"");
    text.OnTextEditChange(L"Lamp 1, Lamp 2, Stopcontact 4");
    EXPECT_TRUE(view.asked.empty());
}

// The favourite is kept in the language it was typed in. The same French room name becomes
// "Eetkamer" when OK returns it, so the two paths must not share that translation.
TEST_F(TextDlgTest, AddingAFavouriteStoresItTrimmedAsShown) {
    LoadSettings(L"Keuken;", L"FR");
    D dlg = Opened(D::kNewTextMode, L"");
    dlg.OnTextEditChange(L"  Salle à Manger ");
    ASSERT_TRUE(dlg.IsEnabled(D::kAddButton));
    dlg.OnAddFavorite();
    EXPECT_EQ(StoredFavorites(), L"Keuken;Salle à Manger;") << "in the interface language, not made Dutch";
    EXPECT_EQ(dlg.Items(), (Items{L"Keuken", L"Salle à Manger"}));
    EXPECT_FALSE(dlg.IsEnabled(D::kAddButton));
    EXPECT_TRUE(ui.Messages().empty());

    // An empty field adds nothing.
    dlg.OnTextEditChange(L" ");
    // Calls the handler directly although a blank field has Add disabled, so the handler has to
    // refuse an empty text by itself.
    dlg.OnAddFavorite();
    EXPECT_EQ(StoredFavorites(), L"Keuken;Salle à Manger;");
}

// Two ways in which adding fails: the list is full, or its lock is held elsewhere. In both the
// file, the list and the button stay as they were, so the user can try again.
TEST_F(TextDlgTest, FiftyFavouritesOrABusyListChangeNothing) {
    std::wstring fifty;
    // Makes "Tekst 0;" to "Tekst 49;", fifty entries, so the limit is already reached and "Nieuw"
    // would be number 51.
    for (int i = 0; i < 50; ++i) {
        fifty += L"Tekst " + std::to_wstring(i) + L";";
    }
    LoadSettings(fifty);
    D full = Opened(D::kNewTextMode, L"Nieuw");
    full.OnAddFavorite();
    EXPECT_EQ(ui.Messages(), Items{kFavoritesFull});
    EXPECT_EQ(StoredFavorites(), fifty);
    EXPECT_EQ(full.Items().size(), 50u);
    EXPECT_TRUE(full.IsEnabled(D::kAddButton)) << "the button still reacts, with the message only";

    ui.shown.clear();
    // One entry is put in place so that the limit cannot be the reason for the failure below. The
    // messages are cleared once more in case storing it has shown something.
    Config::Instance()->SetFavoriteTexts(L"Keuken;");
    ui.shown.clear();
    // Holds the lock under the name Config uses for the texts group. It stays held until the end
    // of the test, so the add below runs into it.
    platform::NamedLock other(Config::LockName(Config::Group::Texts));
    ASSERT_TRUE(other.TryLock());
    D busy = Opened(D::kNewTextMode, L"Tuin");
    busy.OnAddFavorite();
    EXPECT_EQ(ui.Messages().size(), 1u) << "the settings file's in-use message";
    EXPECT_EQ(StoredFavorites(), L"Keuken;");
    EXPECT_EQ(busy.Items(), Items{L"Keuken"});
    EXPECT_TRUE(busy.IsEnabled(D::kAddButton));
}

// The list is read again only when the manage dialog ends with Ok. Cancelling leaves both the list
// and the half-typed text alone.
TEST_F(TextDlgTest, ManagingRefillsTheListAfterAStoredChangeOnly) {
    LoadSettings(L"Inkomhal;Eetkamer;Keuken;");
    bool confirm = true;
    // The script stands in for the user of the inner dialog and removes row 1, "Eetkamer". It
    // captures confirm by reference, so one script serves both runs: the first drops the deletion,
    // the second confirms it.
    ui.dialogs["ManageFavoritesDlg"] = [&confirm](platform::DialogForm& form) {
        auto& manage = static_cast<ManageFavoritesDlg&>(form);
        manage.OnInitDialog();
        manage.OnListSelChange(1);
        manage.OnDeleteButton();
        if (!confirm) {
            return platform::DialogResult::Cancel;
        }
        manage.OnOkButton();
        return platform::DialogResult::Ok;
    };
    D dlg = Opened(D::kNewTextMode, L"Tuin");
    confirm = false;
    dlg.OnManageFavorites();
    EXPECT_EQ(dlg.Items(), (Items{L"Inkomhal", L"Eetkamer", L"Keuken"}));
    EXPECT_EQ(dlg.FieldText(), L"Tuin");

    confirm = true;
    dlg.OnManageFavorites();
    EXPECT_EQ(StoredFavorites(), L"Inkomhal;Keuken;");
    EXPECT_EQ(dlg.Items(), (Items{L"Inkomhal", L"Keuken"}));
    EXPECT_EQ(dlg.FieldText(), L"") << "the combo box is emptied, its field too";
}

// OK trims first, then turns a room name of the interface language into Dutch. " Salle à Manger "
// gives "Eetkamer", while " Bureau 2 " is no room name and just loses its blanks. An empty result
// is refused in mode 0 but allowed as a circuit description.
TEST_F(TextDlgTest, OkTrimsMakesRoomNamesDutchAndRefusesAnEmptyNewText) {
    LoadSettings(L"", L"FR");
    struct Case {
        const char* what;
        std::int32_t mode;
        std::wstring field;
        bool accepted;
        std::wstring result;
    } cases[] = {
        {"a French room name", D::kNewTextMode, L" Salle à Manger ", true, L"Eetkamer"},
        {"a free text", D::kNewTextMode, L" Bureau 2 ", true, L"Bureau 2"},
        {"an empty new text", D::kNewTextMode, L"   ", false, L""},
        {"an empty description", D::kCircuitDescriptionMode, L"", true, L""},
    };
    for (const Case& c : cases) {
        D dlg = Opened(c.mode, L"");
        dlg.OnTextEditChange(c.field);
        // Cleared after the typing and before OK, so the messages checked below come from OK
        // itself.
        ui.shown.clear();
        EXPECT_EQ(dlg.OnOkButton(), c.accepted) << c.what;
        EXPECT_EQ(dlg.m_text, c.result) << c.what;
        if (c.accepted) {
            EXPECT_TRUE(ui.Messages().empty()) << c.what;
        } else {
            EXPECT_EQ(ui.Messages(), Items{L"La valeur ne peut pas être vide. Veuillez ajuster cela."}) << c.what;
        }
    }
}

// DoModal has to give kOk only when OnOkButton accepted the text. Each case's function plays the
// user inside the modal run.
TEST_F(TextDlgTest, TheModalRunGivesOneOnlyAfterAnAcceptedOk) {
    LoadSettings(L"");
    Config::Instance()->SetLanguage(L"NL");
    struct Case {
        const char* what;
        std::function<platform::DialogResult(D&)> user;
        std::int32_t result;
    } cases[] = {
        {"OK with a text",
         [](D& d) {
             d.OnTextEditChange(L"Garage");
             return d.OnOkButton() ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
         },
         D::kOk},
        {"cancel, Escape or the close box",
         [](D& d) {
             d.OnTextEditChange(L"Garage");
             return platform::DialogResult::Cancel;
         },
         D::kCancel},
        {"an OK that was refused and then cancelled",
         [](D& d) {
             d.OnOkButton();
             return platform::DialogResult::Cancel;
         },
         D::kCancel},
    };
    for (const Case& c : cases) {
        // The script refers to the case of this pass. That holds because DoModal runs it before
        // the pass ends, and the next pass replaces it.
        ui.dialogs["TextDlg"] = [&c](platform::DialogForm& form) {
            auto& dlg = static_cast<D&>(form);
            dlg.OnInitDialog();
            return c.user(dlg);
        };
        // No SetTexts here: the dialog runs with its initial state, in which the third case's
        // empty text is refused as in mode 0.
        D dlg;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.what;
        if (c.result == D::kOk) {
            EXPECT_EQ(dlg.m_text, L"Garage");
        }
    }
    // The messages are not cleared between the cases, so this one check covers all three: the
    // refused OK shows its message once and the other two show nothing.
    EXPECT_EQ(ui.Messages(), Items{kEmptyValue});
}
