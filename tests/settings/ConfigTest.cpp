/*
 * Checks a running Config against its file: what getters return, what toggles and group changes
 * write, and what stays untouched. Load writes a file and passes it through start-up, and from
 * then on changes go to disk, while before it they live in memory. Tests then act behind Config's
 * back by rewriting or removing the file, holding its lock, or breaking the rename through a hook.
 * Most results are compared as whole files of bytes, so an unwanted change on any other line fails
 * as well. The hook and the Config instance outlive a test, so TearDown resets both.
 */
#include "settings/Config.h"

#include "ConfigFixtures.h"
#include "common/LanguageStrings.h"
#include "platform/Cp1252.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

using namespace config_fixtures;

namespace {

class ConfigTest : public ::testing::Test {
protected:
    void SetUp() override { Config::ReleaseInstance(); }
    void TearDown() override {
        Config::ReleaseInstance();
        platform::testing_hooks::SetBeforeRenameHook(nullptr);
    }

    // Uses the instance that exists, so a loop over cases releases it before the next call. The
    // check is an EXPECT because the fatal ASSERT form cannot be used in a function that returns a
    // value.
    Config& Load(const std::vector<std::wstring>& lines = CurrentLayoutLines()) {
        WriteConfig(lines);
        Config& config = *Config::Instance();
        EXPECT_EQ(config.LoadAtStartup(), Config::StartupOutcome::Loaded);
        return config;
    }
    // Takes its lines by value and hands back the changed copy, leaving the caller's list alone.
    // The index is not checked and must lie inside the list.
    static std::vector<std::wstring> With(std::vector<std::wstring> lines, std::size_t index, std::wstring line) {
        lines[index] = std::move(line);
        return lines;
    }
    static std::string Bytes() { return testing_support::ReadBytes(ConfigPath()); }

    // Makes every atomic write fail just before its rename by taking away the
    // temporary file, as a full disk or a vanished folder would.
    static void FailWrites() {
        // The hook stays active until it is set to null, so a test that wants a later write to
        // succeed has to clear it itself.
        platform::testing_hooks::SetBeforeRenameHook([](const platform::Path& target) {
            for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
                // The prefix comes from the target's own name: config.cfg gives
                // ".config.cfg.tmp-". Other files in the folder are left alone.
                if (entry.path().filename().string().starts_with("." + target.filename().string() + ".tmp-")) {
                    std::filesystem::remove(entry.path());
                }
            }
        });
    }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
};

} // namespace

