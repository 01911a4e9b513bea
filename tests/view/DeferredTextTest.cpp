/*
 * Exercises the shared list of texts that are queued first and drawn later: queueing, measuring,
 * renumbering of pages, scaling, removal, flushing to a bitmap and font selection. AddDeferredText
 * takes its label and default height from the current page kind, while several cases fill the list
 * directly to control every record. The list, the drag flag and the page kind are global, so the
 * fixture resets them before and after each test. Widths come from a fixed measurer, which keeps
 * the expected numbers independent of installed fonts.
 */
#include "common/DeferredText.h"

#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"
#include "view/TextInk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

class DeferredTextTest : public ::testing::Test {
protected:
    DeferredTextTest() { Reset(); }
    ~DeferredTextTest() override { Reset(); }
    // Each of the three can spoil a later test: leftover records change the counts, a raised drag
    // flag suppresses queueing, and a page kind changes labels and default heights.
    static void Reset() {
        DeferredTexts().clear();
        DraggingSelection = false;
        SetDeferredTextPageKind(DeferredTextPageKind::None);
    }

    // Builds a record without AddDeferredText, so neither the drag flag nor the page kind affects
    // it. The height of 16 is the base for the scaling test, where a factor of 1.5 gives 24.
    static DeferredText Record(std::int32_t pageNumber, const wchar_t* label, std::int32_t x = 0, std::int32_t y = 0) {
        DeferredText t;
        t.x = x;
        t.y = y;
        t.text = L"W";
        t.height = 16;
        t.pageNumber = pageNumber;
        t.label = label;
        return t;
    }
    // Page numbers are returned in list order, so a comparison shows which record got which number
    // and also that the records kept their order.
    static std::vector<std::int32_t> Pages() {
        std::vector<std::int32_t> pages;
        for (const DeferredText& t : DeferredTexts()) {
            pages.push_back(t.pageNumber);
        }
        return pages;
    }
};

TEST_F(DeferredTextTest, ATextIsQueuedWithEveryFieldAndThePageKindsLabel) {
    // The label must come from this kind and not from the page number 2 passed below.
    SetDeferredTextPageKind(DeferredTextPageKind::Box);
    AddDeferredText(10, 20, 1.5, true, L"Q1", 2, 7, 14, platform::Rgb(1, 2, 3));
    ASSERT_EQ(DeferredTexts().size(), 1u);
    const DeferredText& t = DeferredTexts().front();
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.y, 20);
    EXPECT_EQ(t.angle, 1.5);
    EXPECT_TRUE(t.bold);
    EXPECT_EQ(t.text, L"Q1");
    EXPECT_EQ(t.pageNumber, 2);
    EXPECT_EQ(t.elementId, 7);
    EXPECT_EQ(t.height, 14) << "a given height is kept";
    EXPECT_EQ(t.colour, platform::Rgb(1, 2, 3));
    EXPECT_EQ(t.label, L"Box");
}

TEST_F(DeferredTextTest, TheDefaultHeightAndTheLabelFollowTheCurrentPageKind) {
    struct Case {
        DeferredTextPageKind kind;
        // The number decides the label only in the rows of kind None: -5 gives "Cover", while -6
        // and 0 both give "Legend". The other rows are labelled by their kind.
        std::int32_t pageNumber;
        std::int32_t height;
        const wchar_t* label;
    } cases[] = {
        {DeferredTextPageKind::Floorplan, 0, 12, L"Floorplan"},
        {DeferredTextPageKind::Situatieschema, 0, 10, L"Situatieschema"},
        {DeferredTextPageKind::Box, 0, 10, L"Box"},
        {DeferredTextPageKind::SELV, 0, 10, L"SELV"},
        {DeferredTextPageKind::Eendraad, kPendingPage, 12, L"Eendraad"},
        {DeferredTextPageKind::Table, 0, 12, L"Table"},
        {DeferredTextPageKind::Ontwerp, 0, 12, L"Ontwerp"},
        {DeferredTextPageKind::None, -5, 12, L"Cover"},
        {DeferredTextPageKind::None, -6, 12, L"Legend"},
        {DeferredTextPageKind::None, 0, 12, L"Legend"},
    };
    for (const auto& c : cases) {
        DeferredTexts().clear();
        SetDeferredTextPageKind(c.kind);
        AddDeferredText(0, 0, 0.0, false, L"x", c.pageNumber, -1, -1, 0);
        ASSERT_EQ(DeferredTexts().size(), 1u);
        EXPECT_EQ(DeferredTexts().front().height, c.height) << c.label;
        EXPECT_EQ(DeferredTexts().front().label, c.label);
    }
}

TEST_F(DeferredTextTest, NothingIsQueuedWhileTheSelectionIsDragged) {
    DraggingSelection = true;
    AddDeferredText(0, 0, 0.0, false, L"x", 0, -1, -1, 0);
    EXPECT_TRUE(DeferredTexts().empty());
    // A text offered during the drag is dropped, not held back: after the second call the list
    // holds one record, not two.
    DraggingSelection = false;
    AddDeferredText(0, 0, 0.0, false, L"x", 0, -1, -1, 0);
    EXPECT_EQ(DeferredTexts().size(), 1u);
}

