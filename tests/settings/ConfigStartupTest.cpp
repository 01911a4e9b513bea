/*
 * Starts Config against real files in a test home and checks what start-up does with them: a
 * missing or empty file, a current one, an older layout, one that cannot be read or written, and
 * one held by another lock. A test arranges the disk and the scripted user interface, calls Start,
 * then compares the outcome with the bytes on disk and the messages shown. Config is one shared
 * instance, so a test that means a new start has to release it first. The terms dialog runs
 * through a scripted handler, and without one the first start ends as declined.
 */
#include "settings/Config.h"

#include "ConfigFixtures.h"
#include "common/UseConditionsDlg.h"
#include "platform/AppFolders.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>

using namespace config_fixtures;
using Outcome = Config::StartupOutcome;

namespace {

// Compared as whole lines by HasAllSections, so a title with extra text or spaces counts as
// missing.
const std::vector<std::wstring> kSectionTitles = {
    L"Favorite Diffs",     L"Favorite Auts",    L"Favorite Texts",     L"Favorite SELVs",
    L"Favorite Omvormers", L"Favorite Strings", L"Favorite Batteries",
};

// The six ready-made protection devices, as the file holds them.
const std::vector<std::wstring> kDefaultDiffs = {
    L"Favorite Diffs",
    L"==============",
    L"40A 300mA 2P A 3kA G;2P;40;;;;Ja;;3;C;300;;;A;;;",
    L"40A 30mA 2P A 3kA G;2P;40;;;;Ja;;3;C;30;;;A;;;",
    L"40A 300mA 3P+N A 3kA G;3P+N;40;;;;Ja;;3;C;300;;;A;;;",
    L"40A 30mA 3P+N A 3kA G;3P+N;40;;;;Ja;;3;C;30;;;A;;;",
};
// A semicolon ends each field, which lets a decimal comma such as 1,5 stand inside one. Both
// records carry sixteen semicolons, empty fields included, so a dropped trailing field shows up as
// a difference.
const std::vector<std::wstring> kDefaultAuts = {
    L"Favorite Auts",
    L"=============",
    L"16A 2P C 3kA XVB 3G1,5 Cca In Muur;2P;16;XVB;1,5;3;Ja;In Muur;3;C;;Cca;;;;;",
    L"20A 2P C 3kA XVB 3G2,5 Cca In Muur;2P;20;XVB;2,5;3;Ja;In Muur;3;C;;Cca;;;;;",
};
// The room names form one single line of the file, with a semicolon after the last name too.
const std::wstring kRoomsNL = L"Inkomhal;Eetkamer;Woonkamer;Keuken;Master Slaapkamer;Slaapkamer;Kinderkamer;Speelkamer;"
                              L"Garage;Waskamer;Master Badkamer;Badkamer;Tuin;Hobbykamer;Toilet;Bureau;Nachthal;";
// The accented letters make this the list that shows whether text survives being written and read
// back.
const std::wstring kRoomsFR =
    L"Hall d'Entrée;Salle à Manger;Salon;Cuisine;Chambre des Maîtres;Chambre;La Chambre des Enfants;Salle de Jeux;"
    L"Garage;Buanderie;Salle de Bains des Maîtres;Salle de Bains;Jardin;Salle de Loisirs;Toilettes;Bureau;Couloir;";
// Also the list expected for an empty or unrecognised language code, as the test of the room names
// shows.
const std::wstring kRoomsEN =
    L"Entrance Hall;Dining Room;Living Room;Kitchen;Master Bedroom;Bedroom;Children's Bedroom;Play Room;Garage;"
    L"Laundry Room;Master Bathroom;Bathroom;Garden;Hobby Room;Toilet;Office;Hallway;";

class ConfigStartupTest : public ::testing::Test {
protected:
    // The release comes first so that no Config from an earlier test brings its settings along.
    // The three licence files are what the terms dialog needs; without the one for the chosen
    // language a first start cannot be accepted.
    void SetUp() override {
        Config::ReleaseInstance();
        std::filesystem::create_directories(home.ConfigDir());
        for (const char* code : {"NL", "FR", "EN"}) {
            testing_support::WriteBytes(home.ConfigDir() / (std::string("License") + code + ".txt"),
                                        std::string("Terms ") + code + "\r\n\r\nDisclaimer\r\n");
        }
    }
    // The rename hook is set through a free function and outlives the fixture, so a hook left in
    // place would make writes fail in later tests.
    void TearDown() override {
        Config::ReleaseInstance();
        platform::testing_hooks::SetBeforeRenameHook(nullptr);
    }

