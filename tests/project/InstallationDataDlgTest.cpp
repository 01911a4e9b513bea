/*
 * Drives the installation data dialog through its handlers, without a window, and checks three
 * things: what the controls show, which notices were raised and what the record holds. A test
 * opens a project fixture, hands a record to the dialog, lets it initialise and then acts as the
 * user would. Buildings live in the record as parallel semicolon-separated lists of names, lowest
 * floors and highest floors, so the tests watch that an entry keeps the same position in all
 * three. Adding, removing and modifying change the dialog's record at once, while the typed fields
 * are read from it after OK.
 */
#include "project/InstallationDataDlg.h"

#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

using D = InstallationDataDlg;
using R = InstallationDataRecord;

namespace {

std::vector<std::wstring> Entries(const D& dialog) {
    return dialog.ChoiceOf(D::kBuildingList).items;
}

// Types a building's name and chooses its floors as a user would.
void TypeBuilding(D& dialog, const std::wstring& name, std::int32_t lowest, std::int32_t highest) {
    dialog.OnBuildingNameChange(name);
    // The handlers take list positions, not floors. The lowest floors start at -14, so floor -1 is
    // position 13; the highest floors start at 0, so there position and floor are equal.
    dialog.OnLowestFloorChange(lowest + 14);
    dialog.OnHighestFloorChange(highest);
}

// The record is set before OnInitDialog, so that the controls can open with its values. The
// callers create their OpenProjectFixture first, and its notice recorder catches what the dialog
// reports.
D OpenDialog(const InstallationDataRecord& record) {
    D dialog;
    dialog.SetRecord(record);
    dialog.OnInitDialog();
    return dialog;
}

// The three lists must have the same number of entries, each closed by a semicolon: "A;B;" with
// "0;-1;" and "1;2;" gives A floors 0 to 1 and B floors -1 to 2. The comments are six empty lines,
// hence five separators.
InstallationDataRecord Buildings(std::wstring names, std::wstring lowest, std::wstring highest) {
    InstallationDataRecord r;
    r[R::kBuildings] = std::move(names);
    r[R::kLowest] = std::move(lowest);
    r[R::kHighest] = std::move(highest);
    r[R::kComments] = L";;;;;";
    return r;
}

} // namespace

TEST(InstallationDataDlg, TheEarthingResistanceIsOnlyOpenForAnEarthedInstallation) {
    OpenProjectFixture project;
    D dialog = OpenDialog(InstallationDataRecord());
    EXPECT_EQ(dialog.ChoiceOf(D::kEarthed).selection, 0);
    EXPECT_FALSE(dialog.IsEnabled(D::kEarthingResistance));
    // Position 1 is the yes answer. Moving to position 2 both closes the resistance field and
    // wipes the 30 typed before, so no value stays behind for an installation that is not earthed.
    dialog.OnEarthedChange(1);
    EXPECT_TRUE(dialog.IsEnabled(D::kEarthingResistance));
    dialog.OnEarthingResistanceChange(L"30");
    dialog.OnEarthedChange(2);
    EXPECT_FALSE(dialog.IsEnabled(D::kEarthingResistance));
    EXPECT_EQ(dialog.ControlText(D::kEarthingResistance), L"");
}

