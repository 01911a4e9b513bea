/*
 * Exercises the dialog that edits the favourites list, first on its own and then through the
 * settings file. The list travels as one text of names that each end in ';': the dialog splits it
 * on opening, edits the entries, and joins them again on OK. The first tests call the dialog's
 * handlers directly. The later ones let a scripted user interface answer when Favorites opens the
 * dialog, and then compare the whole file, the configuration in memory and the messages shown.
 * Config is one shared instance, so a test releases it before it loads another file.
 */
#include "favourites/ManageFavoritesDlg.h"

#include "favourites/Favorites.h"
#include "platform/NamedLock.h"
#include "settings/Config.h"
#include "settings/ConfigFixtures.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <functional>
#include <gtest/gtest.h>

using namespace config_fixtures;
using D = ManageFavoritesDlg;

namespace {

// The favourite texts line of the fixture.
constexpr std::size_t kTextsLine = 31;

// Config is released in TearDown, which runs before the members are destroyed, so the test home
// still exists at that point.
class ManageFavoritesTest : public ::testing::Test {
protected:
    void SetUp() override { Config::ReleaseInstance(); }
    void TearDown() override { Config::ReleaseInstance(); }

    // Writes a complete settings file with the given language and loads it as at startup. `lines`
    // keeps what was written, so a test can change one line of a copy and compare the whole file
    // with it. Messages from loading are dropped, so later checks see only their own.
    Config& Load(const std::wstring& language = L"NL") {
        lines = CurrentLayoutLines();
        lines[7] = L"Taal:      " + language;
        WriteConfig(lines);
        Config& config = *Config::Instance();
        EXPECT_EQ(config.LoadAtStartup(), Config::StartupOutcome::Loaded);
        ui.shown.clear();
        return config;
    }

    // The list must be set before OnInitDialog, which fills the entries from it.
    static D Opened(const std::wstring& list) {
        D dialog;
        dialog.SetList(list);
        dialog.OnInitDialog();
        return dialog;
    }