    // The terms dialog as a user works it: open, pick a language, tick, OK.
    void AcceptTermsIn(UseConditionsDlg::Language language) {
        // The handler runs later, from inside Start, so it holds the language by value; a
        // reference to the parameter would dangle by then.
        ui.dialogs[UseConditionsDlg::kFormName] = [language](platform::DialogForm& form) {
            // Casting to a reference throws when another form arrives under this name, so a mix-up
            // cannot pass unnoticed.
            auto& terms = dynamic_cast<UseConditionsDlg&>(form);
            terms.OnInitDialog();
            terms.OnLanguageRadio(language);
            terms.OnAcceptCheck(true);
            // The dialog can end itself before OK is reached, as it does when the chosen language
            // has no terms file. Pressing OK then would turn a refusal into an acceptance.
            if (terms.Ended()) {
                return platform::DialogResult::Cancel;
            }
            terms.OnOk();
            return platform::DialogResult::Ok;
        };
    }

    // Works on whichever instance exists. Called twice without a release in between, it would load
    // the same Config again instead of acting as a new program start.
    static Outcome Start() { return Config::Instance()->LoadAtStartup(); }
    static std::string Bytes() { return testing_support::ReadBytes(ConfigPath()); }
    // Asks for exactly one of each title, so a section written twice fails just as a missing one
    // does.
    static bool HasAllSections(const std::vector<std::wstring>& lines) {
        return std::all_of(kSectionTitles.begin(), kSectionTitles.end(), [&](const std::wstring& title) {
            return std::count(lines.begin(), lines.end(), title) == 1;
        });
    }

    // Declared before the scripted interface and so destroyed after it. TearDown runs before
    // either goes, which means Config is released while its folder still exists.
    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
};

} // namespace

// No handler is registered for the dialog here, and that is what makes the scripted user decline.
TEST_F(ConfigStartupTest, DecliningTheTermsLeavesNoConfigFile) {
    struct Case {
        const char* name;
        bool emptyFileFirst;
    };
    // The second case puts a zero-byte file in place: it still counts as a first start, and
    // declining must remove it as well.
    for (const Case& c : {Case{"no file", false}, Case{"an empty file", true}}) {
        Config::ReleaseInstance();
        // Both cases share one scripted interface; without the clear the second would find two
        // dialogs in the list.
        ui.dialogsShown.clear();
        if (c.emptyFileFirst) {
            testing_support::WriteBytes(ConfigPath(), "");
        }
        EXPECT_TRUE(Config::IsFirstStart()) << c.name;
        EXPECT_EQ(Start(), Outcome::Declined) << c.name;
        EXPECT_EQ(ui.dialogsShown, std::vector<std::string>{"UseConditionsDlg"}) << c.name;
        EXPECT_FALSE(std::filesystem::exists(ConfigPath())) << c.name;
        EXPECT_TRUE(Config::IsFirstStart()) << c.name << ": the next start asks again";
    }
}

// A zero-byte file must lead to the same result as no file, so both go through the same checks.
TEST_F(ConfigStartupTest, AcceptingTheTermsWritesTheFirstFileInTheChosenLanguage) {
    for (bool emptyFileFirst : {false, true}) {
        Config::ReleaseInstance();
        std::filesystem::remove(ConfigPath());
        if (emptyFileFirst) {
            testing_support::WriteBytes(ConfigPath(), "");
        }
        SCOPED_TRACE(emptyFileFirst ? "an empty file" : "no file");
        AcceptTermsIn(UseConditionsDlg::Language::French);
        EXPECT_EQ(Start(), Outcome::FirstStart);
        auto lines = LinesOf(ConfigPath());
        // Stops the test here when the file is too short, because the range of seventeen lines
        // below would otherwise run past the end.
        ASSERT_GE(lines.size(), 17u);
        // Fifteen key lines and the two empty lines that close the block. A key without a value
        // keeps its colon and six spaces, and the language is the one picked in the dialog.
        const std::vector<std::wstring> keyLines = {
            L"Naam:      ",
            L"BTW nummer:      ",
            L"Straat:      ",
            L"Nummer:      ",
            L"Stad:      ",
            L"Postcode:      ",
            L"AutoSave:      True",
            L"Taal:      FR",
            L"Update Mail:      ",
            L"Send Mails:      True",
            L"Add Cover Page:      True",
            L"Add Legend:      True",
            L"Add Ontwerp:      True",
            L"Collaps Switches:      False",
            L"Defaults Reset:      True",
            L"",
            L"",
        };
        EXPECT_EQ(std::vector<std::wstring>(lines.begin(), lines.begin() + 17), keyLines);
        EXPECT_TRUE(HasAllSections(lines));
        EXPECT_EQ(SectionOf(lines, L"Favorite Diffs"), kDefaultDiffs);
        EXPECT_EQ(SectionOf(lines, L"Favorite Auts"), kDefaultAuts);
        EXPECT_EQ(SectionOf(lines, L"Favorite Texts"),
                  (std::vector<std::wstring>{L"Favorite Texts", L"==============", kRoomsFR}));
        // Two lines are the title and its rule of equal signs, so a size of two means a section
        // without records.
        for (const wchar_t* title : {L"Favorite SELVs", L"Favorite Omvormers", L"Favorite Strings"}) {
            EXPECT_EQ(SectionOf(lines, title).size(), 2u) << "no " << platform::ToUtf8(title);
        }
        EXPECT_FALSE(Config::IsFirstStart());

        Config& config = *Config::Instance();
        EXPECT_EQ(config.GetLanguage(), L"FR");
        EXPECT_TRUE(config.GetAutoSave());
        EXPECT_FALSE(config.GetCollapseSwitches());
        EXPECT_TRUE(ui.shown.empty());

        // The file is free again for other instances.
        platform::NamedLock other(Config::kFileLockName);
        EXPECT_TRUE(other.TryLock());
    }
}

