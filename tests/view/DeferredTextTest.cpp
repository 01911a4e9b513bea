#include "view/DeferredText.h"

#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

class DeferredTextTest : public ::testing::Test {
protected:
    DeferredTextTest() { Reset(); }
    ~DeferredTextTest() override { Reset(); }
    static void Reset() {
        DeferredTexts().clear();
        DraggingSelection = false;
        SetDeferredTextPageKind(DeferredTextPageKind::None);
    }
};

TEST_F(DeferredTextTest, ATextIsQueuedWithEveryFieldAndThePageKindsLabel) {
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

    EXPECT_EQ(MeasureTextWidth(L"Abc", std::numbers::pi / 2, true, dc, -1), 21) << "the default height of 12";
    EXPECT_EQ(dc.GetFont().height, 12);
    EXPECT_EQ(dc.GetFont().weight, 700);
    EXPECT_EQ(dc.GetFont().escapement, 900) << "tenths of a degree";

    SetDeferredTextPageKind(DeferredTextPageKind::Situatieschema);
    EXPECT_EQ(MeasureTextWidth(L"Abc", 0.0, false, dc, -1), 18) << "10 on a situation plan";
    EXPECT_EQ(MeasureTextWidth(L"", 0.0, false, dc, 10), 0);
}

} // namespace
