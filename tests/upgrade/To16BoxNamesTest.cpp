// The designations of a box's protection devices in the data step to
// version 16: the box's partial sort, its renaming and free-name test, and
// the driver's numbering of repeated residual-current designations, as
// tables of designation lists.
#include "To16Fixture.h"

#include "upgrade/to16/BoxData.h"

#include <string>
#include <vector>

namespace {

using namespace to16_testing;
using TranslateTo16::BoxData;
using TranslateTo16::CProtectObject;

using Designations = std::vector<std::wstring>;

// Converts each code unit by itself, which is right only for plain ASCII text such as the
// designations in these tables.
std::string Narrow(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

// A box file whose devices bear the designations, with ids from 1 in that order.
std::string BoxFile(const Designations& designations) {
    std::string devices;
    std::int32_t id = 0;
    for (const std::wstring& designation : designations) {
        // Five filled fields and 23 empty ones make the 28 fields of a device line. The id is the
        // fourth field and the designation the fifth.
        devices += "V;0;0;" + std::to_string(++id) + ";" + Narrow(designation) + ";" + std::string(23, ';') + "\r\n";
    }
    // A box without devices gets one blank line where the device lines would stand, which the
    // empty list among the free-name cases relies on.
    return Crlf({"Id:      K", "Geaard:      Ja", "Sectie Aardingskabel:      16", ""}) +
           "Beveiligingscomponeneten\r\n" + std::string(24, '=') + "\r\n" + (devices.empty() ? "\r\n" : devices) +
           "\r\n\r\n" + Section("Overige Componenten", {}) + Section("Schakelaars", {});
}

Designations DesignationsOf(const BoxData& box) {
    Designations designations;
    for (const CProtectObject& device : box.ProtectionDevices()) {
        designations.push_back(device.GetCircuitName());
    }
    return designations;
}

class To16BoxNamesTest : public To16Test {
protected:
    // ASSERT_TRUE leaves only this helper when loading fails; the calling test goes on with the
    // box as it is. Each call writes the same box file again, so only the latest designations are
    // on disk.
    void LoadBox(BoxData& box, const Designations& designations) {
        Write("Verdeelkast_K.txt", BoxFile(designations));
        ASSERT_TRUE(box.Load(kProject, L"K"));
    }
};

TEST_F(To16BoxNamesTest, SortStopsOneDeviceShortOfTheFirstWithoutDesignation) {
    struct SortCase {
        const char* shows;
        Designations before;
        Designations after;
    };
    // The sort covers the devices before the first empty designation, or the whole list if there
    // is none, less the last of them. {AB, A, C} sorts AB and A and leaves C; {B, A, ""} leaves
    // only B to sort, so nothing moves. Shorter names come first, and equal lengths go by code
    // unit, which puts B before b.
    const SortCase cases[] = {
        {"a longer name out of order in the last place is left there",
         {L"A:diff2", L"A:diff10", L"A:diff1"},
         {L"A:diff2", L"A:diff10", L"A:diff1"}},
        {"the device before the one without designation is not sorted", {L"B", L"A", L""}, {L"B", L"A", L""}},
        {"only the first two of three are sorted", {L"AB", L"A", L"C"}, {L"A", L"AB", L"C"}},
        {"the last of four is left out", {L"B", L"A", L"C", L"A"}, {L"A", L"B", L"C", L"A"}},
        {"by length first, then by code unit", {L"b", L"B", L"AA", L"x"}, {L"B", L"b", L"AA", L"x"}},
        {"nothing moves when every pair is in order", {L"A", L"B", L"AA"}, {L"A", L"B", L"AA"}},
        {"nothing moves before a first device without designation", {L"", L"B", L"A"}, {L"", L"B", L"A"}},
    };
    for (const SortCase& c : cases) {
        BoxData box;
        LoadBox(box, c.before);
        box.SortProtectionDevices();
        EXPECT_EQ(DesignationsOf(box), c.after) << c.shows;
    }
}

TEST_F(To16BoxNamesTest, RenameFindsTheDeviceAgainByItsId) {
    BoxData box;
    LoadBox(box, {L"X", L"Y"});
    CProtectObject& first = box.ProtectionDevices().front();
    CProtectObject& renamed = box.RenameProtection(first, L"Z");
    // With two devices the sort covers only the first, so the renamed one stays in front although
    // Z sorts after Y.
    EXPECT_EQ(&renamed, &box.ProtectionDevices().front());
    EXPECT_EQ(DesignationsOf(box), (Designations{L"Z", L"Y"}));

    BoxData moving;
    LoadBox(moving, {L"B", L"C", L"D"});
    // Renaming B to E gives E, C, D; sorting the first two gives C, E, D. The old reference to the
    // front now sees another device, so callers must go on with the returned one, which is found
    // by its id 1.
    CProtectObject& moved = moving.RenameProtection(moving.ProtectionDevices().front(), L"E");
    EXPECT_EQ(DesignationsOf(moving), (Designations{L"C", L"E", L"D"}));
    EXPECT_EQ(moved.GetId(), 1);
    EXPECT_EQ(moved.GetCircuitName(), L"E");
}

TEST_F(To16BoxNamesTest, NamesAreFreeByTheirShortNames) {
    struct FreeCase {
        Designations designations;
        const wchar_t* name;
        bool free;
    };
    // The short name is what follows the last colon, and it must match as a whole: "B:C:diff1"
    // takes the name diff1, while "diff1x" and "A:diff12" leave it free.
    const FreeCase cases[] = {
        {{L"A:diff1"}, L"diff1", false}, {{L"diff1"}, L"diff1", false},   {{L"B:C:diff1"}, L"diff1", false},
        {{L"diff1x"}, L"diff1", true},   {{L"A:diff12"}, L"diff1", true}, {{}, L"diff1", true},
    };
    for (const FreeCase& c : cases) {
        BoxData box;
        LoadBox(box, c.designations);
        EXPECT_EQ(box.IsProtectionNameFree(c.name), c.free) << c.name;
    }
}

TEST_F(To16BoxNamesTest, StepNumbersRepeatedResidualCurrentDesignations) {
    struct NumberCase {
        const char* shows;
        Designations before;
        Designations after;
    };
    // In the last case the second C:diff becomes C:diff1, and the sort of the first three gives
    // A:diff, C:diff, C:diff1, with A:diff still last. That one repeats the first device, but the
    // short name diff1 is now taken, so it becomes A:diff2.
    const NumberCase cases[] = {
        {"the later of two gets number 1", {L"A:diff", L"A:diff"}, {L"A:diff", L"A:diff1"}},
        {"three in a row", {L"A:diff", L"A:diff", L"A:diff"}, {L"A:diff", L"A:diff1", L"A:diff2"}},
        {"other repeated designations stay", {L"A:Q1", L"A:Q1"}, {L"A:Q1", L"A:Q1"}},
        {"a number taken in the box is passed over",
         {L"A:diff", L"A:diff1", L"A:diff"},
         {L"A:diff", L"A:diff1", L"A:diff2"}},
        {"short names count across prefixes", {L"A:diff", L"A:diff", L"B:diff1"}, {L"A:diff", L"A:diff2", L"B:diff1"}},
        {"the renamed device is sorted in", {L"B:diff", L"A:diff", L"A:diff"}, {L"A:diff", L"B:diff", L"A:diff1"}},
        {"both positions go on over the re-sorted list",
         {L"C:diff", L"C:diff", L"A:diff", L"A:diff"},
         {L"A:diff", L"C:diff", L"C:diff1", L"A:diff2"}},
    };
    for (const NumberCase& c : cases) {
        Write("Verdeelkast_K.txt", BoxFile(c.before));
        ASSERT_TRUE(Run()) << c.shows;
        // The result is read back from the saved file into a new box, so the case covers the
        // writing as well as the numbering.
        BoxData box;
        ASSERT_TRUE(box.Load(kProject, L"K"));
        EXPECT_EQ(DesignationsOf(box), c.after) << c.shows;
    }
    EXPECT_TRUE(ui.shown.empty());
}

} // namespace
