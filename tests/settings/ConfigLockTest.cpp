// Two instances of the program sharing config.cfg: the second instance is a
// child process of the test binary, started with its own Config.
#include "settings/Config.h"

#include "ConfigFixtures.h"
#include "common/QuestionDlg.h"
#include "favourites/FavoriteRecords.h"
#include "favourites/Favorites.h"
#include "favourites/ManageFavoritesDlg.h"
#include "platform/NamedLock.h"
#include "platform/Text.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <csignal>
#include <gtest/gtest.h>
#include <string>

using namespace config_fixtures;
using Group = Config::Group;

namespace {

// The tests that go through all groups use this list. A new group must be added here and get a
// case in Mark.
constexpr Group kGroups[] = {Group::UserData, Group::Favorites, Group::Texts, Group::Selvs, Group::Situatieschemas};

// What one instance changes in a group: slot 0 is the first instance's change,
// slot 1 the second's, in different fields or records of the same group.
void Mark(Group group, ConfigFileContents& c, const std::wstring& marker, int slot) {
    // A marker followed by a semicolon is a record with only its name filled in. Texts and Selvs
    // have a single list, so there the slot makes no difference and both changes are added to the
    // same one.
    switch (group) {
    case Group::UserData:
        (slot == 0 ? c.ownerData.name : c.ownerData.street) = marker;
        break;
    case Group::Favorites:
        AddRecord(c, slot == 0 ? RecordSection::Diffs : RecordSection::Auts, marker + L";");
        break;
    case Group::Texts:
        c.favoriteTexts += marker + L";";
        break;
    case Group::Selvs:
        AddRecord(c, RecordSection::Selvs, marker + L";");
        break;
    case Group::Situatieschemas:
        AddRecord(c, slot == 0 ? RecordSection::Omvormers : RecordSection::Batteries, marker + L";");
        break;
    }
}

// Looks in the file on disk, not in the settings in memory, so it shows what was really saved. The
// marker may stand anywhere in a line, so two markers in one test must not contain each other.
bool HasMark(const std::wstring& marker) {
    for (const auto& line : LinesOf(ConfigPath())) {
        if (platform::Find(line, marker) >= 0) {
            return true;
        }
    }
    return false;
}

// Child: loads the settings, changes one group and waits inside the change
// until told to go on. Arguments: group, marker, inside flag, go flag.
const bool kChangeGroupChild = testing_support::RegisterChild("config-change-group", [](const auto& args) {
    // The group arrives as its enum number, which the tests produce with the matching cast to int.
    auto group = static_cast<Group>(std::stoi(args.at(0)));
    std::wstring marker = platform::FromUtf8(args.at(1));
    Config& config = *Config::Instance();
    // Exit code 3 means that the child never got as far as its real work. Code 1 means that the
    // change was not saved.
    if (config.LoadAtStartup() != Config::StartupOutcome::Loaded) {
        return 3;
    }
    auto outcome = config.ChangeGroup(group, [&](ConfigFileContents& contents) {
        Mark(group, contents, marker, 0);
        // Raised from within the callback, so once the parent sees the flag, this process holds
        // the group and its change exists only in memory.
        Touch(args.at(2));
        // If the go flag does not come in time, the callback returns false. The change is then not
        // saved and the child ends with 1.
        return WaitFor(args.at(3));
    });
    return outcome == Config::GroupChange::Saved ? 0 : 1;
});

// Child: keeps the file open (a read for a write that follows) until told to go on.
const bool kHoldFileChild = testing_support::RegisterChild("config-hold-file", [](const auto& args) {
    Config& config = *Config::Instance();
    if (config.LoadAtStartup() != Config::StartupOutcome::Loaded || !config.Refresh(false, false)) {
        return 3;
    }
    // Raised only after Refresh has succeeded, so the parent can count on the file being held.
    Touch(args.at(0));
    // The answer is kept until after CloseFile, so the file is closed even when the wait runs out.
    bool told = WaitFor(args.at(1));
    config.CloseFile();
    return told ? 0 : 1;
});

// Child: holds the file lock from its start, before any settings exist, until told to go on.
const bool kHoldLockChild = testing_support::RegisterChild("config-hold-lock", [](const auto& args) {
    // The lock object lives until the lambda returns, so the lock is held for the whole wait. No
    // Config is created here, which leaves the file lock as the only thing in the other instance's
    // way.
    platform::NamedLock file(Config::kFileLockName);
    if (!file.TryLock()) {
        return 3;
    }
    Touch(args.at(0));
    return WaitFor(args.at(1)) ? 0 : 1;
});

// Child: one toggle, as another instance's ribbon would.
const bool kToggleChild = testing_support::RegisterChild("config-toggle", [](const auto&) {
    Config& config = *Config::Instance();
    if (config.LoadAtStartup() != Config::StartupOutcome::Loaded) {
        return 3;
    }
    // The fixture has this option False, so one toggle must make it True. Exit code 0 reports just
    // that.
    config.ToggleCollapseSwitches();
    return config.GetCollapseSwitches() ? 0 : 1;
});

// Child: adds an inverter favourite named after the marker, and waits in the
// name question until told to go on. Arguments: marker, inside flag, go flag.
const bool kAddFavoriteChild = testing_support::RegisterChild("config-add-favorite", [](const auto& args) {
    testing_support::ScriptedUi ui;
    std::wstring marker = platform::FromUtf8(args.at(0));
    bool told = false;
    // Runs in place of the question while AddInverterFavorite is still busy, so the parent can act
    // at the moment when a user would be typing the name.
    ui.dialogs["QuestionDlg"] = [&](platform::DialogForm& form) {
        auto& question = dynamic_cast<QuestionDlg&>(form);
        question.OnInitDialog();
        Touch(args.at(1));
        told = WaitFor(args.at(2));
        // An answer that OnOK refuses ends the dialog as cancelled, so the script cannot get stuck
        // in it.
        return question.OnOK(marker) ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    Config& config = *Config::Instance();
    if (config.LoadAtStartup() != Config::StartupOutcome::Loaded) {
        return 3;
    }
    Omvormer inverter;
    // A value that differs from the fixture's inverters, so the parent can check that the right
    // record was saved.
    inverter.SetPeakPower(L"12");
    Favorites(config).AddInverterFavorite(inverter);
    // Success also requires that no message box came up in this process.
    return told && ui.shown.empty() ? 0 : 1;
});

class ConfigLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each value comes from registering a child entry point. A test that starts a child cannot
        // work if one of them is missing, so this is checked first.
        ASSERT_TRUE(kChangeGroupChild && kHoldFileChild && kHoldLockChild && kToggleChild && kAddFavoriteChild);
        // Drops an instance left from before, so that the next call to Instance starts anew and
        // reads the file written here.
        Config::ReleaseInstance();
        WriteConfig(CurrentLayoutLines());
        ASSERT_EQ(Config::Instance()->LoadAtStartup(), Config::StartupOutcome::Loaded);
    }
    // Runs before the members are destroyed, so the instance goes while the test home and the
    // scripted UI still exist.
    void TearDown() override { Config::ReleaseInstance(); }