TEST_F(ConfigTest, EachSettingChangeRewritesOnlyItsLineAndKeepsTheRestByteForByte) {
    // The line number counts from zero in the fixture's lines. The getter check is separate from
    // the byte check because memory and file could disagree.
    struct Case {
        const char* name;
        std::function<void(Config&)> change;
        std::function<void(Config&)> undo;
        std::size_t line;
        std::wstring changedLine;
        std::function<bool(Config&)> getterShowsChange;
    };
    // The expected values are the opposite of the fixture's. The legend is off there, so its
    // toggle gives True where the other document parts give False.
    const Case cases[] = {
        {"auto save", [](Config& c) { c.ToggleAutoSave(); }, [](Config& c) { c.ToggleAutoSave(); }, 6,
         L"AutoSave:      False", [](Config& c) { return !c.GetAutoSave(); }},
        {"language", [](Config& c) { c.SetLanguage(L"FR"); }, [](Config& c) { c.SetLanguage(L"NL"); }, 7,
         L"Taal:      FR", [](Config& c) { return c.GetLanguage() == L"FR"; }},
        {"cover page", [](Config& c) { c.ToggleAddCoverPage(); }, [](Config& c) { c.ToggleAddCoverPage(); }, 10,
         L"Add Cover Page:      False", [](Config& c) { return !c.GetAddCoverPage(); }},
        {"legend", [](Config& c) { c.ToggleAddLegend(); }, [](Config& c) { c.ToggleAddLegend(); }, 11,
         L"Add Legend:      True", [](Config& c) { return c.GetAddLegend(); }},
        {"cabinet designs", [](Config& c) { c.ToggleAddOntwerp(); }, [](Config& c) { c.ToggleAddOntwerp(); }, 12,
         L"Add Ontwerp:      False", [](Config& c) { return !c.GetAddOntwerp(); }},
        {"collapse switches", [](Config& c) { c.ToggleCollapseSwitches(); },
         [](Config& c) { c.ToggleCollapseSwitches(); }, 13, L"Collaps Switches:      True",
         [](Config& c) { return c.GetCollapseSwitches(); }},
    };
    const std::string original = FileBytes(CurrentLayoutLines());
    Config& config = Load();
    ASSERT_EQ(Bytes(), original) << "reading a current file writes nothing";
    // One Config serves all cases, so each undo must bring back the original bytes or the cases
    // after it would start from the wrong file.
    for (const auto& c : cases) {
        c.change(config);
        EXPECT_EQ(Bytes(), FileBytes(With(CurrentLayoutLines(), c.line, c.changedLine))) << c.name;
        EXPECT_TRUE(c.getterShowsChange(config)) << c.name;
        c.undo(config);
        EXPECT_EQ(Bytes(), original) << c.name;
    }
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ConfigTest, GettersReturnTheFilesSettings) {
    Config& config = Load();
    OwnerDataRecord owner;
    config.GetOwnerData(owner);
    EXPECT_EQ(owner.name, L"Elektro Havriotelunk");
    EXPECT_EQ(owner.city, L"Gent");
    EXPECT_EQ(owner.updateMail, L"info@havriotelunk.be");
    EXPECT_TRUE(config.GetAutoSave());
    EXPECT_TRUE(config.GetAddCoverPage());
    EXPECT_FALSE(config.GetAddLegend());
    EXPECT_TRUE(config.GetAddOntwerp());
    EXPECT_FALSE(config.GetCollapseSwitches());
    EXPECT_EQ(config.GetFavoriteTexts(), L"Inkomhal;Eetkamer;Hall d'Entrée;Salle à Manger;Children's Bedroom;");
    // GetFileTime gives the whole seconds of the file's stamp; the finer part is used just for
    // noticing changes.
    EXPECT_EQ(config.GetFileTime(), platform::StampOf(ConfigPath()).seconds);
}

TEST_F(ConfigTest, AGetterReReadsWhenTheFilesTimeOrSizeChangesAtFullPrecision) {
    Config& config = Load();
    // Makes sure the settings are current before the time is noted, so that what follows is
    // measured against a known stamp.
    ASSERT_EQ(config.GetLanguage(), L"NL");
    auto time = std::filesystem::last_write_time(ConfigPath());

    // Same length, same time: not seen as a change.
    WriteConfig(With(CurrentLayoutLines(), 7, L"Taal:      FR"));
    // Puts the old time back. NL and FR are equally long, so time and size both match what was
    // read and the getter keeps its old value.
    std::filesystem::last_write_time(ConfigPath(), time);
    EXPECT_EQ(config.GetLanguage(), L"NL");

    // A nanosecond later, within the same second: read.
    std::filesystem::last_write_time(ConfigPath(), time + std::chrono::nanoseconds(1));
    // Comparing whole seconds would miss this change. The step of one nanosecond needs a file
    // system that stores times that finely.
    EXPECT_EQ(config.GetLanguage(), L"FR");

    // The same time but another length: read.
    WriteConfig(With(With(CurrentLayoutLines(), 7, L"Taal:      EN"), 0, L"Naam:      Langer Bedrijf"));
    // Restores the time of the last read, so the length is the one thing that differs: the new
    // name has 14 characters where the old one had 20.
    std::filesystem::last_write_time(ConfigPath(), time + std::chrono::nanoseconds(1));
    EXPECT_EQ(config.GetLanguage(), L"EN");
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ConfigTest, BeforeStartUpTheSettingsLiveInMemoryOnly) {
    Config& config = *Config::Instance();
    EXPECT_EQ(config.GetLanguage(), L"") << "a fresh Config holds empty texts";
    config.SetLanguage(L"FR");
    // A fresh Config has auto save off, so one toggle turns it on.
    config.ToggleAutoSave();
    EXPECT_EQ(config.GetLanguage(), L"FR");
    EXPECT_TRUE(config.GetAutoSave());
    // Zero stands for no file having been read.
    EXPECT_EQ(config.GetFileTime(), 0);
    EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
    EXPECT_TRUE(ui.shown.empty());
}

