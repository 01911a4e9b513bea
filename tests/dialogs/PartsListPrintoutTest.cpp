#include "dialogs/PartsListPrintout.h"

#include "PlacedTextPrinter.h"

#include <gtest/gtest.h>

namespace {

using Texts = std::vector<PlacedText>;

// Every character 16 units wide (a quarter of the 63-unit font height,
// rounded), so 87 characters fit the specification column of a sheet 3000
// wide: 1300 + 87 * 16 = 2692 <= 2700.
const platform::FixedTextMeasurer kMeasurer(0.25);

// A sheet 3000 by 1750 without unprintable margins: x0 = y0 = 150, W = 2700,
// H = 1450, and a line at or below 1450 - 150 - 100 = 1200 goes to the next
// page: lines 0 to 12 of a page are used.
constexpr PrintPageGeometry kSheet{3000, 1750, 3000, 1750, 0, 0};

std::wstring Characters(wchar_t c, std::size_t count) {
    return std::wstring(count, c);
}

} // namespace

TEST(PartsListPrintout, RowsRunOverPagesAndALongSpecificationWrapsOverThePageBreak) {
    const AdminDataRecord header{L"Woning", L"Jan",        L"",     L"",   L"",     L"",
                                 L"",       L"Kerkstraat", L"Gent", L"12", L"9000", L""};
    const std::wstring specification = Characters(L'a', 87) + Characters(L'b', 87) + Characters(L'c', 10);
    std::vector<PartsListRow> rows = {PartsListPrintout::Titles(0)};
    for (int i = 1; i <= 4; ++i) {
        rows.push_back({L"Part" + std::to_wstring(i), std::to_wstring(i), L"fits"});
    }
    rows.push_back({L"Long", L"9", specification});
    rows.push_back({L"", L"", L""});
    rows.push_back({L"After", L"1", Characters(L'd', 87)});

    const auto pages = PartsListPrintout::Layout(header, rows, 2, kSheet, kMeasurer);
    ASSERT_EQ(pages.size(), 2u);
    Texts first = {{150, 150, L"Woning"},    {150, 235, L"Jan"},     {150, 320, L"Kerkstraat 12"},
                   {150, 405, L"9000 Gent"}, {150, 490, L" "},       {150, 575, L" "},
                   {150, 745, L"Component"}, {1100, 745, L"Aantal"}, {1450, 745, L"Specificaties"}};
    for (int i = 1; i <= 4; ++i) {
        const std::int32_t y = 745 + 85 * i;
        first.push_back({150, y, L"Part" + std::to_wstring(i)});
        first.push_back({1100, y, std::to_wstring(i)});
        first.push_back({1450, y, L"fits"});
    }
    // Line 12 takes the row and the longest start that fits.
    first.push_back({150, 1170, L"Long"});
    first.push_back({1100, 1170, L"9"});
    first.push_back({1450, 1170, Characters(L'a', 87)});
    EXPECT_EQ(pages[0].texts, first);

    // The rest of the specification continues below the later pages' titles,
    // line by line, and the rows after it follow.
    const Texts second = {{150, 150, L"Component"},
                          {1100, 150, L"Number"},
                          {1450, 150, L"Specifications"},
                          {1450, 320, Characters(L'b', 87)},
                          {1450, 405, Characters(L'c', 10)},
                          {150, 575, L"After"},
                          {1100, 575, L"1"},
                          {1450, 575, Characters(L'd', 87)}};
    EXPECT_EQ(pages[1].texts, second);
}