    // Flag files stand in the test home and are passed on as full paths, so parent and child mean
    // the same file.
    std::string Flag(const std::string& name) const { return (home.Root() / name).string(); }
    static std::string Bytes() { return testing_support::ReadBytes(ConfigPath()); }

    testing_support::TestHome home;
    testing_support::ScriptedUi ui;
};

} // namespace

TEST_F(ConfigLockTest, ABusyGroupLockMeansTheFileInUseMessageAndNoChange) {
    Config& config = *Config::Instance();
    const std::string original = Bytes();
    for (Group group : kGroups) {
        // Takes the group's lock by its name within this same process, which is enough to make
        // ChangeGroup find it busy. The lock lasts for one round of the loop, since the next
        // rounds expect this group to be free.
        platform::NamedLock other(Config::LockName(group));
        ASSERT_TRUE(other.TryLock());
        ui.shown.clear();
        bool ran = false;
        auto outcome = config.ChangeGroup(group, [&](ConfigFileContents&) {
            ran = true;
            return true;
        });
        EXPECT_EQ(outcome, Config::GroupChange::Busy) << platform::ToUtf8(Config::LockName(group));
        // The refusal must come before the callback, or a caller could start asking the user for
        // something that cannot be saved.
        EXPECT_FALSE(ran);
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kFileInUseNL});
        EXPECT_EQ(Bytes(), original);

        // Every other group goes ahead.
        for (Group another : kGroups) {
            if (another != group) {
                // Returning false gives Kept instead of Saved, so these calls try the lock without
                // changing anything. Five groups with four others each make twenty such calls.
                EXPECT_EQ(config.ChangeGroup(another, [](ConfigFileContents&) { return false; }),
                          Config::GroupChange::Kept);
            }
        }
    }
}