TEST(InstallationDataDlg, TypedTextIsCheckedAsItComes) {
    // Both texts are the full contents of the control, as after a keystroke or a paste. When the
    // typed text is refused, the earlier one comes back whole: "1a.5," returns to "1" and is not
    // trimmed to its valid part.
    struct Case {
        std::int32_t control;
        std::wstring before, typed, shown;
        std::vector<Notice> notices;
    };
    // Limits hold for the new text as a whole. A cable type of 8 characters is refused where 7 are
    // allowed, and a current takes three digits but not four. Comment lines are measured without
    // their outer spaces: 60 characters with two spaces on either side pass, 61 do not. One
    // refused text can raise two notices, as "0,5,1x" does.
    const Case cases[] = {
        {D::kWireSection, L"2,5", L"2,5.", L"2,5", {Message(L"", 1)}},
        {D::kWireSection, L"4", L"4a", L"4", {Message(L"", 1)}},
        {D::kWireSection, L"1", L"1a.5,", L"1", {Message(L"", 1)}},
        {D::kAuxConductorSection, L"", L"1.5", L"1.5", {}},
        {D::kEarthingResistance, L"0,5", L"0,5,1x", L"0,5", {Message(L"", 1), Message(L"", 1)}},
        {D::kNominalCurrent, L"40", L"400", L"400", {}},
        {D::kNominalCurrent, L"400", L"4000", L"400", {Message(L"InstallationDataDlg", 1)}},
        {D::kNominalCurrent, L"4", L"4b", L"4", {Message(L"InstallationDataDlg", 1)}},
        {D::kCores, L"3", L"3x", L"3", {Message(L"", 1)}},
        {D::kAuxConductorCount, L"", L" 12 ", L" 12 ", {}},
        {D::kCableType, L"XVB", L"XVB;", L"XVB", {Message(L"", 1)}},
        {D::kCableType, L"XVBXVBX", L"XVBXVBXV", L"XVBXVBX", {Message(L"", 15, L"7")}},
        {D::kCableClass, L"Eca", L"Eca_", L"Eca", {Message(L"", 1)}},
        {D::kRoom, L"Kelder", L"Kelder:", L"Kelder", {Message(L"", 1)}},
        {D::kRoom, L"", L"Berging (oud)", L"Berging (oud)", {}},
        {D::kComments, L"a", L"a\r\nb;", L"a", {Message(L"", 1)}},
        {D::kComments, L"a", L"a\r\n" + std::wstring(61, L'x'), L"a", {Message(L"", 15, L"60")}},
        {D::kComments,
         L"a",
         L"a\r\n  " + std::wstring(60, L'x') + L"  ",
         L"a\r\n  " + std::wstring(60, L'x') + L"  ",
         {}},
        {D::kBuildingName, L"Huis", L"Huis_2", L"Huis", {Message(L"", 1)}},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project;
        D dialog = OpenDialog(InstallationDataRecord());
        dialog.OnTextChange(c.control, c.before);
        // Setting the earlier text goes through the same handler, so its notices are dropped and
        // only those of the typed text are compared.
        project.notices.Clear();
        dialog.OnTextChange(c.control, c.typed);
        EXPECT_EQ(dialog.ControlText(c.control), c.shown) << c.control << " " << platform::ToUtf8(c.typed);
        EXPECT_EQ(project.notices.notices, c.notices) << c.control << " " << platform::ToUtf8(c.typed);
    }
}

TEST(InstallationDataDlg, OkStoresValuesNotGivenAsEmptyAndPointsAsCommas) {
    struct Case {
        std::int32_t control;
        std::wstring typed;
        std::int32_t text;
        std::wstring stored;
    };
    // A zero counts as not given: "0", "0.0" and "0,0" are stored empty in the decimal fields. For
    // the current that holds for "0" but not for "00", which is kept as typed. Comments are stored
    // as exactly six lines: a single line gets five separators after it, an empty line in the
    // middle keeps its place, and a seventh line is dropped.
    const Case cases[] = {
        {D::kEarthingResistance, L"0.5", R::kEarthingResistance, L"0,5"},
        {D::kEarthingResistance, L"0", R::kEarthingResistance, L""},
        {D::kEarthingResistance, L"0.0", R::kEarthingResistance, L""},
        {D::kWireSection, L"0,0", R::kWireSection, L""},
        {D::kAuxConductorSection, L"2.5", R::kAuxConductorSection, L"2,5"},
        {D::kNominalCurrent, L"0", R::kNominalCurrent, L""},
        {D::kNominalCurrent, L"00", R::kNominalCurrent, L"00"},
        {D::kCores, L"0", R::kCores, L""},
        {D::kAuxConductorCount, L" 2 ", R::kAuxConductorCount, L"2"},
        {D::kComments, L"", R::kComments, L";;;;;"},
        {D::kComments, L"een lijn", R::kComments, L"een lijn;;;;;"},
        {D::kComments, L"a\r\n\r\nb", R::kComments, L"a;;b;;;"},
        {D::kComments, L"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7", R::kComments, L"1;2;3;4;5;6"},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project;
        InstallationDataRecord earthed;
        // The earthing resistance is closed unless the installation is earthed, so its cases need
        // this answer in the record.
        earthed[R::kEarthed] = L"Ja";
        D dialog = OpenDialog(earthed);
        dialog.OnTextChange(c.control, c.typed);
        ASSERT_TRUE(dialog.OnOkButton());
        EXPECT_EQ(dialog.Record()[c.text], c.stored) << platform::ToUtf8(c.typed);
    }
    OpenProjectFixture project;
    D dialog = OpenDialog(InstallationDataRecord());
    EXPECT_EQ(dialog.Record()[R::kConnectionType], L"");
    ASSERT_TRUE(dialog.OnOkButton());
    // The choice shows a blank item when nothing is chosen. OK must store that as an empty text,
    // not as the blank itself.
    EXPECT_EQ(dialog.Record()[R::kConnectionType], L"") << "the blank item is no value";
    EXPECT_EQ(dialog.Record()[R::kEarthed], L"");
}