TEST_F(DeferredTextTest, MeasuringSelectsTheVerdanaFontOfTheHeightWeightAndAngle) {
    platform::Bitmap canvas(10, 10);
    platform::DeviceContext dc(canvas);
    const platform::FixedTextMeasurer measurer;
    dc.SetTextMeasurer(&measurer);

    // 0.6 of the height a character, rounded: 6 at 10, 7 at 12.
    EXPECT_EQ(MeasureTextWidth(L"Abc", 0.0, false, dc, 10), 18);
    EXPECT_EQ(dc.GetFont().faceName, L"Verdana");
    EXPECT_EQ(dc.GetFont().height, 10);
    EXPECT_EQ(dc.GetFont().weight, 400);
    EXPECT_EQ(dc.GetFont().escapement, 0);

    // The angle turns the font but not the measured width: three characters of 7 units give 21.
    // Height -1 resolves to 12 because the fixture left the page kind at None.
    EXPECT_EQ(MeasureTextWidth(L"Abc", std::numbers::pi / 2, true, dc, -1), 21) << "the default height of 12";
    EXPECT_EQ(dc.GetFont().height, 12);
    EXPECT_EQ(dc.GetFont().weight, 700);
    EXPECT_EQ(dc.GetFont().escapement, 900) << "tenths of a degree";

    // Only the page kind changes here; the same height argument of -1 now resolves to 10, so the
    // width drops from 21 to 18.
    SetDeferredTextPageKind(DeferredTextPageKind::Situatieschema);
    EXPECT_EQ(MeasureTextWidth(L"Abc", 0.0, false, dc, -1), 18) << "10 on a situation plan";
    EXPECT_EQ(MeasureTextWidth(L"", 0.0, false, dc, 10), 0);
}

TEST_F(DeferredTextTest, RenumberingMovesOnePageAndClosesTheGap) {
    struct Case {
        const char* name;
        std::int32_t source;
        // In the rows with marker -1 an upward target is one past the final place: source 0 with
        // target 4 ends as page 3, and pages 1 to 3 each drop by one. In the rows with marker 10
        // the target is the final page itself: source 3 with target 1 ends as 1, while 1 and 2
        // become 2 and 3.
        std::int32_t target;
        std::int32_t marker;
        const wchar_t* label;
        std::vector<std::int32_t> expected; // for records of pages 0, 1, 2, 3 labelled "Situatieschema", then
                                            // pages 0 and 3 labelled "Box"
    };
    const Case cases[] = {
        {"all labels: page 0 becomes the last of four pages", 0, 4, -1, L"", {3, 0, 1, 2, 3, 2}},
        {"all labels: page 1 becomes the last, the later pages move down", 1, 4, -1, L"", {0, 3, 1, 2, 0, 2}},
        {"all labels: a target below the source only renames", 2, 1, -1, L"", {0, 1, 1, 3, 0, 3}},
        {"one label: page 3 moves down to 1, pages 1 and 2 up", 3, 1, 10, L"Situatieschema", {0, 2, 3, 1, 0, 3}},
        {"one label: another label's pages stay", 3, 0, 10, L"Box", {0, 1, 2, 3, 1, 0}},
        {"one label: source equal to target changes nothing", 2, 2, 10, L"Situatieschema", {0, 1, 2, 3, 0, 3}},
    };
    for (const Case& c : cases) {
        // The list is rebuilt for each case because renumbering changes the records in place.
        DeferredTexts() = {Record(0, L"Situatieschema"),
                           Record(1, L"Situatieschema"),
                           Record(2, L"Situatieschema"),
                           Record(3, L"Situatieschema"),
                           Record(0, L"Box"),
                           Record(3, L"Box")};
        RenumberDeferredTextPages(c.source, c.target, c.marker, c.label, -1);
        EXPECT_EQ(Pages(), c.expected) << c.name;
    }
}

TEST_F(DeferredTextTest, TheSingleLineTextsAreRemovedOrScaledAlone) {
    DeferredTexts() = {Record(0, L"Eendraad", 101, 51), Record(0, L"Box", 101, 51), Record(1, L"Eendraad", 10, 10)};
    // The first factor applies to x and the second to y and height: 101 * 0.5 = 50.5 becomes 50,
    // 51 * 1.5 = 76.5 becomes 76, and 16 * 1.5 = 24. The "Box" record at the same position must
    // keep its values.
    ScaleEendraadDeferredTexts(0.5, 1.5);
    // Being a reference, this also shows the list after the removal below, when the "Box" record
    // has moved to index 0.
    const auto& list = DeferredTexts();
    EXPECT_EQ(list[0].x, 50) << "truncated";
    EXPECT_EQ(list[0].y, 76);
    EXPECT_EQ(list[0].height, 24) << "rounded";
    EXPECT_EQ(list[1].x, 101);
    EXPECT_EQ(list[1].height, 16);

    RemoveEendraadDeferredTexts();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].label, L"Box");
}