TEST_F(ConfigLockTest, TwoInstancesRacingOnOneGroupLoseNothing) {
    Config& config = *Config::Instance();
    for (Group group : kGroups) {
        std::string name = platform::ToUtf8(Config::LockName(group));
        // The lock name makes the flag names different for each group. With a shared name, the
        // flag of an earlier round would end the wait at once.
        std::string inside = Flag(name + ".inside");
        std::string go = Flag(name + ".go");
        std::wstring theirs = L"theirs-" + Config::LockName(group);
        std::wstring mine = L"mine-" + Config::LockName(group);

        int child = testing_support::StartChild(
            "config-change-group", {std::to_string(static_cast<int>(group)), platform::ToUtf8(theirs), inside, go});
        ASSERT_GT(child, 0);
        // From here on the child is inside its change and stays there until the go flag, so the
        // refusal below does not depend on timing.
        ASSERT_TRUE(WaitFor(inside)) << name;

        // The other instance is in the middle of its change: this one is told and changes nothing.
        ui.shown.clear();
        const std::string before = Bytes();
        auto outcome = config.ChangeGroup(group, [&](ConfigFileContents& c) {
            Mark(group, c, mine, 1);
            return true;
        });
        EXPECT_EQ(outcome, Config::GroupChange::Busy) << name;
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kFileInUseNL}) << name;
        // The child has not written yet either, so the file must be the same to the byte.
        EXPECT_EQ(Bytes(), before) << name;

        Touch(go);
        EXPECT_EQ(testing_support::WaitChild(child), 0) << name;
        EXPECT_TRUE(HasMark(theirs)) << name;

        // Once it is done, this instance's change goes in beside it.
        outcome = config.ChangeGroup(group, [&](ConfigFileContents& c) {
            Mark(group, c, mine, 1);
            return true;
        });
        EXPECT_EQ(outcome, Config::GroupChange::Saved) << name;
        EXPECT_TRUE(HasMark(theirs)) << name;
        EXPECT_TRUE(HasMark(mine)) << name;
    }
}

TEST_F(ConfigLockTest, ChangesOfTwoGroupsAtOnceAreBothKept) {
    Config& config = *Config::Instance();
    std::string inside = Flag("favorites.inside");
    std::string go = Flag("favorites.go");
    int child = testing_support::StartChild(
        "config-change-group", {std::to_string(static_cast<int>(Group::Favorites)), "their-diff", inside, go});
    ASSERT_GT(child, 0);
    // The child has read its contents by now and saves them last. If it wrote everything it holds,
    // it would undo the changes made below, so its save may only touch its own group.
    ASSERT_TRUE(WaitFor(inside));

    // While the other instance edits the protection devices, this one changes
    // the texts, the company data and an option, and writes them.
    EXPECT_EQ(config.ChangeGroup(Group::Texts,
                                 [](ConfigFileContents& c) {
                                     c.favoriteTexts = L"Zolder;";
                                     return true;
                                 }),
              Config::GroupChange::Saved);
    EXPECT_EQ(config.ChangeGroup(Group::UserData,
                                 [](ConfigFileContents& c) {
                                     c.ownerData.name = L"Mijn Bedrijf";
                                     return true;
                                 }),
              Config::GroupChange::Saved);
    // The fixture has the legend off, so this single toggle turns it on.
    config.ToggleAddLegend();

    Touch(go);
    ASSERT_EQ(testing_support::WaitChild(child), 0);
    auto contents = ReadConfigLines(LinesOf(ConfigPath()));
    // New records go to the back of the list, so the last device is the one from the child.
    EXPECT_EQ(RecordName(contents.diffFavorites.back()), L"their-diff");
    EXPECT_EQ(contents.favoriteTexts, L"Zolder;");
    EXPECT_EQ(contents.ownerData.name, L"Mijn Bedrijf");
    EXPECT_TRUE(contents.ownerData.addLegend);
    // No one touched the batteries, so both fixture records must still be there.
    EXPECT_EQ(contents.batteryFavorites.size(), 2u);
}