TEST_F(ConfigStartupTest, AFirstStartShowsTheTermsAloneAndAStartWithTheFileNothing) {
    // The Getting Started guide is the main window's to show.
    std::filesystem::remove(ConfigPath());
    AcceptTermsIn(UseConditionsDlg::Language::English);
    EXPECT_EQ(Start(), Outcome::FirstStart);
    EXPECT_EQ(ui.dialogsShown, std::vector<std::string>{"UseConditionsDlg"});

    // Drops the loaded settings, so the second start has to get everything from the file the first
    // one wrote.
    Config::ReleaseInstance();
    ui.dialogsShown.clear();
    EXPECT_EQ(Start(), Outcome::Loaded);
    EXPECT_TRUE(ui.dialogsShown.empty());
}

// With its terms file gone, picking English ends the dialog, the handler returns Cancel, and the
// start counts as declined: one message and no configuration file.
TEST_F(ConfigStartupTest, TermsMissingForTheChosenLanguageDeclineTheFirstStart) {
    std::filesystem::remove(home.ConfigDir() / "LicenseEN.txt");
    AcceptTermsIn(UseConditionsDlg::Language::English);
    EXPECT_EQ(Start(), Outcome::Declined);
    EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{NotInstalledCorrectlyText()});
}

// Compares raw bytes rather than lines, so a rewrite that changed just the line endings would be
// caught too.
TEST_F(ConfigStartupTest, ACurrentFileIsReadAndLeftAsItIs) {
    WriteConfig(CurrentLayoutLines());
    const std::string original = Bytes();
    EXPECT_EQ(Start(), Outcome::Loaded);
    EXPECT_EQ(Bytes(), original);
    EXPECT_TRUE(ui.dialogsShown.empty());
    EXPECT_EQ(Config::Instance()->GetLanguage(), L"NL");
}

// Start-up has to read the file whatever its time says; a check that accepted newer files alone
// would leave the language empty here.
TEST_F(ConfigStartupTest, AFileWithAnOldStampIsStillRead) {
    WriteConfig(CurrentLayoutLines());
    // Ten years back, well before any time a fresh Config could have seen.
    std::filesystem::last_write_time(ConfigPath(),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 3650));
    EXPECT_EQ(Start(), Outcome::Loaded);
    EXPECT_EQ(Config::Instance()->GetLanguage(), L"NL");
}