// Config hands its language down to the texts whenever it reads, sets or drops one. The texts hold
// a copy, so they can lag behind the file until a getter notices the change.
TEST_F(ConfigTest, TheTextsTakeTheLanguageTheSettingsReadSetOrHoldBeforeStartUp) {
    Config::Instance()->SetLanguage(L"FR");
    EXPECT_EQ(UiLanguage(), L"FR") << "before start-up, from memory";
    Config::ReleaseInstance();
    EXPECT_EQ(UiLanguage(), L"") << "released: no language, as a fresh Config";

    Config& config = Load();
    EXPECT_EQ(UiLanguage(), L"NL") << "read at start-up";
    config.SetLanguage(L"EN");
    EXPECT_EQ(UiLanguage(), L"EN");
    // Another instance chose French: the next read of the settings hands it down.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The file says EN at this point and FR is equally long, so a newer time is the only sign of
    // the change; the pause before the write provides it.
    WriteConfig(With(CurrentLayoutLines(), 7, L"Taal:      FR"));
    EXPECT_EQ(UiLanguage(), L"EN") << "the texts do not read the settings themselves";
    // Called for its side effect: a getter for any setting rereads a changed file, and that passes
    // the new language on.
    config.GetAutoSave();
    EXPECT_EQ(UiLanguage(), L"FR");
    EXPECT_EQ(LoadLanguageString(4793), L"Gérer Les Favoris");
}

// An empty code and a lower-case "nl" match none of the three languages, so the user gets the text
// that holds them all.
TEST_F(ConfigTest, TheFileInUseMessageFollowsTheLanguage) {
    struct Case {
        std::wstring language;
        std::wstring text;
    };
    const Case cases[] = {
        {L"NL", expected::kFileInUseNL}, {L"FR", expected::kFileInUseFR},  {L"EN", expected::kFileInUseEN},
        {L"", expected::kFileInUseAll},  {L"nl", expected::kFileInUseAll},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        // No start-up has taken place, so this sets the language in memory without needing a file.
        Config::Instance()->SetLanguage(c.language);
        ui.shown.clear();
        Config::Instance()->ShowFileInUseMessage(false);
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{c.text}) << platform::ToUtf8(c.language);
    }
}

TEST_F(ConfigTest, WhileAnotherHolderHasTheFileNothingChanges) {
    const std::string original = FileBytes(CurrentLayoutLines());
    Config& config = Load();
    // Plays the part of another running instance by taking the same named lock.
    platform::NamedLock other(Config::kFileLockName);
    ASSERT_TRUE(other.TryLock());

    config.ToggleAutoSave();
    config.SetLanguage(L"EN");
    EXPECT_EQ(Bytes(), original);
    // Both messages are Dutch: the change to English was refused, so it may not colour its own
    // message either.
    EXPECT_EQ(ui.Messages(), (std::vector<std::wstring>{expected::kFileInUseNL, expected::kFileInUseNL}));

    // A change on disk cannot be read while the file is held: the getter keeps its value.
    WriteConfig(With(CurrentLayoutLines(), 7, L"Taal:      FR"));
    EXPECT_EQ(config.GetLanguage(), L"NL");
    EXPECT_TRUE(config.GetAutoSave()) << "the failed toggle changed nothing in memory either";
    other.Unlock();
    // The getter still sees the change after the lock is free. The skipped read must not have
    // noted the new stamp, or the file would look already read.
    EXPECT_EQ(config.GetLanguage(), L"FR");
}

