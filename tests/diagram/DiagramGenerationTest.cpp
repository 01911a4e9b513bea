/*
 * Runs the generation of the single-line diagram on a small fixture project and checks what it
 * leaves behind: sheet names and sizes, pixels, deferred texts, filed positions and numbered
 * notices. A test first changes the boxes, the connection chains or the saved installation data,
 * then calls Generate, and only then reads the manager and the recording doubles for frame and
 * dialogs. Expected coordinates are written as offsets from the bottom of a sheet 830 high. The
 * last two tests generate nothing and check the climb along connection chains and the ordering of
 * circuit names.
 */
#include "DiagramFixture.h"

#include "project/ComponentNames.h"
#include "project/ProjectData.h"

namespace {

using R = InstallationDataRecord;
using GenerationTest = DiagramTest;

// A sheet measures 1430 by 830 times 100 / scale, so 200 halves it to 715 by 415. Scale 10 gives
// 2860 by 1660, the size that belongs to 50, while 0 gives the same size as 100.
TEST_F(GenerationTest, TheSheetSizeFollowsTheScaleAndADamagedScaleIsTakenAsFifty) {
    struct Case {
        std::int32_t scale;
        platform::Size size;
    } cases[] = {{100, {1430, 830}}, {200, {715, 415}}, {0, {1430, 830}}, {10, {2860, 1660}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        ProjectData().SetEendraadScale(c.scale);
        // Emptied per case, so that the count of one below covers this generation alone.
        frame.scaleReports.clear();
        manager.Generate(true);
        ASSERT_TRUE(manager.HasPages());
        EXPECT_EQ(manager.GetPageWidth(0), c.size.cx);
        EXPECT_EQ(manager.GetPageHeight(0), c.size.cy);
        ASSERT_EQ(frame.scaleReports.size(), 1u);
    }
    // Four generations ran without a ClearPages in between, yet one sheet remains: a new
    // generation replaces the sheets of the previous one.
    EXPECT_EQ(SheetNames(), (std::vector<std::wstring>{L"K1_1"}));
}

TEST_F(GenerationTest, WithoutADeviceOnTheMeterCabinetMessageOneEndsWithoutSheets) {
    for (bool interactive : {true, false}) {
        SCOPED_TRACE(interactive);
        // An empty chain cuts the device's link to the meter cabinet, so the box is still there
        // but nothing feeds it.
        boxes.front().ProtectionDevices().front().SetConnectionChain({});
        ui.shown.clear();
        manager.Generate(interactive);
        EXPECT_FALSE(manager.HasPages());
        EXPECT_EQ(Notices().front(), 1);
    }
    // With no boxes left, message 1 must be the only notice, where the loop above looks at the
    // first one only.
    boxes.clear();
    ui.shown.clear();
    manager.Generate(true);
    EXPECT_EQ(Notices(), (std::vector<std::int32_t>{1}));
}

TEST_F(GenerationTest, TheSupplySectionCarriesTheInstallationDataTextsAndTheMissingOnesGoToTheLog) {
    SaveInstallation({{R::kNominalCurrent, L"40"},
                      {R::kEarthingResistance, L"30"},
                      {R::kEarthed, L"Ja"},
                      {R::kCores, L"3"},
                      {R::kWireSection, L"6"},
                      {R::kEarthInSheath, L"Ja"},
                      {R::kAuxConductorCount, L"2"},
                      {R::kAuxConductorSection, L"1,5"},
                      {R::kCableType, L"EXVB"}});
    viewDouble.allSupplied = 0;
    manager.Generate(true);
    ASSERT_TRUE(manager.HasPages());
    // 6 units a character: W = 20 + the widest text, "3G6+2X1,5" of 9 characters.
    const std::int32_t w = 20 + 9 * 6;
    const DeferredText* current = FindText(L"40A");
    ASSERT_NE(current, nullptr);
    // The text is centred on x = 158: "40A" is 3 characters of 6 units, 18 wide, so it starts 9 to
    // the left.
    EXPECT_EQ(current->x, 158 - 9);
    EXPECT_EQ(current->y, 830 - 37);
    const DeferredText* resistance = FindText(L"30\u2126");
    ASSERT_NE(resistance, nullptr);
    // The supply drawing shifts with the width of the widest text; here w is 74, which puts the
    // resistance at x = 274.
    EXPECT_EQ(resistance->x, w + 200);
    // Cores 3 and section 6 are joined by G, then the auxiliary conductors follow after the plus
    // as 2X1,5.
    const DeferredText* cable = FindText(L"3G6+2X1,5");
    ASSERT_NE(cable, nullptr);
    EXPECT_EQ(cable->y, 830 - 62); // no mounting code
    EXPECT_EQ(FindText(L"EXVB")->y, 830 - 50);
    // Earth strokes under the earth line, the supply line itself.
    const platform::Bitmap& sheet = *manager.GetPageBitmap(0);
    EXPECT_EQ(sheet.GetPixel(w + 195, 830 - 28), platform::kBlack);
    EXPECT_EQ(sheet.GetPixel(w + 195, 830 - 24), platform::kBlack);
    EXPECT_EQ(sheet.GetPixel(w + 180, 830 - 50), platform::kBlack);
    // Message 4 is shown; the class is missing (a warning), the rest is given.
    EXPECT_EQ(Notices(), (std::vector<std::int32_t>{4}));
    // The meter is filed on the device, the meter cabinet being unplaced.
    const CProtectObject& device = boxes.front().ProtectionDevices().front();
    // Stops the test before front() is called on an empty list.
    ASSERT_FALSE(device.GetPositionRects().empty());
    EXPECT_EQ(device.GetPositionRects().front().left, 145);
    EXPECT_EQ(device.GetPositionSheets().front(), L"K1_1");
}

TEST_F(GenerationTest, NotEarthedWithoutResistanceLeavesOutTheStrokesAndTheText) {
    manager.Generate(true);
    ASSERT_TRUE(manager.HasPages());
    // The ohm sign occurs only in the resistance text, so its absence from the deferred texts
    // shows that no resistance was written.
    for (const DeferredText& text : DeferredTexts()) {
        EXPECT_EQ(text.text.find(L'\u2126'), std::wstring::npos);
    }
    // Messages 6 to 9 go to the log as warnings, shown nowhere.
    EXPECT_TRUE(Notices().empty());
    // W = 20 + the cable code's longest form, "G+X" with every part empty.
    const std::int32_t w = 20 + 3 * 6;
    const platform::Bitmap& sheet = *manager.GetPageBitmap(0);
    EXPECT_EQ(sheet.GetPixel(w + 200, 830 - 50), platform::kBlack); // supply line
    EXPECT_EQ(sheet.GetPixel(w + 205, 830 - 70), platform::kBlack); // riser
    EXPECT_EQ(sheet.GetPixel(w + 195, 830 - 40), platform::kWhite); // no earth line
    EXPECT_EQ(sheet.GetPixel(w + 195, 830 - 26), platform::kWhite); // no earth strokes
}

TEST_F(GenerationTest, ASecondBoxOnTheMeterCabinetGetsAReferenceAtTheMainBoxAndItsOwnSupplySheet) {
    BoxData& k2 = AddBox(L"K2");
    CProtectObject& second = Device(k2, 20, L"K2:A");
    // The chain runs from the device itself straight to the meter cabinet, which makes K2 a second
    // box with its own feed instead of one fed through K1.
    second.SetConnectionChain({&second, &Meter()});
    manager.Generate(true);
    EXPECT_EQ(SheetNames(), (std::vector<std::wstring>{L"K1_1", L"K2_1"}));
    // The reference to K2's device belongs on K1's sheet, page 0, while the supply text of K2
    // stands on page 1.
    const DeferredText* reference = FindText(FormatComponentReference(L"K2:A"));
    ASSERT_NE(reference, nullptr);
    EXPECT_EQ(reference->pageNumber, 0);
    const DeferredText* supply = FindText(L"Tellerkast");
    ASSERT_NE(supply, nullptr);
    EXPECT_EQ(supply->pageNumber, 1);
    // The framed reference stands on the bottom row of an empty sheet.
    EXPECT_EQ(supply->x, 60 + 4);
    // This comes to 772, which is 4 below the frame's top edge at 768, just as the text starts 4
    // to the right of its left edge at 60.
    EXPECT_EQ(supply->y, 830 - 62 - 6 + 10);
    EXPECT_EQ(manager.GetPageBitmap(1)->GetPixel(60, 830 - 62), platform::kBlack);
    ASSERT_FALSE(frame.sheetMenus.empty());
    EXPECT_EQ(frame.sheetMenus.back(), SheetNames());
}

TEST_F(GenerationTest, ADeepTreeRestartsOnTallerSheetsAndEnds) {
    BoxData& box = boxes.front();
    // Each new device is fed by the one before it, so the tree becomes one branch that gains 14
    // levels below the first device.
    CSituatieschemaObject* feeder = &box.ProtectionDevices().front();
    for (std::int32_t level = 1; level <= 14; ++level) {
        CProtectObject& device = Device(box, 10 + level, L"K1:L" + std::to_wstring(level));
        device.SetConnectionChain({&device, feeder});
        feeder = &device;
    }
    manager.Generate(true);
    ASSERT_TRUE(manager.HasPages());
    EXPECT_GT(manager.GetPageHeight(0), 830);
    EXPECT_GT(manager.GetPageWidth(0), 1430);
    const std::vector<std::int32_t> shown = Notices();
    // Message 3 may appear once only, however often the layout starts again; counting it leaves
    // room for other notices.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 3), 1);
    ASSERT_EQ(frame.scaleReports.size(), 1u);
    // The larger sheet is reported with a second value below 100, and reported once, not per
    // attempt.
    EXPECT_LT(frame.scaleReports.front().second, 100);
}

TEST_F(GenerationTest, ChainClimbsEndOnACycle) {
    CProtectObject& a = boxes.front().ProtectionDevices().front();
    CProtectObject& b = Device(boxes.front(), 11, L"K1:B");
    // The two chains name each other and neither reaches the meter cabinet, so the climb has to
    // notice the repetition and answer false instead of running on.
    a.SetConnectionChain({&a, &b});
    b.SetConnectionChain({&b, &a});
    EXPECT_FALSE(manager.IsFedFromMeterCabinet(&a));
    // The chain of a still ends at b, so a true answer for a requires going on through b's own
    // chain.
    b.SetConnectionChain({&b, &Meter()});
    EXPECT_TRUE(manager.IsFedFromMeterCabinet(&a));
    EXPECT_FALSE(manager.IsFedFromMeterCabinet(nullptr));
}

TEST(CircuitDesignationOrder, OnlyTheNumberAfterTheColonCounts) {
    struct Case {
        std::wstring a;
        std::wstring b;
        bool less;
    } cases[] = {{L"B:1", L"A:2", true}, {L"A:2", L"A:10", true},  {L"A:10", L"B:1", false},
                 {L"X", L"A:1", true},   {L"A:x7", L"A:6", false}, {L"A:3", L"B:3", false}};
    // B:1 precedes A:2 because the letters before the colon do not count, and 2 precedes 10
    // because the comparison is by number, not by character. A name without a colon comes before
    // A:1. A:x7 is not less than A:6, so the letter does not turn its number into zero. Equal
    // numbers are not less either way, as sorting requires of a comparison.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + L" " + c.b);
        CSituatieschemaObject a;
        CSituatieschemaObject b;
        a.SetCircuitName(c.a, false);
        b.SetCircuitName(c.b, false);
        EXPECT_EQ(CompareByCircuitDesignation(&a, &b), c.less);
    }
}

} // namespace
