#include "platform/TextMeasurer.h"

#include "platform/PangoText.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <thread>
#include <vector>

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

// Each thread measures through a font map of its own: a cell ratio measured
// on another thread, as the start measures the text font's, is the very one
// this thread measures, and so is every text sized by it.
TEST(TextMeasurerTest, ACellRatioMeasuredOnAnotherThreadIsTheOneMeasuredHere) {
    struct Case {
        const wchar_t* face;
        std::int32_t weight;
        bool italic;
    };
    const Case cases[] = {
        {L"Verdana", 400, false},
        {L"Verdana", 700, false},
        {L"", 400, false},
        {L"Verdana", 400, true},
        {L"Times New Roman", 700, false},
        {L"Courier New", 400, false},
        {L"No Such Face 4711", 400, false},
    };
    for (const Case& c : cases) {
        Font font;
        font.faceName = c.face;
        font.weight = c.weight;
        font.italic = c.italic;
        double there = 0.0;
        std::thread other([&] { there = platform::detail::MeasureCellToEmRatio(font); });
        other.join();
        const double here = platform::detail::MeasureCellToEmRatio(font);
        EXPECT_GT(here, 0.5) << "face " << platform::detail::FamilyList(font.faceName);
        EXPECT_EQ(there, here) << "face " << platform::detail::FamilyList(font.faceName) << " weight " << c.weight;
    }
}

namespace {

// The texts the start measures and draws in the text font, sized by their
// cell height, each with the height and weight it is given there.
struct SizedText {
    const wchar_t* text;
    std::int32_t height;
    std::int32_t weight;
};
constexpr SizedText kSizedTexts[] = {
    {L"Recente Projecten", 25, 700},   {L"Verdeelkast", 16, 400}, {L"CTRL", 18, 700}, {L"Beschrijving", 14, 700},
    {L"Quorvantelix v1.026", 18, 700}, {L"Tips&Tricks", 25, 700}, {L"", 16, 400},     {L"Eéndraadschema", 16, 400},
};

Font SizedFont(const SizedText& sized) {
    Font font;
    font.height = sized.height;
    font.weight = sized.weight;
    return font;
}

// The child: measures every text with the ratios measured on this thread,
// no other thread started; 0 when each extent is the one given, in order as
// width and height.
int PlainMeasureChild(const std::vector<std::string>& args) {
    if (args.size() != 2 * std::size(kSizedTexts)) {
        return 100;
    }
    std::size_t at = 0;
    for (const SizedText& sized : kSizedTexts) {
        const Size extent = platform::detail::MeasureText(sized.text, SizedFont(sized));
        if (std::to_string(extent.cx) != args[at] || std::to_string(extent.cy) != args[at + 1]) {
            return 1 + static_cast<int>(at / 2);
        }
        at += 2;
    }
    return 0;
}

[[maybe_unused]] const bool kRegistered = testing_support::RegisterChild("plain-measure", PlainMeasureChild);

} // namespace

// With the text font's ratios and some texts measured ahead on a thread of
// their own, a text measured while that thread may still run, or after it
// ended, has the extent a program that measured everything itself gives it:
// those measured ahead as well as the others, and in a font the other
// thread measured in as well as in another.
TEST(TextMeasurerTest, TextsMeasureAsBeforeWithTheTextFontsRatiosAndSomeTextsMeasuredAhead) {
    Font regular;
    Font bold;
    bold.weight = 700;
    std::vector<std::pair<std::wstring, Font>> ahead;
    for (std::size_t i = 0; i < std::size(kSizedTexts); i += 2) {
        ahead.emplace_back(kSizedTexts[i].text, SizedFont(kSizedTexts[i]));
    }
    platform::detail::StartCellRatios({regular, bold}, ahead);
    std::vector<std::string> extents;
    for (const SizedText& sized : kSizedTexts) {
        const Size extent = platform::detail::MeasureText(sized.text, SizedFont(sized));
        extents.push_back(std::to_string(extent.cx));
        extents.push_back(std::to_string(extent.cy));
    }
    platform::detail::FinishCellRatios();
    EXPECT_EQ(testing_support::RunChild("plain-measure", extents), 0);
    const Size again = platform::detail::MeasureText(kSizedTexts[0].text, SizedFont(kSizedTexts[0]));
    EXPECT_EQ(std::to_string(again.cx), extents[0]);
}