TEST_F(ConfigTest, AFailedWriteKeepsTheOldFileAndSaysSoInTheLanguage) {
    struct Case {
        std::wstring language;
        std::wstring text;
    };
    // With no language set, this message falls back to English, unlike the file-in-use message,
    // which then uses all languages.
    const Case cases[] = {
        {L"NL", expected::kWriteFailedNL},
        {L"FR", expected::kWriteFailedFR},
        {L"EN", expected::kWriteFailedEN},
        {L"", expected::kWriteFailedEN},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        auto lines = With(CurrentLayoutLines(), 7, L"Taal:      " + c.language);
        Config& config = Load(lines);
        ui.shown.clear();
        // Set after Load, so that the fault strikes the toggle and not the preparation of the
        // case.
        FailWrites();
        config.ToggleAddLegend();
        platform::testing_hooks::SetBeforeRenameHook(nullptr);
        // The legend line still has its old value, as the failed rename left the former file in
        // place.
        EXPECT_EQ(Bytes(), FileBytes(lines));
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{c.text});
    }
}

TEST_F(ConfigTest, AFailedReadKeepsEverySettingAndTellsTheUser) {
    struct Case {
        std::wstring language;
        std::wstring text;
    };
    const Case cases[] = {
        {L"NL", expected::kReadFailedNL},
        {L"FR", expected::kReadFailedFR},
        {L"EN", expected::kReadFailedEN},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        auto lines = With(CurrentLayoutLines(), 7, L"Taal:      " + c.language);
        Config& config = Load(lines);
        ui.shown.clear();

        // The file can no longer be read as a file.
        std::filesystem::remove(ConfigPath());
        // A directory of the same name exists but cannot be read as a file. That is a failed read,
        // which is not the same as a missing file: the latter is written back from memory without
        // a message.
        std::filesystem::create_directory(ConfigPath());
        EXPECT_EQ(config.GetLanguage(), c.language);
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{c.text});
        // A toggle has to read the changed file before it may write. As that read fails, the
        // toggle is given up and the legend stays off, as in the fixture.
        config.ToggleAddLegend();
        EXPECT_FALSE(config.GetAddLegend()) << "a toggle after a failed read changes nothing";

        // Readable again: the settings are whole, and the next write keeps every section.
        std::filesystem::remove(ConfigPath());
        WriteConfig(lines);
        config.ToggleAddLegend();
        // One toggle from the fixture's False gives True, with all other lines intact. Had the
        // failed read emptied the settings, this write would have carried the loss to disk.
        EXPECT_EQ(Bytes(), FileBytes(With(lines, 11, L"Add Legend:      True")));
    }
}

// A missing file is no error while running: the getter answers from memory without a message, and
// its file time becomes zero.
TEST_F(ConfigTest, AFileRemovedWhileRunningIsWrittenBackWhole) {
    Config& config = Load();
    std::filesystem::remove(ConfigPath());
    EXPECT_EQ(config.GetLanguage(), L"NL");
    EXPECT_EQ(config.GetFileTime(), 0);
    config.ToggleAddLegend();
    // There is no file left to edit line by line, so the whole of it is written from memory, in
    // the layout Config itself produces.
    EXPECT_EQ(Bytes(), FileBytes(With(CurrentLayoutLinesAsWritten(), 11, L"Add Legend:      True")));
    EXPECT_TRUE(ui.shown.empty());
}