    // The dialog as the user works it; `ok` chooses OK or Cancel at the end.
    void Script(const std::function<void(D&)>& steps, bool ok) {
        // The handler runs only when the dialog is shown, after Script has returned, so it copies
        // `steps` and `ok`; references would dangle. It stays in place until the next Script
        // replaces it.
        ui.dialogs["ManageFavoritesDlg"] = [steps, ok](platform::DialogForm& form) {
            auto& dialog = static_cast<D&>(form);
            dialog.OnInitDialog();
            steps(dialog);
            // Cancel skips OnOkButton, the step that joins the entries back into the list.
            if (!ok) {
                return platform::DialogResult::Cancel;
            }
            dialog.OnOkButton();
            return platform::DialogResult::Ok;
        };
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
    std::vector<std::wstring> lines;
};

} // namespace

TEST_F(ManageFavoritesTest, TheListTextSplitsIntoEntriesAndOkJoinsThemAgain) {
    struct Case {
        const char* name;
        std::wstring list;
        std::vector<std::wstring> entries;
        std::wstring afterOk;
    };
    // The ';' ends a name instead of separating two: "a;b" and "a;b;" both give two entries, and
    // OK writes the closing ';' in either case. Empty and repeated names are kept.
    const Case cases[] = {
        {"empty", L"", {}, L""},
        {"three names", L"a;b;c;", {L"a", L"b", L"c"}, L"a;b;c;"},
        {"a last name without its ';'", L"a;b", {L"a", L"b"}, L"a;b;"},
        {"an empty name", L"a;;b;", {L"a", L"", L"b"}, L"a;;b;"},
        {"one name twice", L"a;a;", {L"a", L"a"}, L"a;a;"},
    };
    for (const auto& c : cases) {
        D dialog = Opened(c.list);
        EXPECT_EQ(dialog.Entries(), c.entries) << c.name;
        // Nothing is selected on opening, so there is nothing to delete or move yet.
        EXPECT_FALSE(dialog.DeleteEnabled()) << c.name;
        EXPECT_FALSE(dialog.SpinEnabled()) << c.name;
        dialog.OnOkButton();
        EXPECT_EQ(dialog.GetList(), c.afterOk) << c.name;
    }
}

TEST_F(ManageFavoritesTest, TheSpinMovesTheSelectedEntryOnePlaceWithinTheList) {
    struct Case {
        const char* name;
        std::int32_t selected;
        std::vector<std::int32_t> deltas;
        std::wstring list;
        std::int32_t selectedAfter;
    };
    // The selection travels with the entry: c at 2 moved by -1 changes places with b and is then
    // selected at 1. From 3, four steps up go 2, 1, 0, and the fourth has no effect.
    const Case cases[] = {
        {"up", 2, {-1}, L"a;c;b;d;", 1},
        {"down", 1, {1}, L"a;c;b;d;", 2},
        {"the first cannot go up", 0, {-1}, L"a;b;c;d;", 0},
        {"the last cannot go down", 3, {1}, L"a;b;c;d;", 3},
        {"the last to the top", 3, {-1, -1, -1, -1}, L"d;a;b;c;", 0},
        {"other steps do nothing", 1, {2, -2, 0}, L"a;b;c;d;", 1},
        {"nothing selected", -1, {-1, 1}, L"a;b;c;d;", -1},
    };
    for (const auto& c : cases) {
        D dialog = Opened(L"a;b;c;d;");
        dialog.OnListSelChange(c.selected);
        EXPECT_EQ(dialog.SpinEnabled(), c.selected >= 0) << c.name;
        for (std::int32_t delta : c.deltas) {
            // The answer is 0 for a refused step as well as for a move.
            EXPECT_EQ(dialog.OnSpinDeltaPos(delta), 0) << c.name;
        }
        EXPECT_EQ(dialog.Selection(), c.selectedAfter) << c.name;
        dialog.OnOkButton();
        EXPECT_EQ(dialog.GetList(), c.list) << c.name;
    }
}

TEST_F(ManageFavoritesTest, DeleteRemovesTheSelectedEntryAndDisablesTheControls) {
    D dialog = Opened(L"a;b;c;");
    dialog.OnListSelChange(1);
    EXPECT_TRUE(dialog.DeleteEnabled());
    dialog.OnDeleteButton();
    EXPECT_EQ(dialog.Entries(), (std::vector<std::wstring>{L"a", L"c"}));
    EXPECT_EQ(dialog.Selection(), -1);
    EXPECT_FALSE(dialog.DeleteEnabled());
    EXPECT_FALSE(dialog.SpinEnabled());
    // The first delete cleared the selection, so this one finds nothing to remove and both entries
    // stay.
    dialog.OnDeleteButton();
    EXPECT_EQ(dialog.Entries().size(), 2u);
    dialog.OnListSelChange(0);
    dialog.OnDeleteButton();
    // The remaining entry has shifted to index 0, and it has to be selected anew after the delete.
    dialog.OnListSelChange(0);
    dialog.OnDeleteButton();
    dialog.OnOkButton();
    EXPECT_EQ(dialog.GetList(), L"");
}

TEST_F(ManageFavoritesTest, CaptionAndButtonsFollowTheUserInterfaceLanguage) {
    struct Case {
        std::wstring language;
        std::wstring caption;
        std::wstring remove;
        std::wstring cancel;
    };
    // With an empty language the two kinds of text differ: the caption is English, the buttons are
    // Dutch.
    const Case cases[] = {
        {L"NL", L"Beheer Favorieten", L"Verwijder", L"Annuleren"},
        {L"FR", L"Gérer Les Favoris", L"Supprimer", L"Annuler"},
        {L"EN", L"Manage Favorites", L"Delete", L"Cancel"},
        {L"", L"Manage Favorites", L"Verwijder", L"Annuleren"},
    };
    for (const auto& c : cases) {
        // SetUp releases the instance once per test, but this loop loads a new configuration for
        // each row.
        Config::ReleaseInstance();
        Load(c.language);
        D dialog = Opened(L"a;");
        EXPECT_EQ(dialog.Caption(), c.caption);
        EXPECT_EQ(dialog.DeleteCaption(), c.remove);
        EXPECT_EQ(dialog.CancelCaption(), c.cancel);
    }
}

TEST_F(ManageFavoritesTest, ManagingTheTextsWritesTheEditedListOnOkAndNothingOnCancel) {
    Config& config = Load();
    const std::wstring texts = L"Inkomhal;Eetkamer;Hall d'Entrée;Salle à Manger;Children's Bedroom;";
    ASSERT_EQ(config.GetFavoriteTexts(), texts);
    // Raw bytes, so that even a rewrite with altered line ends or encoding after Cancel would
    // show.
    const std::string original = testing_support::ReadBytes(ConfigPath());

    Script(
        [](D& dialog) {
            dialog.OnListSelChange(0);
            dialog.OnDeleteButton();
        },
        false);
    EXPECT_FALSE(Favorites(config).ManageFavoriteTexts());
    EXPECT_EQ(testing_support::ReadBytes(ConfigPath()), original);
    EXPECT_EQ(config.GetFavoriteTexts(), texts);

    // OK without any edit still counts as success and leaves every line as it was.
    Script([](D&) {}, true);
    EXPECT_TRUE(Favorites(config).ManageFavoriteTexts());
    EXPECT_EQ(LinesOf(ConfigPath()), lines);

    // Entry 4, "Children's Bedroom", moves above "Salle à Manger"; then entry 0, "Inkomhal", goes.
    // Four names remain.
    Script(
        [](D& dialog) {
            dialog.OnListSelChange(4);
            dialog.OnSpinDeltaPos(-1);
            dialog.OnListSelChange(0);
            dialog.OnDeleteButton();
        },
        true);
    EXPECT_TRUE(Favorites(config).ManageFavoriteTexts());
    std::vector<std::wstring> want = lines;
    want[kTextsLine] = L"Eetkamer;Hall d'Entrée;Children's Bedroom;Salle à Manger;";
    EXPECT_EQ(LinesOf(ConfigPath()), want);
}

TEST_F(ManageFavoritesTest, ManagingTheTextsStopsWhenTheLockIsBusyOrTheReadFails) {
    Config& config = Load();
    // The script would answer OK, so a false result below cannot come from a cancelled dialog.
    Script([](D&) {}, true);
    {
        // Held only within this block: the second call must get past the lock to reach the failing
        // read.
        platform::NamedLock other(Config::LockName(Config::Group::Texts));
        ASSERT_TRUE(other.TryLock());
        EXPECT_FALSE(Favorites(config).ManageFavoriteTexts());
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kFileInUseNL});
    }
    ui.shown.clear();
    std::filesystem::remove(ConfigPath());
    // A directory in the file's place cannot be read as a file, whatever the user's permissions.
    std::filesystem::create_directory(ConfigPath());
    EXPECT_FALSE(Favorites(config).ManageFavoriteTexts());
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kReadFailedNL});
    // Covers both calls, since this record is not cleared in between: the lock and the read come
    // before the dialog.
    EXPECT_TRUE(ui.dialogsShown.empty());
    EXPECT_TRUE(std::filesystem::is_directory(ConfigPath())) << "nothing was written";
}

TEST_F(ManageFavoritesTest, SetFavoriteTextsReplacesTheTextsUnderTheirLock) {
    Config& config = Load();
    config.SetFavoriteTexts(L"Keuken;Garage;");
    std::vector<std::wstring> want = lines;
    want[kTextsLine] = L"Keuken;Garage;";
    EXPECT_EQ(LinesOf(ConfigPath()), want);
    EXPECT_EQ(config.GetFavoriteTexts(), L"Keuken;Garage;");

    platform::NamedLock other(Config::LockName(Config::Group::Texts));
    // Succeeds only if the first SetFavoriteTexts has let go of the lock.
    ASSERT_TRUE(other.TryLock());
    ui.shown.clear();
    config.SetFavoriteTexts(L"Tuin;");
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kFileInUseNL});
    // A refused change leaves the list in memory as it was, too.
    EXPECT_EQ(config.GetFavoriteTexts(), L"Keuken;Garage;");
}