TEST(InstallationDataDlg, CommentsOpenAsLines) {
    OpenProjectFixture project;
    InstallationDataRecord r;
    r[R::kComments] = L"woord;;;;;";
    EXPECT_EQ(OpenDialog(r).ControlText(D::kComments), L"woord");
    // Empty lines at the end are padding and are not shown, but the one between a and b was meant
    // by the user and stays.
    r[R::kComments] = L"a;;b;;;";
    EXPECT_EQ(OpenDialog(r).ControlText(D::kComments), L"a\r\n\r\nb");
}

TEST(InstallationDataDlg, AnEanMustHoldEighteenDigitsOrNone) {
    OpenProjectFixture project;
    D dialog = OpenDialog(InstallationDataRecord());
    // Typing 17 digits is accepted, since a number passes through every shorter length while it is
    // typed. The length is judged at OK, where 0 and 18 digits pass.
    dialog.OnTextChange(D::kEan, L"54123456789012345");
    EXPECT_FALSE(dialog.OnOkButton());
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Message(L"InstallationDataDlg", 2)}));
    dialog.OnTextChange(D::kEan, L"54123456789012345x");
    EXPECT_EQ(dialog.ControlText(D::kEan), L"54123456789012345") << "only digits can be typed";
    dialog.OnTextChange(D::kEan, L"541234567890123456");
    EXPECT_TRUE(dialog.OnOkButton());
    dialog.OnTextChange(D::kEan, L"");
    EXPECT_TRUE(dialog.OnOkButton());
}

TEST(InstallationDataDlg, ABuildingTypedButNotAddedIsConfirmedAtOk) {
    OpenProjectFixture project;
    D dialog = OpenDialog(InstallationDataRecord());
    dialog.OnBuildingNameChange(L"Huis");
    EXPECT_FALSE(dialog.OnOkButton());
    // The first OK had no answer waiting and was refused. With Yes queued the same question is
    // asked again and OK goes through, but the typed building is still not added to the record.
    project.notices.answers = {platform::Answer::Yes};
    EXPECT_TRUE(dialog.OnOkButton());
    EXPECT_EQ(project.notices.notices,
              (std::vector<Notice>{Question(L"InstallationDataDlg", 1), Question(L"InstallationDataDlg", 1)}));
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"");
}

TEST(InstallationDataDlg, TheMeterBoxFloorsAreThoseOfItsBuilding) {
    OpenProjectFixture project;
    // The dash marks Garage as removed: it keeps its entry in the three lists but appears neither
    // in the building list nor among the meter box choices. Atelier therefore takes its floors
    // from the third entry, -2 to 0, not from the second.
    InstallationDataRecord r = Buildings(L"Huis;-Garage;Atelier;", L"-1;0;-2;", L"2;0;0;");
    r[R::kMeterBoxBuilding] = L"Atelier";
    r[R::kMeterBoxFloor] = L"-1";
    D dialog = OpenDialog(r);
    EXPECT_EQ(Entries(dialog), (std::vector<std::wstring>{L"Huis     (-1->2)", L"Atelier     (-2->0)"}));
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxBuilding).items, (std::vector<std::wstring>{L" ", L"Huis", L"Atelier"}));
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxFloor).items, (std::vector<std::wstring>{L"-2", L"-1", L"0"}));
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxFloor).SelectedText(), L"-1");
    // Position 0 is the blank item, so 1 is Huis. A newly chosen building offers its own floors
    // and starts at the ground floor, not at the -1 that was selected for Atelier.
    dialog.OnMeterBoxBuildingChange(1);
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxFloor).items, (std::vector<std::wstring>{L"-1", L"0", L"1", L"2"}));
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxFloor).SelectedText(), L"0");
    dialog.OnMeterBoxBuildingChange(0);
    EXPECT_TRUE(dialog.ChoiceOf(D::kMeterBoxFloor).items.empty());
    // A name that no building bears leaves the floor list empty.
    dialog.FillMeterBoxFloors(L"Schuur");
    EXPECT_TRUE(dialog.ChoiceOf(D::kMeterBoxFloor).items.empty());
}