TEST_F(ConfigStartupTest, MissingSectionsAreAddedAndEveryRecordIsKept) {
    auto current = CurrentLayoutLines();
    auto without = [&](const std::wstring& title) {
        auto lines = current;
        auto section = SectionOf(lines, title);
        auto first = std::find(lines.begin(), lines.end(), title);
        // The section holds its title, rule and records; the two extra lines are the empty ones
        // behind it. For the texts that is 3 + 2 = 5 lines. The section must therefore not be the
        // last one, or the erase would run past the end.
        lines.erase(first, first + static_cast<std::ptrdiff_t>(section.size() + 2));
        return lines;
    };
    struct Case {
        const char* name;
        std::vector<std::wstring> lines;
        // The texts the file keeps; a file without them gets the room names of its language.
        const wchar_t* texts;
    };
    // The fixture's language is Dutch, so a file that lost its texts gets the Dutch room names. A
    // file that lost its modules keeps the texts it had.
    const Case cases[] = {
        {"no texts section", without(L"Favorite Texts"), kRoomsNL.c_str()},
        {"no modules section", without(L"Favorite SELVs"),
         L"Inkomhal;Eetkamer;Hall d'Entrée;Salle à Manger;Children's Bedroom;"},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        WriteConfig(c.lines);
        EXPECT_EQ(Start(), Outcome::Loaded) << c.name;
        auto lines = LinesOf(ConfigPath());
        EXPECT_TRUE(HasAllSections(lines)) << c.name;
        for (const auto& title : kSectionTitles) {
            // Compares the sections the input really had. The texts are left to the getter check
            // below, and a section that was taken out has no earlier records to compare with.
            if (title != L"Favorite Texts" && std::count(c.lines.begin(), c.lines.end(), title)) {
                EXPECT_EQ(SectionOf(lines, title), SectionOf(CurrentLayoutLinesAsWritten(), title)) << c.name;
            }
        }
        if (c.texts) {
            EXPECT_EQ(Config::Instance()->GetFavoriteTexts(), c.texts) << c.name;
        }
        // The fifteen key lines must come through the rewrite unchanged.
        EXPECT_EQ(std::vector<std::wstring>(lines.begin(), lines.begin() + 15),
                  std::vector<std::wstring>(current.begin(), current.begin() + 15))
            << c.name;
    }
}

TEST_F(ConfigStartupTest, AnOlderKeyLayoutIsUpgradedAndItsFavouritesStartAgain) {
    // Seven known keys, then a key the current layout no longer has in the place of the language,
    // then the mail address. The upgrade has to find values by key: taking them by position would
    // read the folder as the language.
    std::vector<std::wstring> old = {
        L"Naam:      Oud Bedrijf",
        L"BTW nummer:      BE1",
        L"Straat:      Dorp",
        L"Nummer:      7",
        L"Stad:      Brugge",
        L"Postcode:      8000",
        L"AutoSave:      False",
        L"Quorvantelix Locatie:      C:\\Quorvantelix",
        L"Update Mail:      oud@bedrijf.be",
        L"",
        L"",
        L"Favorite Diffs",
        L"==============",
        L"Oude diff;2P;40;;;;Ja;;3;C;30;;;A;",
    };
    WriteConfig(old);
    EXPECT_EQ(Start(), Outcome::Loaded);

    auto lines = LinesOf(ConfigPath());
    // Known values are carried over, the obsolete key goes, and keys the old file lacked get
    // defaults, with Dutch as the language.
    const std::vector<std::wstring> keyLines = {
        L"Naam:      Oud Bedrijf",
        L"BTW nummer:      BE1",
        L"Straat:      Dorp",
        L"Nummer:      7",
        L"Stad:      Brugge",
        L"Postcode:      8000",
        L"AutoSave:      False",
        L"Taal:      NL",
        L"Update Mail:      oud@bedrijf.be",
        L"Send Mails:      True",
        L"Add Cover Page:      True",
        L"Add Legend:      True",
        L"Add Ontwerp:      True",
        L"Collaps Switches:      False",
        L"Defaults Reset:      True",
    };
    ASSERT_GE(lines.size(), keyLines.size());
    EXPECT_EQ(std::vector<std::wstring>(lines.begin(), lines.begin() + 15), keyLines);
    EXPECT_TRUE(HasCurrentKeyLines(lines));
    EXPECT_TRUE(HasAllSections(lines));
    // The last line of the old file is its one record, which must be gone after the defaults took
    // its place.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), old.back()), 0) << "an older file's favourites are not taken over";
    EXPECT_EQ(SectionOf(lines, L"Favorite Diffs"), kDefaultDiffs);
    EXPECT_EQ(SectionOf(lines, L"Favorite Auts"), kDefaultAuts);
    EXPECT_EQ(Config::Instance()->GetFavoriteTexts(), kRoomsNL);
    EXPECT_EQ(Config::Instance()->GetLanguage(), L"NL");
}

// The match is exact and case matters: an empty code and "nl" both end up with the English names.
// That differs from a file with no language line at all, which is upgraded as Dutch.
TEST_F(ConfigStartupTest, TheRoomNamesFollowTheExactLanguageCode) {
    struct Case {
        const wchar_t* code;
        // A reference is enough because the lists are constants that outlive the cases.
        const std::wstring& rooms;
    };
    const Case cases[] = {{L"NL", kRoomsNL}, {L"FR", kRoomsFR}, {L"EN", kRoomsEN}, {L"", kRoomsEN}, {L"nl", kRoomsEN}};
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        // An older layout with its language: upgraded with the defaults.
        WriteConfig({L"Naam:      A", L"BTW nummer:      ", L"Straat:      ", L"Nummer:      ", L"Stad:      ",
                     L"Postcode:      ", L"AutoSave:      True", std::wstring(L"Taal:      ") + c.code});
        ASSERT_EQ(Start(), Outcome::Loaded);
        EXPECT_EQ(Config::Instance()->GetFavoriteTexts(), c.rooms) << platform::ToUtf8(c.code);
        // Stored and read back unchanged, accents and apostrophes included.
        Config::ReleaseInstance();
        ASSERT_EQ(Start(), Outcome::Loaded);
        EXPECT_EQ(Config::Instance()->GetFavoriteTexts(), c.rooms) << platform::ToUtf8(c.code);
    }
}