TEST_F(ConfigTest, AGroupChangeWritesOnlyItsGroupOverWhatTheFileHoldsThen) {
    Config& config = Load();
    auto others = CurrentLayoutLines();
    others[0] = L"Naam:      Ander Bedrijf";
    // One record more in an earlier section, which moves the lines after it down by one.
    others.insert(others.begin() + 21, L"Nieuw 2P;2P;25;;;;Ja;;3;C;30;;;A;;;");

    // The callback edits a copy of the settings. Once it returns, the parts of the group are laid
    // over what the file holds at that moment, so the other instance's name and record survive.
    auto outcome = config.ChangeGroup(Config::Group::Texts, [&](ConfigFileContents& contents) {
        // Another instance writes other groups while this change is under way.
        WriteConfig(others);
        contents.favoriteTexts = L"Keuken;";
        // The street belongs to another group, so this edit must be dropped on saving.
        contents.ownerData.street = L"not this group's";
        return true;
    });
    EXPECT_EQ(outcome, Config::GroupChange::Saved);
    auto expectedLines = others;
    // The texts stood at index 31 and moved to 32 because of the inserted record.
    expectedLines[32] = L"Keuken;";
    EXPECT_EQ(Bytes(), FileBytes(expectedLines));

    OwnerDataRecord owner;
    config.GetOwnerData(owner);
    // Memory takes over the other instance's name too, since it follows the file as saved.
    EXPECT_EQ(owner.name, L"Ander Bedrijf");
    EXPECT_EQ(owner.street, L"Kerkstraat");
    EXPECT_EQ(config.GetFavoriteTexts(), L"Keuken;");
}

// Returning false abandons the change: the stamp stays the same, and the name edited in the copy
// never reaches the settings.
TEST_F(ConfigTest, AGroupChangeThatKeepsNothingWritesNothing) {
    Config& config = Load();
    auto before = platform::StampOf(ConfigPath());
    auto outcome = config.ChangeGroup(Config::Group::UserData, [](ConfigFileContents& contents) {
        contents.ownerData.name = L"changed, then given up";
        return false;
    });
    EXPECT_EQ(outcome, Config::GroupChange::Kept);
    EXPECT_EQ(platform::StampOf(ConfigPath()), before);
    OwnerDataRecord owner;
    config.GetOwnerData(owner);
    EXPECT_EQ(owner.name, L"Elektro Havriotelunk");
}

TEST_F(ConfigTest, EachGroupWritesItsOwnParts) {
    // The lock name is spelled out here, so renaming a lock in the code fails this test. Instances
    // that use different names for a group would no longer keep each other out.
    struct Case {
        Config::Group group;
        const wchar_t* lockName;
        std::function<void(ConfigFileContents&)> change;
        std::function<bool(const ConfigFileContents&)> written;
    };
    const Case cases[] = {
        {Config::Group::UserData, L"theUserDataMutex",
         [](ConfigFileContents& c) {
             c.ownerData.vatNumber = L"BE9";
             c.ownerData.sendMails = true;
         },
         [](const ConfigFileContents& c) { return c.ownerData.vatNumber == L"BE9" && c.ownerData.sendMails; }},
        {Config::Group::Favorites, L"theFavoritesMutex",
         [](ConfigFileContents& c) {
             c.diffFavorites.clear();
             // AddRecord fills a short record up to its full number of fields, which is why the
             // check below looks at how it begins rather than at the whole text.
             AddRecord(c, RecordSection::Auts, L"A;");
         },
         [](const ConfigFileContents& c) {
             return c.diffFavorites.empty() && c.autFavorites.back().starts_with(L"A;");
         }},
        {Config::Group::Texts, L"theTextsMutex", [](ConfigFileContents& c) { c.favoriteTexts.clear(); },
         [](const ConfigFileContents& c) { return c.favoriteTexts.empty(); }},
        {Config::Group::Selvs, L"theSELVsMutex",
         [](ConfigFileContents& c) { AddRecord(c, RecordSection::Selvs, L"S;"); },
         [](const ConfigFileContents& c) { return c.selvFavorites.size() == 3; }},
        {Config::Group::Situatieschemas, L"theSituatieschemasMutex",
         [](ConfigFileContents& c) {
             c.inverterFavorites.clear();
             AddRecord(c, RecordSection::Strings, L"P;");
             c.batteryFavorites.clear();
         },
         [](const ConfigFileContents& c) {
             // The fixture has one string record, so adding one makes two, while the other two
             // lists were emptied.
             return c.inverterFavorites.empty() && c.pvStringFavorites.size() == 2 && c.batteryFavorites.empty();
         }},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Config& config = Load();
        EXPECT_EQ(Config::LockName(c.group), c.lockName);
        EXPECT_EQ(config.ChangeGroup(c.group,
                                     [&](ConfigFileContents& contents) {
                                         c.change(contents);
                                         return true;
                                     }),
                  Config::GroupChange::Saved);
        ConfigFileContents onDisk = ReadConfigLines(LinesOf(ConfigPath()));
        EXPECT_TRUE(c.written(onDisk)) << platform::ToUtf8(c.lockName);
        ConfigFileContents rest = ReadConfigLines(CurrentLayoutLines());
        // Copies the group's own parts from the file into the fixture's contents. Whatever still
        // differs after that lies outside the group and fails the comparison.
        CopyParts(onDisk, rest, Config::PartsOf(c.group));
        EXPECT_EQ(onDisk, rest) << platform::ToUtf8(c.lockName) << ": nothing outside the group changed";
    }
}