TEST_F(ConfigLockTest, ALockLeftByAnInstanceThatDiedIsFree) {
    Config& config = *Config::Instance();
    std::string inside = Flag("dead.inside");
    // Nothing ever creates the "dead.never" flag, so the child is still inside its change when it
    // is killed.
    int child = testing_support::StartChild("config-change-group", {std::to_string(static_cast<int>(Group::Selvs)),
                                                                    "never-saved", inside, Flag("dead.never")});
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitFor(inside));
    // Shows that the child really holds the group. Without this, the success after the kill would
    // prove nothing.
    EXPECT_EQ(config.ChangeGroup(Group::Selvs, [](ConfigFileContents&) { return false; }), Config::GroupChange::Busy);

    // SIGKILL cannot be caught, so no destructor or other clean-up runs in the child. The lock has
    // to become free through the end of the process alone.
    kill(child, SIGKILL);
    // Waits until the process is gone before the next attempt. Its exit code says nothing here and
    // is ignored.
    testing_support::WaitChild(child);
    EXPECT_EQ(config.ChangeGroup(Group::Selvs,
                                 [](ConfigFileContents& c) {
                                     c.selvFavorites.clear();
                                     return true;
                                 }),
              Config::GroupChange::Saved);
    // The child's mark was only in its memory, so it must not be in the file.
    EXPECT_FALSE(HasMark(L"never-saved"));
    EXPECT_TRUE(ReadConfigLines(LinesOf(ConfigPath())).selvFavorites.empty());
}

TEST_F(ConfigLockTest, AnotherInstanceHoldingTheFileMakesAToggleFailWithTheMessage) {
    Config& config = *Config::Instance();
    std::string inside = Flag("file.inside");
    std::string go = Flag("file.go");
    int child = testing_support::StartChild("config-hold-file", {inside, go});
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitFor(inside));

    const std::string original = Bytes();
    config.ToggleAddLegend();
    // A refused toggle leaves the file as it was and tells the user once.
    EXPECT_EQ(Bytes(), original);
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kFileInUseNL});

    Touch(go);
    EXPECT_EQ(testing_support::WaitChild(child), 0);
    config.ToggleAddLegend();
    // The option starts False, so True after the second toggle means that the refused one did not
    // count.
    EXPECT_TRUE(config.GetAddLegend());
}

TEST_F(ConfigLockTest, AToggleInAnotherInstanceIsSeenAtOnce) {
    Config& config = *Config::Instance();
    ASSERT_FALSE(config.GetCollapseSwitches());
    // RunChild returns when the child has ended, so its toggle is already in the file on the next
    // line.
    EXPECT_EQ(testing_support::RunChild("config-toggle", {}), 0);
    // The test asks for no reload, so the getter itself has to notice the newer file. A file time
    // in whole seconds would not show the difference here.
    EXPECT_TRUE(config.GetCollapseSwitches()) << "within the same second as this instance's read";
}

namespace {

// Lets the other instance go once the user has been told the file is in use.
class ReleasingUi : public testing_support::ScriptedUi {
public:
    explicit ReleasingUi(std::string go) : go_(std::move(go)) {}
    void ShowMessageBox(const std::wstring& caption, const std::wstring& text, platform::MessageIcon icon) override {
        // The base class records the message first, so Messages can be checked as usual. Later
        // messages touch the flag again, which changes nothing.
        ScriptedUi::ShowMessageBox(caption, text, icon);
        Touch(go_);
    }

private:
    std::string go_;
};

} // namespace