TEST_F(ConfigStartupTest, AFileThatCannotBeReadEndsStartUpWithTheUpgradeMessage) {
    // A directory under the file's name exists but cannot be opened as a file, which gives a read
    // error instead of a first start.
    std::filesystem::create_directory(ConfigPath());
    EXPECT_EQ(Start(), Outcome::Failed);
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kUpgradeFailed});
    EXPECT_TRUE(std::filesystem::is_directory(ConfigPath())) << "nothing is written";
}

TEST_F(ConfigStartupTest, AConfigurationFolderThatCannotBeMadeEndsStartUpWithTheReadMessage) {
    // SetUp made this folder, so it has to go before an ordinary file can take its name and block
    // it from being made again.
    std::filesystem::remove_all(home.ConfigDir());
    testing_support::WriteBytes(home.ConfigDir(), "a file where the folder should be");
    EXPECT_EQ(Start(), Outcome::Failed);
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kStartupReadFailed});
}

// Seven key lines are an older layout, so start-up must write. The new content goes to a temporary
// file that is then renamed over the old one; the hook deletes it in between, the rename fails,
// and the old bytes remain.
TEST_F(ConfigStartupTest, AnUpgradeThatCannotBeWrittenKeepsTheOldFile) {
    std::vector<std::wstring> old = {L"Naam:      Oud", L"BTW nummer:      ", L"Straat:      ",      L"Nummer:      ",
                                     L"Stad:      ",    L"Postcode:      ",   L"AutoSave:      True"};
    WriteConfig(old);
    const std::string original = Bytes();
    platform::testing_hooks::SetBeforeRenameHook([](const platform::Path& target) {
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
            if (entry.path().filename().string().starts_with(".config.cfg.tmp-")) {
                std::filesystem::remove(entry.path());
            }
        }
    });
    EXPECT_EQ(Start(), Outcome::Failed);
    EXPECT_EQ(Bytes(), original);
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kWriteFailedNL})
        << "the upgraded language is Dutch when the old file names none";
}

namespace {

// A message box that asks for the language while it is up, as the error log
// does; the other holder lets go of the file once a box has been shown.
class LanguageAskingUi : public testing_support::ScriptedUi {
public:
    explicit LanguageAskingUi(platform::NamedLock& other) : other_(other) {}
    // Records the box, then asks for a setting while the lock is still held, as a box on screen
    // might. Had the getter waited for the file it would open a second box in here, which maxDepth
    // would record.
    void ShowMessageBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon) override {
        ScriptedUi::ShowMessageBox(caption, text, icon);
        ++depth_;
        maxDepth = std::max(maxDepth, depth_);
        // Reached when a box opens inside another. Letting go of the file at once ends the
        // nesting, so the test fails with a depth of two instead of recursing without end.
        if (depth_ > 1) {
            other_.Unlock();
        }
        Config::Instance()->GetLanguage();
        // Has to follow the getter call: released earlier, the file would be free and the getter
        // would have nothing to wait for. Start-up can go on once the box returns.
        other_.Unlock();
        --depth_;
    }
    int maxDepth = 0;

private:
    // Not owned; the lock must outlive this object, so the test declares it first.
    platform::NamedLock& other_;
    int depth_ = 0;
};

} // namespace

TEST_F(ConfigStartupTest, WhileStartUpWaitsForTheFileAGetterAnswersAtOnce) {
    WriteConfig(CurrentLayoutLines());
    platform::NamedLock other(Config::kFileLockName);
    ASSERT_TRUE(other.TryLock());
    // The messages are read from this object rather than the fixture's, as it takes over the boxes
    // from here on.
    LanguageAskingUi asking(other);
    EXPECT_EQ(Start(), Outcome::Loaded);
    EXPECT_EQ(asking.maxDepth, 1) << "no box is shown from inside another";
    // One box was enough, and its text covers all languages because no language has been read yet
    // at that moment.
    EXPECT_EQ(asking.Messages(), std::vector<std::wstring>{expected::kFileInUseAll});
}
