/*
 * Draws the title block, the cover and the legend into a 1430 x 930 bitmap and checks what comes
 * out in two places: the lines and pictures as pixels, the texts as records in the deferred-text
 * queue. The queue is reached through free functions and goes on growing from draw to draw, so a
 * test that draws several cases clears it before each one. Expected positions are built from text
 * widths measured through the same device context the draw calls get, so they hold for whatever
 * widths the fixed measurer gives. Each draw reads the project data, page lists and page indexes
 * as they stand, so a test sets these first.
 */
#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "model/CProtectObject.h"
#include "model/LightPoint.h"
#include "platform/AppFolders.h"
#include "platform/DeviceContext.h"
#include "platform/Picture.h"
#include "platform/TextMeasurer.h"
#include "project/AdminData.h"
#include "project/InstallationData.h"
#include "project/ProjectTestFixture.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GreyAt compares with this exact value, so a line drawn in a neighbouring shade counts as
// missing.
constexpr platform::Colour kTitleGrey = platform::Rgb(224, 224, 235);

// What one queued text must look like. Page number, label and height are passed once to
// ExpectRecords, as the texts of one block share them.
struct Expected {
    std::wstring text;
    std::int32_t x;
    std::int32_t y;
    bool bold;
};

class PrintPagesTest : public ::testing::Test {
protected:
    // The queue is cleared after the initial update so that DeferredTexts().front() is the first
    // text of the draw under test. The measurer must be on the device context before a test calls
    // Width.
    void SetUp() override {
        view.Home = &blankStartPage;
        view.OnInitialUpdate(1450, 850);
        ClearDeferredTexts();
        dc.SetTextMeasurer(&measurer);
    }
    // The queue does not belong to the view, so texts left here would still be found by the next
    // test's Find.
    void TearDown() override {
        view.ClearProject(false);
        ClearDeferredTexts();
    }

    // Loads the installation record before changing it, so the fields not set here keep what Load
    // gave them. The files must be written before the draw call that shows them.
    void WriteProjectData(const std::wstring& comments) {
        AdminDataRecord admin;
        admin.customerName = L"Jan Peeters";
        admin.projectStreet = L"Dorpsstraat";
        admin.projectNumber = L"4";
        admin.projectPostcode = L"9000";
        admin.projectCity = L"Gent";
        ASSERT_TRUE(AdminData().Write(admin, project.Folder() / "AdministrationData.txt"));
        InstallationDataRecord installation;
        InstallationData().Load(installation, true);
        installation[InstallationDataRecord::kEan] = L"541448820000000001";
        installation[InstallationDataRecord::kConnectionType] = L"3x400V";
        installation[InstallationDataRecord::kComments] = comments;
        ASSERT_TRUE(InstallationData().Save(installation, false));
    }

    // Measures as text of the given height and weight. Both matter to a caller: a caption queued
    // bold at 12 has to be measured bold at 12 for its centre to come out right.
    std::int32_t Width(const std::wstring& text, bool bold, std::int32_t height) {
        return MeasureTextWidth(text, 0.0, bold, dc, height);
    }
    // Returns the nth record with this text, counted from 0, or null if there are fewer. The count
    // goes down only on a match: with nth 1 the first match turns it to 0 and the second is
    // returned. The pointer leads into the queue, so it is no longer valid after
    // ClearDeferredTexts.
    const DeferredText* Find(const std::wstring& text, std::size_t nth = 0) const {
        for (const DeferredText& t : DeferredTexts()) {
            if (t.text == text && nth-- == 0) {
                return &t;
            }
        }
        return nullptr;
    }
    // Looks up each text by its first record, so one that is queued several times needs Find with
    // an index instead. A missing text ends the helper at the ASSERT, before its null pointer is
    // read.
    void ExpectRecords(const std::vector<Expected>& expected, std::int32_t page, const std::wstring& label,
                       std::int32_t height) {
        for (const Expected& e : expected) {
            const DeferredText* t = Find(e.text);
            ASSERT_NE(t, nullptr) << platform::ToUtf8(e.text);
            EXPECT_EQ(t->x, e.x) << platform::ToUtf8(e.text);
            EXPECT_EQ(t->y, e.y) << platform::ToUtf8(e.text);
            EXPECT_EQ(t->bold, e.bold) << platform::ToUtf8(e.text);
            EXPECT_EQ(t->pageNumber, page) << platform::ToUtf8(e.text);
            EXPECT_EQ(t->label, label) << platform::ToUtf8(e.text);
            // Height 0 skips this check, for lists that mix heights, such as a legend heading of
            // 20 with rows of 12.
            if (height > 0) {
                EXPECT_EQ(t->height, height) << platform::ToUtf8(e.text);
            }
            EXPECT_EQ(t->elementId, -1);
        }
    }
    // A wide pen spreads about its line: one of the two pixels next to it is drawn.
    bool GreyAt(std::int32_t x, std::int32_t y) const {
        return page.GetPixel(x, y) == kTitleGrey || page.GetPixel(x - 1, y) == kTitleGrey ||
               page.GetPixel(x, y - 1) == kTitleGrey;
    }