TEST(InstallationDataDlg, AddingABuildingAppendsToTheThreeLists) {
    OpenProjectFixture project;
    D dialog = OpenDialog(InstallationDataRecord());
    // Outer spaces are cut off before the name is stored, and further on the double space inside
    // "Oude  Schuur" becomes a single one.
    TypeBuilding(dialog, L"  Huis  ", -1, 2);
    dialog.OnAddBuilding();
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"Huis;");
    EXPECT_EQ(dialog.Record()[R::kLowest], L"-1;");
    EXPECT_EQ(dialog.Record()[R::kHighest], L"2;");
    EXPECT_EQ(Entries(dialog), (std::vector<std::wstring>{L"Huis     (-1->2)"}));
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxBuilding).items.back(), L"Huis");
    EXPECT_EQ(dialog.ControlText(D::kBuildingName), L"");
    EXPECT_EQ(dialog.ChoiceOf(D::kLowestFloor).SelectedText(), L"0");
    EXPECT_EQ(dialog.ChoiceOf(D::kHighestFloor).SelectedText(), L"0");
    // After adding, the name is blank again and both floors are back at 0, so no listed building
    // is meant and there is nothing to remove or modify.
    EXPECT_FALSE(dialog.IsEnabled(D::kRemoveButton));
    EXPECT_FALSE(dialog.IsEnabled(D::kModifyButton));
    TypeBuilding(dialog, L"Oude  Schuur", 0, 0);
    dialog.OnAddBuilding();
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"Huis;Oude Schuur;");
    EXPECT_TRUE(project.notices.notices.empty());
}

TEST(InstallationDataDlg, AddRefusesWhatTheListCannotHold) {
    struct Case {
        const char* what;
        InstallationDataRecord record;
        std::wstring name;
        // The expected notice, or nothing when the building must be accepted.
        std::optional<Notice> refused;
    };
    std::wstring ten, tenFloors;
    for (int i = 0; i < 10; ++i) {
        ten += L"G" + platform::ToText(i) + L";";
        tenFloors += L"0;";
    }
    // Ten buildings is the limit, counted without the removed ones. ten.substr(3) cuts off "G0;"
    // and leaves nine; with two removed entries in front the record has eleven entries, yet a
    // tenth building still fits. The floor lists get one more "0;" so that they have eleven
    // entries as well. A removed building's name is free again, while one still in use is matched
    // without regard to case.
    const Case cases[] = {
        {"empty name", Buildings(L"", L"", L""), L"  ", Message(L"InstallationDataDlg", 5)},
        {"16 characters", Buildings(L"", L"", L""), std::wstring(16, L'x'), Message(L"InstallationDataDlg", 6)},
        {"15 characters", Buildings(L"", L"", L""), std::wstring(15, L'x'), std::nullopt},
        {"an eleventh building", Buildings(ten, tenFloors, tenFloors), L"Huis", Message(L"InstallationDataDlg", 9)},
        {"removed buildings do not count", Buildings(L"-A;-B;" + ten.substr(3), tenFloors + L"0;", tenFloors + L"0;"),
         L"Huis", std::nullopt},
        {"a leading dash", Buildings(L"", L"", L""), L"-Huis", Message(L"InstallationDataDlg", 8)},
        {"the name in another case", Buildings(L"Huis;", L"0;", L"0;"), L"huis", Message(L"", 5)},
        {"a removed namesake", Buildings(L"-Huis;", L"0;", L"0;"), L"Huis", std::nullopt},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project;
        D dialog = OpenDialog(c.record);
        auto before = dialog.Record()[R::kBuildings];
        dialog.OnBuildingNameChange(c.name);
        dialog.OnAddBuilding();
        EXPECT_EQ(project.notices.notices, c.refused ? std::vector<Notice>{*c.refused} : std::vector<Notice>{})
            << c.what;
        // A refusal must leave the list exactly as it was, and an accepted name must change it, so
        // the two sides have to agree.
        EXPECT_EQ(dialog.Record()[R::kBuildings] == before, c.refused.has_value()) << c.what;
    }
}