TEST_F(DeferredTextTest, FlushingDrawsThePendingRunButItsFirstTextUnlessAFlagIsSet) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> pages; // the records, drawn 40 units apart
        // Without the flag, the first text of the pending run at the end of the list is removed
        // but not drawn. With the flag, that text is drawn too.
        bool flag;
        std::vector<bool> drawn;
        // Pages still queued after the flush. Only the pending run at the end leaves the list; a
        // pending text ahead of a placed one stays, as in the row {kPendingPage, 0, kPendingPage}.
        std::vector<std::int32_t> left;
    };
    const Case cases[] = {
        {"one pending text at the end: removed unseen", {0, kPendingPage}, false, {false, false}, {0}},
        {"a run of three: the first unseen",
         {kPendingPage, kPendingPage, kPendingPage},
         false,
         {false, true, true},
         {}},
        {"a flag draws every one", {kPendingPage, kPendingPage}, true, {true, true}, {}},
        {"a placed text ends the run",
         {kPendingPage, 0, kPendingPage},
         false,
         {false, false, false},
         {kPendingPage, 0}},
        {"no pending text at the end", {kPendingPage, 0}, false, {false, false}, {kPendingPage, 0}},
    };
    const platform::FixedTextMeasurer measurer;
    for (const Case& c : cases) {
        DeferredTexts().clear();
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            DeferredTexts().push_back(Record(c.pages[i], L"Eendraad", 10 + 40 * static_cast<std::int32_t>(i), 10));
        }
        // Only the last record gets this colour, yet every strip is searched for it below. In the
        // run of three, text 1 is therefore expected to show in the colour of text 2.
        DeferredTexts().back().colour = platform::Rgb(0, 0, 200);
        platform::Bitmap bitmap(200, 40);
        platform::DeviceContext dc(bitmap);
        dc.SetTextMeasurer(&measurer);
        // Smoothing would blend the glyph edges with the background; without it the ink keeps the
        // exact colour searched for.
        dc.SetTextAntialias(false);
        FlushDeferredTexts(c.flag, false, false, dc);
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            // Text i starts at 10 + 40 * i, so the strip from 40 * i to 40 * i + 40 belongs to it
            // alone and ink there can be credited to that text.
            const std::int32_t left = 40 * static_cast<std::int32_t>(i);
            const bool inked = !InkBox(bitmap, platform::Rgb(0, 0, 200), {left, 0, left + 40, 40}).IsEmpty();
            EXPECT_EQ(inked, c.drawn[i]) << c.name << ", text " << i;
        }
        EXPECT_EQ(Pages(), c.left) << c.name;
    }
}

TEST_F(DeferredTextTest, TheFontIsMadeAnewOnlyWhenHeightWeightOrWholeDegreesDiffer) {
    platform::Bitmap canvas(10, 10);
    platform::DeviceContext dc(canvas);
    const double degree = std::numbers::pi / 180.0;
    struct Step {
        std::int32_t height;
        bool bold;
        double degrees;
        std::int32_t escapement; // of the selected font afterwards
    };
    // The order of the steps matters, since each one is compared with the font left by the step
    // before. The new angle counts in whole degrees times ten: 45.3 counts as 450, which matches a
    // font at 450 but not one at 453.
    const Step steps[] = {
        {10, false, 0.0, 0},      {10, false, 45.3, 453}, // 45 whole degrees differ from 0: made anew
        {10, false, 45.3, 453},                           // 450 differs from 453: made anew, the same
        {10, false, 45.0, 450},                           // made anew
        {10, false, 45.3, 450},                           // 45 whole degrees: the font stays
        {12, false, 45.3, 453},                           // another height
        {12, true, 90.0, 900},                            // another weight and angle
        {12, true, 359.99, 3600},                         // rounded half up, not wrapped
    };
    for (const Step& step : steps) {
        SelectTextFont(dc, step.height, step.bold, step.degrees * degree);
        EXPECT_EQ(dc.GetFont().escapement, step.escapement) << step.degrees;
        EXPECT_EQ(dc.GetFont().height, step.height);
        EXPECT_EQ(dc.GetFont().weight, step.bold ? 700 : 400);
        EXPECT_EQ(dc.GetFont(), TextFont()) << "selected into the context";
    }
    EXPECT_EQ(TextEscapement(std::numbers::pi), 1800);
    // 0.0004 radians is about 0.02 degrees, or 0.2 tenths, which rounds to 0.
    EXPECT_EQ(TextEscapement(0.0004), 0);
    // C++ leaves the conversion of a NaN to an integer undefined, so the result for such an angle
    // is pinned to 0.
    EXPECT_EQ(TextEscapement(std::nan("")), 0);
}

} // namespace
