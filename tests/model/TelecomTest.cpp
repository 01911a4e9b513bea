/*
 * Checks the telecom outlet: its fixed kind, its line of nine fields, the texts it places and its
 * undo copies. Reading a line sets the points with rebuild, so a loaded outlet has its symbols at
 * once, in the colour it was read with. The text test builds its expectation by calling the
 * placement methods on a copy and then compares that with what DrawTexts queues.
 */
#include "model/Telecom.h"

#include "model/OutletFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Point;
using platform::Rect;

// Adds nothing to the outlet fixture; it only gives these tests a suite name of their own.
class TelecomTest : public OutletTest {};

TEST_F(TelecomTest, ANewOutletIsOfItsOwnKindAtTheStandardHeight) {
    const Probe<Telecom> t;
    EXPECT_EQ(t.GetKindId(), 521);
    EXPECT_TRUE(t.GetLabel().empty());
    EXPECT_EQ(t.GetMountingHeight(), L"Standaard");
    EXPECT_TRUE(t.Displayed().IsEmpty()) << "nothing is built before it is placed";
}

TEST_F(TelecomTest, TheLineHoldsNineFieldsAndReadingBuildsTheSymbol) {
    Telecom t;
    t.SetPoints({100, 200}, {140, 200}, false, false);
    t.SetId(12, false);
    t.SetTypeName(L"UTP", false);
    // The label is empty but its field is still written, so the line ends in two semicolons and
    // keeps its nine fields.
    EXPECT_EQ(LineOf(t), L"100;200;140;200;0;12;UTP;Standaard;;\n");

    Probe<Telecom> r;
    Load(r, L"100;200;140;200;255;12;Coax;In Vloer;Woonkamer;\n");
    EXPECT_EQ(r.GetStart(), (Point{100, 200}));
    EXPECT_EQ(r.GetEnd(), (Point{140, 200}));
    EXPECT_EQ(r.GetColour(), 255);
    EXPECT_EQ(r.GetId(), 12);
    EXPECT_EQ(r.GetTypeName(), L"Coax");
    EXPECT_EQ(r.GetMountingHeight(), L"In Vloer");
    EXPECT_EQ(r.GetLabel(), L"Woonkamer");
    EXPECT_EQ(r.GetKindId(), 521);
    EXPECT_EQ(r.Displayed().Width(), 40) << "the points were set with rebuild";
    EXPECT_EQ(r.Icon().Width(), 20) << "upright in the diagram";
    // The colour is set before the points, because the rebuild in SetPoints takes the tint that
    // holds at that moment.
    Probe<Telecom> tinted;
    tinted.SetColour(255);
    tinted.SetPoints({100, 200}, {140, 200}, true, false);
    EXPECT_EQ(r.Displayed().ToRgb(), tinted.Displayed().ToRgb()) << "drawn in the tint it was read with";
    // Asking for the next id also uses it up: 12 was read, this call takes 13, and the outlet
    // loaded below with -1 gets 14.
    EXPECT_EQ(NextElementId(), 13) << "the counter was raised to the id read";

    Telecom fresh;
    Load(fresh, L"0;0;40;0;0;-1;UTP;Standaard;;\n");
    EXPECT_EQ(fresh.GetId(), 14);
}

TEST_F(TelecomTest, TextsShowTheTypeTheHeightAndTheLabel) {
    SetDeferredTextPageKind(DeferredTextPageKind::Situatieschema);
    const Rect page{0, 0, 1400, 800};
    // The standard height is not shown, and a height that is a number stays as it is in any
    // language. Without a label the height is placed as the label would be; a label is placed
    // tight only if no height is shown.
    const struct {
        const char* name;
        const wchar_t* language;
        const wchar_t* height;
        const wchar_t* label;
        const wchar_t* shownHeight; // nullptr: none
        bool heightAsLabel;
        bool tightLabel;
    } cases[] = {
        {"standard", L"EN", L"Standaard", L"Hal", nullptr, false, true},
        {"in the floor, French", L"FR", L"In Vloer", L"Hal", L"Au sol", false, false},
        {"a height without a label", L"EN", L"150", L"", L"150", true, false},
        {"nothing but the type", L"EN", L"Standaard", L"", nullptr, false, false},
    };
    for (const auto& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        Telecom t;
        t.SetId(3, false);
        t.SetPoints({300, 300}, {300, 260}, true, false); // pointing up, where the flags tell
        t.SetTypeName(L"UTP", false);
        t.SetMountingHeight(c.height);
        t.SetLabel(c.label);
        t.SetPageIndex(0);

        // The placements of the base with the outlet's flags.
        DeferredTexts().clear();
        // The copy places the expected texts in the order type, height, label. The queues are
        // compared as lists, so DrawTexts has to keep that order too.
        Telecom twin(t);
        twin.PlaceCircuitText(L"UTP", true, dc, page);
        if (c.shownHeight != nullptr) {
            twin.PlaceExtraText(c.shownHeight, c.heightAsLabel, dc, page);
        }
        if (*c.label != 0) {
            twin.PlaceLabelText(c.label, c.tightLabel, dc, page);
        }
        const std::vector<QueuedText> expected = Texts();
        DeferredTexts().clear();
        t.DrawTexts(page, dc);
        EXPECT_EQ(Texts(), expected) << c.name;

        if (*c.label != 0) {
            // The other flag would have placed the label elsewhere.
            DeferredTexts().clear();
            // Guards the comparison above: if both flags gave the same place, a wrong flag would
            // go unnoticed.
            twin.PlaceLabelText(c.label, !c.tightLabel, dc, page);
            EXPECT_NE(Texts().back(), expected.back()) << c.name;
        }
    }
}

TEST_F(TelecomTest, TheFirstChangeOfAStepRecordsOneCopyOfTheOutlet) {
    Telecom t;
    t.SetId(3, false);
    t.SetPoints({300, 300}, {340, 300}, true, false);
    t.SetTypeName(L"HDMI", false);
    // The page is set last, so the setters before it record nothing and the copy already holds the
    // type HDMI.
    t.SetPageIndex(0);
    t.SetLabel(L"TV");
    t.SetMountingHeight(L"110");
    // Two setters ran but only the first took a copy. It therefore shows both the label and the
    // height from before the step.
    ASSERT_EQ(History().BuildingStep().Size(), 1);
    const auto* copy = dynamic_cast<const Telecom*>(&History().BuildingStep().CopyAt(0));
    ASSERT_NE(copy, nullptr) << "a copy of the outlet's own class";
    EXPECT_TRUE(copy->GetLabel().empty());
    EXPECT_EQ(copy->GetMountingHeight(), L"Standaard");
    EXPECT_EQ(copy->GetTypeName(), L"HDMI");

    // Copies record nothing and take every field.
    Telecom twin(t);
    Telecom assigned;
    assigned = t;
    EXPECT_EQ(History().BuildingStep().Size(), 1);
    EXPECT_EQ(LineOf(twin), LineOf(t));
    EXPECT_EQ(LineOf(assigned), LineOf(t));
    EXPECT_EQ(assigned.GetKindId(), 521);
}

} // namespace
