/*
 * Queues one text under several patterns of CurrentPageIndices and checks the label and default
 * height it gets. The indices and the text queue outlive a test, so the fixture's destructor
 * clears both.
 */
#include "common/CurrentPageIndices.h"

#include "common/DeferredText.h"

#include <gtest/gtest.h>

namespace {

class CurrentPageIndicesTest : public ::testing::Test {
protected:
    CurrentPageIndicesTest() { ClearCurrentPageIndices(); }
    ~CurrentPageIndicesTest() override {
        ClearCurrentPageIndices();
        ClearDeferredTexts();
    }
};

TEST_F(CurrentPageIndicesTest, ATextIsLabelledByTheFirstKindWithACurrentPage) {
    struct Case {
        const char* what;
        // An entry of -1 leaves that kind without a current page. Position is not rank: with 2 and
        // 0 set in the second row, the second entry gives the label, and the height is 10 rather
        // than 12.
        std::array<std::int32_t, kCurrentPageKinds> indices;
        const wchar_t* label;
        std::int32_t height;
    } cases[] = {
        {"a floor plan alone", {2, -1, -1, -1, -1, -1, -1}, L"Floorplan", 12},
        {"a situation plan on its floor plan", {2, 0, -1, -1, -1, -1, -1}, L"Situatieschema", 10},
        {"a home-automation page", {-1, -1, -1, 1, -1, -1, -1}, L"SELV", 10},
        {"a circuit list", {-1, -1, -1, -1, -1, 4, -1}, L"Table", 12},
        {"the start page", {-1, -1, -1, -1, -1, -1, -1}, L"Legend", 12},
    };
    for (const auto& c : cases) {
        CurrentPageIndices = c.indices;
        ClearDeferredTexts();
        AddDeferredText(0, 0, 0.0, false, L"x", 0, -1, -1, 0);
        ASSERT_EQ(DeferredTexts().size(), 1u) << c.what;
        EXPECT_EQ(DeferredTexts().front().label, c.label) << c.what;
        EXPECT_EQ(DeferredTexts().front().height, c.height) << c.what;
    }
    ClearDeferredTexts();
    EXPECT_TRUE(DeferredTexts().empty());
}

} // namespace