namespace {

// A file that a user or a newer version has made its own: a key line with
// fewer spaces than six, a key line more, a short line of equal signs, a note
// between sections, a section this version does not know, and records with a
// lone carriage return, bytes the code page leaves undefined and every byte
// but the line feed.
std::vector<std::wstring> FileOfItsOwn() {
    auto lines = CurrentLayoutLines();
    // Searches anew on each use because an insert makes earlier iterators invalid. The line must
    // exist, since the result is used without a check.
    auto at = [&](const std::wstring& line) { return std::find(lines.begin(), lines.end(), line); };
    *at(L"Postcode:      9000") = L"Postcode:    9000";
    // An unknown key after the last known one; a change to another key has to leave it where it
    // stands.
    lines.insert(at(L"Defaults Reset:      True") + 1, L"Thema:      Donker");
    *(at(L"Favorite Diffs") + 1) = L"=====";
    // The insert goes before the section title, so the note and its empty line end up between two
    // sections and belong to neither.
    lines.insert(at(L"Favorite SELVs"), {L"Notitie van de installateur", L""});
    lines.insert(at(L"Favorite Batteries"), {L"Favorite Kabels", L"===============", L"XVB 3G2,5;", L"", L""});
    lines.push_back(L"Oud\r;\x81\x8D\x8F\x90\x9D;");
    std::string everyByte;
    // Counts in an int, since an unsigned char would wrap from 255 to 0 and never end the loop.
    // The line feed is left out because it would split the record, which leaves 255 bytes.
    for (int b = 0; b < 256; ++b) {
        if (b != '\n') {
            everyByte += static_cast<char>(b);
        }
    }
    lines.push_back(platform::DecodeCp1252(everyByte) + L";");
    // Its carriage return follows the last semicolon, outside any field, so it lasts until the
    // section is rewritten.
    lines.push_back(L"Laatste;\r");
    return lines;
}

} // namespace