    // The order of these members matters. The project is open before the view is built and closes
    // after it is gone, the start page outlives the view that points to it, and the bitmap exists
    // before the device context that draws on it.
    OpenProjectFixture project{L"Villa"};
    platform::FixedTextMeasurer measurer;
    CQuorvantelixView::StartPage blankStartPage;
    CQuorvantelixView view;
    // The cover tests centre on x 715, half of this width.
    platform::Bitmap page{1430, 930};
    platform::DeviceContext dc{page};
};

TEST_F(PrintPagesTest, TheTitleBlockQueuesItsTextsWhereTheFrameDerivesThem) {
    WriteProjectData(kEmptyComments);
    // Page -6 goes with the label "Legend", which is why no page index has to be set here.
    view.DrawTitleBlock(-6, dc);

    // L 15, R 1415, T 25, B 910, W 1400; a is the width of "Adres:".
    const std::int32_t a = Width(L"Adres:", false, 12);
    // Truncates the half width alone: a width of 51 gives centre - 25. The entries below that cast
    // the whole difference round the other way, as 125 - 25.5 becomes 99 and not 100, so the two
    // forms can't be exchanged for odd widths.
    auto centred = [&](std::int32_t centre, const std::wstring& text) {
        return centre - static_cast<std::int32_t>(Width(text, true, 12) / 2.0);
    };
    const std::wstring signature = L"Handtekening Installateur";
    // The rows of the block are 14 apart, from 852 to 894. In the strip, odd twelfths of the width
    // are the middles of its six columns: 3/12 gives 15 + 350 = 365, and 7/12 gives 15 + 816 = 831
    // after integer division.
    ExpectRecords(
        {
            {L"Installatie Adres", 15 + static_cast<std::int32_t>(125 - Width(L"Installatie Adres", true, 12) / 2.0),
             852, true},
            {L"Jan Peeters", 15 + a + 15, 866, false},
            {L"Dorpsstraat 4", 15 + a + 15, 880, false},
            {L"9000 Gent", 15 + a + 15, 894, false},
            {L"Installateur", 265 + static_cast<std::int32_t>(315 - Width(L"Installateur", true, 12) / 2.0), 852, true},
            {L"E-Mail:", 515, 880, false},
            {L"BTW nr.:", 515, 894, false},
            {signature, 1415 - static_cast<std::int32_t>(Width(signature, true, 12) / 2.0) - 410, 852, true},
            {L"Controleur", 1415 - static_cast<std::int32_t>(Width(L"Controleur", true, 12) / 2.0 + 150), 852, true},
            {L"Nummer:", 1120, 866, false},
            {L"Verslag Nummer:", 1120, 880, false},
            {L"Handtekening:", 1120, 894, false},
            // The header strip: the legend's kind in column 2, no page name, EAN and connection type.
            {L"Legende", centred(15 + 3 * 1400 / 12, L"Legende"), 25, true},
            {L"EAN: 541448820000000001", centred(15 + 7 * 1400 / 12, L"EAN: 541448820000000001"), 25, true},
            {L"3x400V", centred(15 + 9 * 1400 / 12, L"3x400V"), 25, true},
        },
        -6, L"Legend", 12);
    // The name and both address labels of the two cells.
    ASSERT_NE(Find(L"Adres:", 3), nullptr);
    // "Naam:" is queued once per cell, the left one first. Each stands 5 units in from its cell's
    // left line, at 15 and at 265.
    EXPECT_EQ(Find(L"Naam:", 0)->x, 20);
    EXPECT_EQ(Find(L"Naam:", 1)->x, 270);
    // The address caption is the first text, from which the overlay raises the print-page texts.
    EXPECT_EQ(DeferredTexts().front().text, L"Installatie Adres");

    // The frame, the title block's top, the strip's bottom and the dividers; no logo or signature without files.
    for (auto [x, y] : {std::pair{15, 500},
                        {1415, 500},
                        {700, 25},
                        {700, 910},
                        {700, 850},
                        {700, 40},
                        {265, 880},
                        {895, 880},
                        {1115, 880},
                        {248, 30},
                        {1181, 30}}) {
        // The last two points lie on column dividers of the strip: 15 + 1400 / 6 = 248 and 15 + 5
        // * 1400 / 6 = 1181.
        EXPECT_TRUE(GreyAt(x, y)) << x << "," << y;
    }
    // This point lies inside the 160 x 50 area at (745, 855) where a logo would be drawn.
    EXPECT_EQ(page.GetPixel(800, 880), platform::kWhite);
    EXPECT_EQ(page.GetPixel(600, 880), platform::kWhite);
}