TEST(PartsListPrintout, TheMarginsWidthAndFirstLineFollowThePaper) {
    struct Case {
        const char* name;
        PrintPageGeometry paper;
        std::wstring specification;
        std::int32_t x0, y0;
        std::vector<std::size_t> lines;
    };
    const std::wstring wide = Characters(L'x', 120);
    const Case cases[] = {
        {"an unprintable margin above 150 is the margin",
         {3000, 1750, 2600, 1350, 200, 180},
         wide,
         200,
         180,
         // W = min(2600, 3000 - 400) = 2600: 81 characters fit.
         {81, 39}},
        {"a printable width below the sheet's narrows the column",
         {3000, 1750, 2000, 1450, 0, 0},
         wide,
         150,
         150,
         // W = 2000: even 60 characters do not fit (1300 + 960), so 59 are taken.
         {59, 59, 2}},
        {"a specification that fits stays on one line", kSheet, Characters(L'x', 87), 150, 150, {87}},
    };
    for (const auto& c : cases) {
        const auto pages =
            PartsListPrintout::Layout(AdminDataRecord{}, {{L"A", L"1", c.specification}}, 0, c.paper, kMeasurer);
        ASSERT_EQ(pages.size(), 1u) << c.name;
        const auto& texts = pages[0].texts;
        std::vector<std::size_t> lines;
        for (const auto& t : texts) {
            if (t.x == c.x0 + PartsListPrintout::kSpecificationColumn) {
                lines.push_back(t.text.size());
            }
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        // The row's first line is line 7 of the first page.
        EXPECT_EQ(texts.at(texts.size() - c.lines.size() - 2), (PlacedText{c.x0, c.y0 + 595, L"A"})) << c.name;
    }
}

TEST(PartsListPrintout, ANameOrCountThatWouldReachTheNextColumnIsCutBeforeIt) {
    // 16 units a character: 57 of them fit the 925 units before the count
    // column (950 less the gap), 20 the 325 before the specifications.
    const std::wstring ellipsis = L"\u2026";
    struct Case {
        const char* name;
        std::wstring component;
        std::wstring count;
        std::wstring shownComponent;
        std::wstring shownCount;
    };
    const Case cases[] = {
        {"a name and count that fit stay whole", Characters(L'n', 57), Characters(L'9', 20), Characters(L'n', 57),
         Characters(L'9', 20)},
        {"a long French name is cut with an ellipsis",
         L"Coffret de Comptage avec interrupteur-sectionneur" + Characters(L'x', 20), L"1",
         L"Coffret de Comptage avec interrupteur-sectionneurxxxxxxx" + ellipsis, L"1"},
        {"a blank before the cut goes", Characters(L'n', 55) + L"  zz", L"2", Characters(L'n', 55) + ellipsis, L"2"},
        {"a count too wide for its column", L"A", Characters(L'7', 30), L"A", Characters(L'7', 19) + ellipsis},
    };
    for (const Case& c : cases) {
        const auto pages =
            PartsListPrintout::Layout(AdminDataRecord{}, {{c.component, c.count, L"spec"}}, 0, kSheet, kMeasurer);
        ASSERT_EQ(pages.size(), 1u) << c.name;
        const Texts& texts = pages[0].texts;
        ASSERT_GE(texts.size(), 3u) << c.name;
        const Texts row(texts.end() - 3, texts.end());
        EXPECT_EQ(row, (Texts{{150, 745, c.shownComponent}, {1100, 745, c.shownCount}, {1450, 745, L"spec"}}))
            << c.name;
        for (const PlacedText& t : row) {
            const std::int32_t next = t.x == 150 ? 1100 : t.x == 1100 ? 1450 : 3000;
            EXPECT_LE(t.x + kMeasurer.Measure(t.text, PartsListPrintout::PrintFont()).cx, next) << c.name;
        }
    }
}

TEST(PartsListPrintout, PagesAreDrawnWhereTheyWereLaidOut) {
    PartsListPrintout printout(AdminDataRecord{}, {PartsListPrintout::Titles(0), {L"Kabel", L"3", L"XVB"}}, 0, L"job");
    ASSERT_EQ(printout.Prepare(kSheet, kMeasurer), 1);
    EXPECT_EQ(printout.JobName(), L"job");
    // At a quarter of the layout's size.
    platform::Bitmap sheet(750, 440);
    platform::DeviceContext dc(sheet);
    dc.SetWorldTransform(platform::Transform::Scale(0.25, 0.25));
    printout.DrawPage(0, dc);
    printout.DrawPage(1, dc);
    auto inkIn = [&sheet](platform::Rect area) {
        for (std::int32_t y = area.top; y < area.bottom; ++y) {
            for (std::int32_t x = area.left; x < area.right; ++x) {
                if (sheet.GetPixel(x, y) != platform::kWhite) {
                    return true;
                }
            }
        }
        return false;
    };
    // The titles at y 745, the row at 830: sheet rows 186 to 223.
    EXPECT_TRUE(inkIn({37, 186, 120, 202})) << "Component";
    EXPECT_TRUE(inkIn({362, 207, 400, 223})) << "XVB";
    EXPECT_FALSE(inkIn({0, 0, 750, 180})) << "the empty header leaves its blanks";
    EXPECT_FALSE(inkIn({0, 230, 750, 440})) << "nothing below the row";
}
