#include "platform/TextMeasurer.h"

#include <gtest/gtest.h>

using platform::FixedTextMeasurer;
using platform::Font;
using platform::PangoTextMeasurer;
using platform::ResolveFontFace;
using platform::Size;

TEST(TextMeasurerTest, VerdanaResolvesToAMetricCloseInstalledFont) {
    const std::wstring family = ResolveFontFace(L"Verdana");
    EXPECT_TRUE(family == L"Verdana" || family == L"DejaVu Sans") << "got another family";
    EXPECT_FALSE(ResolveFontFace(L"No Such Face 4711").empty());
}

TEST(TextMeasurerTest, FixedMetricsAreExact) {
    const FixedTextMeasurer measurer;
    Font font;
    struct Case {
        std::int32_t height;
        const wchar_t* text;
        Size expected;
    };
    const Case cases[] = {
        {-20, L"Hello", {60, 20}}, // 12 per character
        {10, L"ab", {12, 10}},     // positive heights count the same
        {-13, L"abc", {24, 13}},   // 7.8 rounds to 8
        {0, L"a", {7, 12}},        // default height 12: 7.2 rounds to 7
        {-20, L"", {0, 20}},
    };
    for (const Case& c : cases) {
        font.height = c.height;
        EXPECT_EQ(measurer.Measure(c.text, font), c.expected) << c.height;
    }
    EXPECT_EQ(FixedTextMeasurer(0.5).Measure(L"abcd", font), (Size{40, 20}));
}

TEST(TextMeasurerTest, PangoWidthsGrowWithTextHeightAndWeight) {
    const PangoTextMeasurer measurer;
    Font font;
    font.height = -12;
    const Size small = measurer.Measure(L"Verdeelkast", font);
    font.height = -24;
    const Size large = measurer.Measure(L"Verdeelkast", font);
    EXPECT_GT(small.cx, 40);
    EXPECT_NEAR(large.cx, 2 * small.cx, 3);
    EXPECT_GT(large.cy, small.cy);
    font.weight = 700;
    EXPECT_GT(measurer.Measure(L"Verdeelkast", font).cx, large.cx);

    // A positive height is the cell height.
    font.weight = 400;
    font.height = 30;
    EXPECT_NEAR(measurer.Measure(L"Ag", font).cy, 30, 1);
    EXPECT_EQ(measurer.Measure(L"", font).cx, 0);
}