TEST(InstallationDataDlg, RemovingKeepsTheBuildingsPlaceMarked) {
    OpenProjectFixture project;
    InstallationDataRecord r = Buildings(L"A;B;C;", L"0;-1;0;", L"1;2;3;");
    r[R::kMeterBoxBuilding] = L"B";
    D dialog = OpenDialog(r);
    EXPECT_FALSE(dialog.IsEnabled(D::kRemoveButton));
    // The typed name alone does not make B the building meant: the floors still stand at 0 to 0,
    // while B runs from -1 to 2. Selecting the row fills in all three, and then the button opens.
    dialog.OnBuildingNameChange(L"B");
    EXPECT_FALSE(dialog.IsEnabled(D::kRemoveButton)) << "the floors do not match B's";
    dialog.OnBuildingListSelChange(1);
    EXPECT_EQ(dialog.ControlText(D::kBuildingName), L"B");
    EXPECT_EQ(dialog.ChoiceOf(D::kLowestFloor).SelectedText(), L"-1");
    EXPECT_TRUE(dialog.IsEnabled(D::kRemoveButton));
    dialog.OnRemoveBuilding();
    // Removing only puts a dash before the name. The floors stay, so C keeps the third place in
    // every list.
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"A;-B;C;");
    EXPECT_EQ(dialog.Record()[R::kLowest], L"0;-1;0;");
    EXPECT_EQ(dialog.Record()[R::kHighest], L"1;2;3;");
    EXPECT_EQ(Entries(dialog), (std::vector<std::wstring>{L"A     (0->1)", L"C     (0->3)"}));
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxBuilding).items, (std::vector<std::wstring>{L" ", L"A", L"C"}));
    // -1 means no selection at all, not the blank item, which is position 0.
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxBuilding).selection, -1) << "the meter box stood in B";
    EXPECT_TRUE(dialog.ChoiceOf(D::kMeterBoxFloor).items.empty());

    // B can be added again, beside its removed entry.
    TypeBuilding(dialog, L"B", 0, 0);
    dialog.OnAddBuilding();
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"A;-B;C;B;");
}

TEST(InstallationDataDlg, ModifyingReplacesTheSelectedBuildingInItsPlace) {
    OpenProjectFixture project;
    InstallationDataRecord r = Buildings(L"A;-B;C;", L"0;0;0;", L"0;0;1;");
    r[R::kMeterBoxBuilding] = L"C";
    D dialog = OpenDialog(r);
    // Row 1 of the list is C, because the removed B has no row, but C is the third entry of the
    // record. The change must land there and leave B's entry alone.
    dialog.OnBuildingListSelChange(1);
    TypeBuilding(dialog, L"D", -2, 2);
    dialog.OnModifyBuilding();
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"A;-B;D;");
    EXPECT_EQ(dialog.Record()[R::kLowest], L"0;0;-2;");
    EXPECT_EQ(dialog.Record()[R::kHighest], L"0;0;2;");
    EXPECT_EQ(Entries(dialog), (std::vector<std::wstring>{L"A     (0->0)", L"D     (-2->2)"}));
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxBuilding).SelectedText(), L"D") << "the meter box moves with the rename";
    EXPECT_EQ(dialog.ChoiceOf(D::kMeterBoxFloor).SelectedText(), L"0");

    dialog.OnBuildingListSelChange(1);
    dialog.OnModifyBuilding();
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"A;-B;D;") << "its own unchanged name is allowed";
    dialog.OnBuildingListSelChange(1);
    // "a" clashes with building A in the first entry, since case is ignored, so the modification
    // is refused and D stays.
    dialog.OnBuildingNameChange(L"a");
    dialog.OnModifyBuilding();
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Message(L"", 5)}));
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"A;-B;D;");
}

TEST(InstallationDataDlg, ABuildingSpansAtMostFifteenFloors) {
    struct Case {
        std::int32_t low, high;
        bool changeLowest;
        std::wstring lowShown, highShown;
        bool message;
    };
    // Both ends count, so -14 to 0 and -1 to 13 are exactly fifteen floors and pass. If the span
    // is too wide, the floor just changed stays and the other is moved to fourteen away: lowest -5
    // pulls the highest from 14 to 9, and highest 14 pulls the lowest from -3 up to 0.
    const Case cases[] = {
        {-5, 14, true, L"-5", L"9", true},
        {-3, 14, false, L"0", L"14", true},
        {-14, 0, true, L"-14", L"0", false},
        {-1, 13, false, L"-1", L"13", false},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project;
        D dialog = OpenDialog(InstallationDataRecord());
        // The other floor is set first, then the one whose change is checked.
        if (c.changeLowest) {
            // The floor not yet set stands at 0, so this first step spans at most fifteen floors
            // and raises no notice. Whatever is recorded comes from the second change.
            dialog.OnHighestFloorChange(c.high);
            dialog.OnLowestFloorChange(c.low + 14);
        } else {
            dialog.OnLowestFloorChange(c.low + 14);
            dialog.OnHighestFloorChange(c.high);
        }
        EXPECT_EQ(dialog.ChoiceOf(D::kLowestFloor).SelectedText(), c.lowShown);
        EXPECT_EQ(dialog.ChoiceOf(D::kHighestFloor).SelectedText(), c.highShown);
        EXPECT_EQ(project.notices.notices.size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(project.notices.notices[0], Message(L"InstallationDataDlg", 3));
        }
    }
}