TEST_F(PrintPagesTest, LogoAndSignatureShowOnlyTheirTopLeftPartUnscaled) {
    WriteProjectData(kEmptyComments);
    // Larger than 160 x 50 both ways, so the picture has to be cut on both sides.
    const platform::Bitmap black(300, 90, platform::kBlack);
    std::filesystem::create_directories(platform::ConfigFolder());
    ASSERT_TRUE(
        platform::SavePicture(black, (platform::ConfigFolder() / "logo.bmp").wstring(), platform::PictureFormat::Bmp));
    ASSERT_TRUE(platform::SavePicture(black, (platform::ConfigFolder() / "signature.bmp").wstring(),
                                      platform::PictureFormat::Bmp));
    view.DrawTitleBlock(0, dc);
    // The logo at (745, 855), the signature at (895, 855), each 160 x 50.
    EXPECT_EQ(page.GetPixel(745, 855), platform::kBlack);
    // Row 904 is the last of the 50. Shrinking 300 x 90 in proportion to a width of 160 would give
    // a height of 48 and leave this row white.
    EXPECT_EQ(page.GetPixel(904, 904), platform::kBlack);
    EXPECT_EQ(page.GetPixel(800, 905), platform::kWhite);
    // The signature's last column is 895 + 160 - 1 = 1054.
    EXPECT_EQ(page.GetPixel(1054, 904), platform::kBlack);
    EXPECT_EQ(page.GetPixel(1056, 880), platform::kWhite);
    EXPECT_EQ(page.GetPixel(744, 880), platform::kWhite);
}

TEST_F(PrintPagesTest, EachTitleBlockBelongsToThePageItWasQueuedWith) {
    WriteProjectData(kEmptyComments);
    view.TablePages.emplace_back();
    view.TablePages.emplace_back();
    // The index is shared state that the drawing reads, so it has to be set before each call to
    // match the page number passed.
    CurrentPageIndices[kCurrentTable] = 0;
    view.DrawTitleBlock(0, dc);
    CurrentPageIndices[kCurrentTable] = 1;
    view.DrawTitleBlock(1, dc);
    ASSERT_NE(Find(L"Tabel", 1), nullptr);
    EXPECT_EQ(Find(L"Tabel", 0)->pageNumber, 0);
    EXPECT_EQ(Find(L"Tabel", 1)->pageNumber, 1);
    EXPECT_EQ(Find(L"Tabel", 1)->label, L"Table");
    // Put back to no table, as the index outlives this test.
    CurrentPageIndices[kCurrentTable] = -1;
}