TEST_F(ConfigTest, AChangeRewritesOnlyWhatItOwnsAndKeepsEveryOtherLineAsTheFileHasIt) {
    using Lines = std::vector<std::wstring>;
    auto find = [](Lines& lines, const std::wstring& line) { return std::find(lines.begin(), lines.end(), line); };
    // The expected file is the starting file with a small edit applied, so anything a change
    // touches beyond that edit shows as a difference.
    struct Case {
        const char* name;
        std::function<void(Config&)> change;
        std::function<void(Lines&)> expectedEdit;
    };
    // Turns an edit of the contents into a change on Config. Group and edit are held by value, as
    // the returned function is called long after this one has ended.
    auto group = [](Config::Group g, std::function<void(ConfigFileContents&)> edit) {
        return [g, edit](Config& config) {
            EXPECT_EQ(config.ChangeGroup(g,
                                         [&](ConfigFileContents& c) {
                                             edit(c);
                                             return true;
                                         }),
                      Config::GroupChange::Saved);
        };
    };
    // The two cases saved unchanged matter most for records that are not in the current layout: a
    // section whose records stay equal keeps its old bytes. Where a record is added, it goes after
    // the last one and before the two empty lines, filled up to its full count; "Nieuw;" gets
    // fifteen more semicolons for sixteen fields.
    const Case cases[] = {
        {"a toggle", [](Config& c) { c.ToggleAutoSave(); },
         [&](Lines& l) { *find(l, L"AutoSave:      True") = L"AutoSave:      False"; }},
        {"the language", [](Config& c) { c.SetLanguage(L"FR"); },
         [&](Lines& l) { *find(l, L"Taal:      NL") = L"Taal:      FR"; }},
        {"the company data",
         group(Config::Group::UserData, [](ConfigFileContents& c) { c.ownerData.vatNumber = L"BE9"; }),
         [&](Lines& l) { *find(l, L"BTW nummer:      BE0123.456.789") = L"BTW nummer:      BE9"; }},
        {"the protection devices",
         group(Config::Group::Favorites, [](ConfigFileContents& c) { AddRecord(c, RecordSection::Auts, L"Nieuw;"); }),
         [&](Lines& l) { l.insert(find(l, L"Favorite Texts") - 2, L"Nieuw;" + std::wstring(15, L';')); }},
        {"the protection devices saved unchanged", group(Config::Group::Favorites, [](ConfigFileContents&) {}),
         [](Lines&) {}},
        {"the situation plan saved unchanged", group(Config::Group::Situatieschemas, [](ConfigFileContents&) {}),
         [](Lines&) {}},
        {"the texts", group(Config::Group::Texts, [](ConfigFileContents& c) { c.favoriteTexts = L"Keuken;"; }),
         [&](Lines& l) { *(find(l, L"Favorite Texts") + 2) = L"Keuken;"; }},
        {"the modules", group(Config::Group::Selvs, [](ConfigFileContents& c) { c.selvFavorites.clear(); }),
         [&](Lines& l) {
             // Skips the title and its rule, which stay in the file when the last record goes. The
             // fixture has two modules.
             auto first = find(l, L"Favorite SELVs") + 2;
             l.erase(first, first + 2);
         }},
        {"the situation plan",
         group(Config::Group::Situatieschemas,
               [](ConfigFileContents& c) { AddRecord(c, RecordSection::Batteries, L"Extra;"); }),
         [&](Lines& l) {
             // The section that changes is written in the current layout
             // (text after a last field goes, missing fields are added).
             ConfigFileContents c = ReadConfigLines(l);
             AddRecord(c, RecordSection::Batteries, L"Extra;");
             // The file's own odd records take the current layout here: "Laatste;" with its
             // carriage return becomes a record of six fields, five of them empty, and the return
             // is gone.
             auto records = RecordLines(c, RecordSection::Batteries);
             EXPECT_EQ(records[1], L"Thuis 5€ µ;5;Merk ;Model  ;;;");
             EXPECT_EQ(records[4], L"Laatste;;;;;;");
             EXPECT_EQ(records.back(), L"Extra;;;;;;");
             // Erasing up to the end works because the batteries are the last section; with
             // another section behind it, this would take that away too.
             l.erase(find(l, L"Favorite Batteries") + 2, l.end());
             l.insert(l.end(), records.begin(), records.end());
         }},
    };
    for (const auto& c : cases) {
        Config::ReleaseInstance();
        Config& config = Load(FileOfItsOwn());
        // The odd lines must survive start-up first, or the comparison after the change would
        // blame the wrong step.
        ASSERT_EQ(Bytes(), FileBytes(FileOfItsOwn())) << "reading writes nothing";
        c.change(config);
        // Built again from scratch, so edits from an earlier case cannot carry over.
        Lines expectedLines = FileOfItsOwn();
        c.expectedEdit(expectedLines);
        EXPECT_EQ(Bytes(), FileBytes(expectedLines)) << c.name;
    }
    EXPECT_TRUE(ui.shown.empty());
}