TEST(InstallationDataDlg, CancelLeavesTheCallersRecordAsItWas) {
    OpenProjectFixture project;
    InstallationDataRecord original = Buildings(L"A;", L"0;", L"0;");
    D dialog = OpenDialog(original);
    TypeBuilding(dialog, L"B", 0, 1);
    dialog.OnAddBuilding();
    // The dialog works on a record of its own, so the caller keeps the old values unless it takes
    // over Record() itself.
    EXPECT_EQ(original[R::kBuildings], L"A;");
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"A;B;");
}

TEST(InstallationDataDlg, ChoicesOpenAndAreStoredInDutchInEveryLanguage) {
    struct Case {
        std::wstring language, yes, underground;
    };
    const Case cases[] = {
        {L"NL", L"Ja", L"Onder Grond"},
        {L"FR", L"Oui", L"Souterraine"},
        {L"EN", L"Yes", L"Underground"},
    };
    for (const auto& c : cases) {
        OpenProjectFixture project;
        // The language is set before the dialog opens, because the choice lists are read in that
        // language straight after opening.
        Config::Instance()->SetLanguage(c.language);
        InstallationDataRecord r;
        r[R::kEarthInSheath] = L"Ja";
        r[R::kMounting] = L"Onder Grond";
        D dialog = OpenDialog(r);
        EXPECT_EQ(dialog.ChoiceOf(D::kEarthInSheath).SelectedText(), c.yes);
        EXPECT_EQ(dialog.ChoiceOf(D::kMounting).SelectedText(), c.underground);
        EXPECT_EQ(dialog.ChoiceOf(D::kEarthed).items[1], c.yes);
        // The yes item is found by its position, so the resistance field has to open whether it
        // reads Ja, Oui or Yes. The record gets the Dutch word in each case.
        dialog.OnEarthedChange(1);
        EXPECT_TRUE(dialog.IsEnabled(D::kEarthingResistance)) << platform::ToUtf8(c.language);
        dialog.OnEarthingResistanceChange(L"20");
        ASSERT_TRUE(dialog.OnOkButton());
        EXPECT_EQ(dialog.Record()[R::kEarthed], L"Ja") << platform::ToUtf8(c.language);
        EXPECT_EQ(dialog.Record()[R::kEarthingResistance], L"20") << platform::ToUtf8(c.language);
        EXPECT_EQ(dialog.Record()[R::kEarthInSheath], L"Ja") << platform::ToUtf8(c.language);
        EXPECT_EQ(dialog.Record()[R::kMounting], L"Onder Grond") << platform::ToUtf8(c.language);
    }
    // The configuration is a single shared object that outlives this test, so Dutch is set again
    // for the tests that run after it.
    Config::Instance()->SetLanguage(L"NL");
}

TEST(InstallationDataDlg, ASelectionPastTheListSelectsNothing) {
    OpenProjectFixture project;
    D dialog = OpenDialog(Buildings(L"A;B;", L"0;0;", L"0;0;"));
    // Two buildings give rows 0 and 1. Row 5 must end as no selection, so that typing a name
    // leaves the modify button closed and a direct call to its handler changes neither the list
    // nor the record.
    dialog.OnBuildingListSelChange(5);
    EXPECT_EQ(dialog.ChoiceOf(D::kBuildingList).selection, -1);
    dialog.OnBuildingNameChange(L"C");
    EXPECT_FALSE(dialog.IsEnabled(D::kModifyButton));
    dialog.OnModifyBuilding();
    EXPECT_EQ(Entries(dialog), (std::vector<std::wstring>{L"A     (0->0)", L"B     (0->0)"}));
    EXPECT_EQ(dialog.Record()[R::kBuildings], L"A;B;");
}