TEST_F(PrintPagesTest, TheCoverStartsHigherForEachCommentLine) {
    // parts counts the comment lines that take up room, including an empty one between two others,
    // and so can exceed the number of texts in lines.
    struct Case {
        std::wstring comments;
        std::int32_t titleY;
        std::vector<std::pair<std::wstring, std::int32_t>> lines;
        std::int32_t parts;
    };
    const Case cases[] = {
        {kEmptyComments, 265, {}, 0},
        {L"", 233, {}, 0},
        // One line, 32 below the date.
        {L"Kelder apart", 233, {{L"Kelder apart", 233 + 129 + 32}}, 1},
        // Trailing separators are dropped; an inner empty line still takes its place.
        {L"a;;b;;", 201, {{L"a", 201 + 129 + 32}, {L"b", 201 + 129 + 64}}, 3},
    };
    for (const Case& c : cases) {
        // Without this, Find would return the title of the previous case, which was queued
        // earlier.
        ClearDeferredTexts();
        WriteProjectData(c.comments);
        view.DrawCoverPage(dc);
        const DeferredText* title = Find(L"Elektrisch Dossier");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->y, c.titleY) << platform::ToUtf8(c.comments);
        EXPECT_EQ(title->x, 715 - Width(L"Elektrisch Dossier", true, 75) / 2);
        EXPECT_EQ(title->height, 75);
        EXPECT_EQ(title->pageNumber, -5);
        EXPECT_EQ(title->label, L"Cover");
        // Line i stands 32 + 16 * i below the date, empty ones counted: in "a;;b;;" b has index 2
        // and so stands at 64.
        for (const auto& [text, y] : c.lines) {
            const DeferredText* line = Find(text);
            ASSERT_NE(line, nullptr) << platform::ToUtf8(text);
            EXPECT_EQ(line->y, y) << platform::ToUtf8(text);
        }
        ASSERT_NE(Find(L"EAN: 541448820000000001"), nullptr);
        EXPECT_EQ(Find(L"EAN: 541448820000000001")->y, c.titleY + 77);
        // The address block follows the date, the comment lines, the separator and its caption.
        const std::int32_t commentRoom = c.parts == 0 ? 0 : 16 + 16 * c.parts;
        // The title rises by as much as the comment lines take, so the name stays put: 265 + 129 +
        // 0 + 73 = 467 without comments and 201 + 129 + 64 + 73 = 467 with three parts.
        EXPECT_EQ(Find(L"Jan Peeters")->y, c.titleY + 129 + commentRoom + 21 + 25 + 27);
    }
}