TEST_F(ConfigLockTest, StartUpWaitsForAnotherInstanceAndSaysSoAfterTenRetries) {
    // SetUp has already loaded the settings. Releasing that instance makes the call below a real
    // start-up.
    Config::ReleaseInstance();
    std::string inside = Flag("startup.inside");
    std::string go = Flag("startup.go");
    int child = testing_support::StartChild("config-hold-lock", {inside, go});
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitFor(inside));

    // Created after the fixture's own UI, and the start-up messages are looked up here. The test
    // itself is stuck inside LoadAtStartup, so only the message can give the signal that lets the
    // child go.
    ReleasingUi releasing(go);
    EXPECT_EQ(Config::Instance()->LoadAtStartup(), Config::StartupOutcome::Loaded);
    EXPECT_EQ(testing_support::WaitChild(child), 0);
    auto messages = releasing.Messages();
    // More than one message is allowed, since the child needs a moment to see the flag and end
    // while start-up keeps trying.
    ASSERT_FALSE(messages.empty());
    for (const auto& text : messages) {
        EXPECT_EQ(text, expected::kFileInUseAll) << "no language is known before the file is read";
    }
    // The language comes from the file, which shows that the settings were read after the wait.
    EXPECT_EQ(Config::Instance()->GetLanguage(), L"NL");
}

TEST_F(ConfigLockTest, AnAddWaitingForItsNameKeepsItsGroupFromAnotherInstance) {
    Config& config = *Config::Instance();
    std::string inside = Flag("add.inside");
    std::string go = Flag("add.go");
    int child = testing_support::StartChild("config-add-favorite", {"Hun omvormer", inside, go});
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitFor(inside));

    // The other instance shows its name question: adding a battery here (the
    // same group) is refused before any question.
    const std::string before = Bytes();
    Alarm battery;
    battery.SetBatteryPower(L"7");
    Favorites(config).AddBatteryFavorite(battery);
    // Inverters and batteries belong to one group, so the refusal comes before the name is asked
    // and the user does not type one for nothing.
    EXPECT_TRUE(ui.dialogsShown.empty());
    EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{expected::kFileInUseNL});
    EXPECT_EQ(Bytes(), before);

    // Managing another group goes ahead meanwhile.
    ui.dialogs["ManageFavoritesDlg"] = [](platform::DialogForm& form) {
        auto& dialog = dynamic_cast<ManageFavoritesDlg&>(form);
        dialog.OnInitDialog();
        dialog.OnListSelChange(0);
        dialog.OnDeleteButton();
        dialog.OnOkButton();
        return platform::DialogResult::Ok;
    };
    Favorites(config).ManageProtectionFavorites(CProtectObject::kResidualCurrentDevice);
    EXPECT_EQ(ReadConfigLines(LinesOf(ConfigPath())).diffFavorites.size(), 1u);

    Touch(go);
    ASSERT_EQ(testing_support::WaitChild(child), 0);
    // The refusal above is still in the list. It is cleared so that the check below sees only
    // messages from the second attempt.
    ui.shown.clear();
    ui.dialogs["QuestionDlg"] = [](platform::DialogForm& form) {
        auto& question = dynamic_cast<QuestionDlg&>(form);
        question.OnInitDialog();
        return question.OnOK(L"Mijn batterij") ? platform::DialogResult::Ok : platform::DialogResult::Cancel;
    };
    Favorites(config).AddBatteryFavorite(battery);
    EXPECT_TRUE(ui.shown.empty());
    auto contents = ReadConfigLines(LinesOf(ConfigPath()));
    // The last inverter comes from the child. Its name was typed in the question and its power was
    // set before, so both halves of the record are checked.
    const Omvormer theirs = ReadInverterFavorite(contents.inverterFavorites.back());
    EXPECT_EQ(theirs.GetTypeName(), L"Hun omvormer");
    EXPECT_EQ(theirs.GetPeakPower(), L"12");
    EXPECT_EQ(RecordName(contents.batteryFavorites.back()), L"Mijn batterij");
    // The child read the file before the device was deleted here and saved after that. Still
    // finding one device shows that its save did not bring the deleted record back.
    EXPECT_EQ(contents.diffFavorites.size(), 1u) << "every instance's change is kept";
}