// With no section to replace, Config cannot edit in place and writes the whole file from its
// contents instead.
TEST_F(ConfigTest, AChangeToASectionTheFileLacksWritesTheFileWholeAndKeepsEveryRecord) {
    auto lines = CurrentLayoutLines();
    auto strings = std::find(lines.begin(), lines.end(), L"Favorite Strings");
    lines.erase(strings, strings + 5); // the section and its two empty lines
    Config& config = Load(lines);
    ASSERT_EQ(Bytes(), FileBytes(lines)) << "start-up leaves a file with texts and modules as it is";

    EXPECT_EQ(config.ChangeGroup(Config::Group::Situatieschemas,
                                 [](ConfigFileContents& c) {
                                     AddRecord(c, RecordSection::Strings, L"Noord;");
                                     return true;
                                 }),
              Config::GroupChange::Saved);
    // Worked out from the full fixture, with the strings replaced by the one new record. This way
    // a record lost from any other section would show.
    ConfigFileContents expected = ReadConfigLines(CurrentLayoutLines());
    ClearRecords(expected, RecordSection::Strings);
    AddRecord(expected, RecordSection::Strings, L"Noord;");
    auto written = LinesOf(ConfigPath());
    EXPECT_EQ(written, ConfigLines(expected));
    // Reading the result back checks that the written form loses nothing, on top of matching line
    // for line.
    EXPECT_EQ(ReadConfigLines(written), expected);
}

// Values are found by line, so a break inside one would push its rest onto a line of its own. On
// saving, a break becomes one space, and a carriage return with line feed counts as one break:
// "Straat\r\nNummer" gives "Straat Nummer".
TEST_F(ConfigTest, ALineBreakInAValueCannotShiftTheLinesAfterIt) {
    Config& config = Load();
    EXPECT_EQ(config.ChangeGroup(Config::Group::UserData,
                                 [](ConfigFileContents& c) {
                                     c.ownerData.name = L"Eerste\nTweede";
                                     c.ownerData.street = L"Straat\r\nNummer";
                                     return true;
                                 }),
              Config::GroupChange::Saved);
    EXPECT_EQ(config.ChangeGroup(Config::Group::Texts,
                                 [](ConfigFileContents& c) {
                                     c.favoriteTexts = L"Keuken;\nBerging;";
                                     return true;
                                 }),
              Config::GroupChange::Saved);
    EXPECT_EQ(config.ChangeGroup(Config::Group::Selvs,
                                 [](ConfigFileContents& c) {
                                     c.selvFavorites.clear();
                                     // Pushed straight into the list instead of through AddRecord,
                                     // so the break reaches the saving step as it is.
                                     c.selvFavorites.push_back(L"Eerste\nTweede;;;;;;;;");
                                     return true;
                                 }),
              Config::GroupChange::Saved);

    auto expectedLines = CurrentLayoutLines();
    expectedLines[0] = L"Naam:      Eerste Tweede";
    expectedLines[2] = L"Straat:      Straat Nummer";
    *(std::find(expectedLines.begin(), expectedLines.end(), L"Favorite Texts") + 2) = L"Keuken; Berging;";
    auto selvs = std::find(expectedLines.begin(), expectedLines.end(), L"Favorite SELVs") + 2;
    // Erase gives back a valid position where the two old records stood, and the new record goes
    // in there; the iterator from before the erase can no longer be used.
    selvs = expectedLines.erase(selvs, selvs + 2);
    expectedLines.insert(selvs, L"Eerste Tweede;;;;;;;;");
    EXPECT_EQ(Bytes(), FileBytes(expectedLines));

    OwnerDataRecord owner;
    config.GetOwnerData(owner);
    EXPECT_EQ(owner.name, L"Eerste Tweede") << "memory holds what the file holds";
    // This number stands on the line after the name, so it would be the first to go wrong if the
    // break had been written out.
    EXPECT_EQ(owner.vatNumber, L"BE0123.456.789");
}