// Neighbouring pages with the same key become one line, with positions counted from 1. The three
// situation plans at indexes 1 to 3 share a key although their names differ, which gives p.2-p.4.
TEST_F(PrintPagesTest, TheCoverContentsListsEachRunOfPagesByItsKey) {
    WriteProjectData(kEmptyComments);
    struct Case {
        std::vector<std::wstring> pages;
        std::vector<std::pair<std::wstring, std::wstring>> contents;
    };
    const Case cases[] = {
        {{L"Legend", L"Situatieschema A", L"Situatieschema B", L"Situatieschema C", L"Eendraad", L"Eendraad"},
         {{L"Legende", L"p.1"}, {L"Situatieschema", L"p.2-p.4"}, {L"Eéndraadschema", L"p.5-p.6"}}},
        // A key that comes back opens a new section.
        {{L"Table", L"Eendraad", L"Table"}, {{L"Tabel", L"p.1"}, {L"Eéndraadschema", L"p.2"}, {L"Tabel", L"p.3"}}},
        {{L"Floorplan", L"Floorplan", L"Ontwerp"}, {{L"Kabeltracé & Blokschema", L"p.1-p.2"}, {L"Ontwerp", L"p.3"}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        ClearDeferredTexts();
        // The bitmap is reused, and dots left by the previous case at the same height would make
        // the leader check pass.
        page.Fill(platform::kWhite);
        view.PrintPageNames = c.pages;
        view.DrawCoverPage(dc);
        // With no comments the contents start at y 724, one line per 16 units.
        std::vector<const DeferredText*> lines;
        for (const DeferredText& t : DeferredTexts()) {
            if (t.y >= 724) {
                lines.push_back(&t);
            }
        }
        // Each line of the contents queues its name and then its pages, so line i owns the records
        // 2 * i and 2 * i + 1.
        ASSERT_EQ(lines.size(), 2 * c.contents.size());
        for (std::size_t i = 0; i < c.contents.size(); ++i) {
            const DeferredText& name = *lines[2 * i];
            const DeferredText& pages = *lines[2 * i + 1];
            const auto y = static_cast<std::int32_t>(724 + 16 * i);
            EXPECT_EQ(name.text, c.contents[i].first);
            EXPECT_EQ(pages.text, c.contents[i].second);
            EXPECT_EQ(name.x, 565);
            // The page range is aligned to the right at 865, so its left edge depends on its
            // width.
            EXPECT_EQ(pages.x, 865 - Width(pages.text, false, 14));
            EXPECT_EQ(name.y, y);
            EXPECT_EQ(pages.y, y);
            EXPECT_EQ(name.height, 14);
            // The dotted leader runs between them, 10 below.
            bool dots = false;
            // The leader has gaps, so one black pixel among ten is enough.
            for (std::int32_t x = 565 + Width(name.text, false, 14) + 10; x < 565 + Width(name.text, false, 14) + 20;
                 ++x) {
                dots = dots || page.GetPixel(x, y + 10) == platform::kBlack;
            }
            EXPECT_TRUE(dots) << i;
        }
    }
    view.PrintPageNames.clear();
}

TEST_F(PrintPagesTest, LegendRowsFillAColumnThenWrapToTheNext) {
    std::int32_t x = 55;
    std::int32_t y = 15;
    // Kind -1 makes a heading. The call moves y on by 40 before it draws, then puts the text 5
    // below the new y; x and y are updated for the next call.
    view.AddLegendEntry(-1, x, y, L"Kop", dc);
    EXPECT_EQ(y, 55);
    ExpectRecords({{L"Kop", 55, 60, true}}, -6, L"Legend", 20);
    // Rows at 95, 135 ... 815 fit the first column; the next starts 400 to the right.
    for (std::int32_t row = 0; row < 19; ++row) {
        view.AddLegendEntry(617, x, y, L"r" + std::to_wstring(row), dc);
    }
    // 55 + 19 * 40 = 815. One more row would stand at 855, and the call below shows that it wraps
    // instead.
    EXPECT_EQ(y, 815);
    EXPECT_EQ(x, 55);
    ExpectRecords({{L"r0", 155, 100, false}}, -6, L"Legend", 12);
    // The symbol is ANDed in at (x + 20, y), nothing of it left of that.
    bool ink = false;
    for (std::int32_t py = 95; py < 135; ++py) {
        for (std::int32_t px = 75; px < 150; ++px) {
            ink = ink || page.GetPixel(px, py) != platform::kWhite;
        }
        EXPECT_EQ(page.GetPixel(74, py), platform::kWhite);
    }
    EXPECT_TRUE(ink);
    view.AddLegendEntry(617, x, y, L"wrapped", dc);
    EXPECT_EQ(x, 455);
    EXPECT_EQ(y, 65);
    ExpectRecords({{L"wrapped", 555, 70, false}}, -6, L"Legend", 12);
    EXPECT_TRUE(GreyAt(435, 400));
    // A heading needs 70 units: one at y 750 wraps too, to top + 40.
    y = 750;
    // The column moves on by 400 again, from 455. A heading's first y is 55, where a wrapped row's
    // was 65.
    view.AddLegendEntry(-1, x, y, L"Kop 2", dc);
    EXPECT_EQ(x, 855);
    EXPECT_EQ(y, 55);
}

TEST_F(PrintPagesTest, TheLegendListsOnlyTheSectionsTheProjectUses) {
    view.DrawLegendPage(dc);
    EXPECT_TRUE(DeferredTexts().empty());

    CProtectObject surge;
    surge.SetKindId(706, false, false);
    // The draw finds the device through the view's box pages; nothing has to be registered for the
    // legend.
    view.BoxPages.emplace_back().ProtectionDevices().push_back(surge);
    view.DrawLegendPage(dc);
    ExpectRecords({{L"Beveiligingscomponenten", 55, 60, true}, {L"Overspanningsbeveiliging", 155, 100, false}}, -6,
                  L"Legend", 0);
    // One heading and one row: the sections without parts add no heading, and the symbol queues no
    // text.
    EXPECT_EQ(DeferredTexts().size(), 2u);
}

TEST_F(PrintPagesTest, TheTemporaryAccessoryPageAloneCountsAsNoPlan) {
    // The last argument of Load makes this the temporary accessory page.
    ASSERT_TRUE(view.SituatieSchemaPages.emplace_back().Load(L"Villa", L"", true));
    ASSERT_TRUE(view.SituatieSchemaPages.front().IsAccessoryTempPage());
    LightPoint led;
    led.SetKindId(721, false, false);
    view.SituatieSchemaPages.front().LightPoints().push_back(led);
    view.DrawLegendPage(dc);
    EXPECT_EQ(Find(L"LED"), nullptr);

    // Beside a real plan it counts like any other.
    ASSERT_TRUE(view.SituatieSchemaPages.emplace_back().Load(L"Villa", L"Tuin", false));
    // The LED is still on the temporary page and the new plan has none, so the row comes from the
    // page that was skipped before.
    view.DrawLegendPage(dc);
    ExpectRecords({{L"Verlichting", 55, 60, true}, {L"LED", 155, 100, false}}, -6, L"Legend", 0);
}

} // namespace
