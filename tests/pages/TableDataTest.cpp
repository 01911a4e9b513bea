/*
 * Exercises a table page through its whole life: loaded from its text file, drawn, clicked,
 * changed, saved, renamed and deleted. The fixture supplies a project folder, a bitmap to draw on,
 * a measurer with fixed character widths and black icons, so that positions can be worked out by
 * hand. Lines and icons are read back from the bitmap, texts from the shared DeferredTexts queue,
 * which has to be cleared between drawings that are compared. Clicks rely on an earlier Draw, so
 * tests draw before they click.
 */
#include "pages/TableData.h"

#include "common/DeferredText.h"
#include "common/SymbolResources.h"
#include "platform/DeviceContext.h"
#include "platform/NamedLock.h"
#include "project/ProjectPaths.h"
#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr char kTitleLines[] = "UITWENDIGE INVLOEDSFACTOREN\r\n===========================\r\n";
// A row is one line of fields, each ended by ";", with the room's name first. Missing fields at
// the end are allowed and are drawn empty.
constexpr wchar_t kRowA[] = L"Keuken;4;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;;;";
constexpr wchar_t kRowB[] = L"Bad;4;4;1;1;1;1;1;1;1;1;1;2;1;1;1;1;1;;;";
constexpr double kUpright = std::numbers::pi / 2;

// A page of 1430 by 830 units at the origin, as the view hands it.
constexpr platform::Rect kPage{0, 0, 1430, 830};

class TablePageTest : public ::testing::Test {
protected:
    // The queue of deferred texts outlives a single test, so it is emptied on both sides: texts
    // left by another test would otherwise show up in the comparisons here.
    TablePageTest() { DeferredTexts().clear(); }
    ~TablePageTest() override { DeferredTexts().clear(); }

    // A table loaded from the given file bytes (none: no file).
    TableData Loaded(const std::optional<std::string>& bytes, std::int32_t initialState = -1) {
        // Without bytes nothing is written, and a file already in the folder stays. The default
        // state -1 loads the page as part of an existing project; 0 loads it as a new page, which
        // may get its title lines.
        if (bytes) {
            project.Write("Table_Tabel1.txt", *bytes);
        }
        TableData table;
        EXPECT_TRUE(table.Load(L"Woning", L"Tabel1", initialState));
        return table;
    }

    // A table in state 0 with the rows, drawn once on screen so that clicks can reach it.
    TableData Drawn(std::vector<std::wstring> rows, platform::Rect page = kPage) {
        std::string bytes = kTitleLines;
        for (const std::wstring& row : rows) {
            bytes += platform::ToUtf8(row) + "\r\n";
        }
        TableData table = Loaded(bytes);
        table.Draw(0, false, page, dc);
        // Drops the texts of this preparatory drawing, so a test that draws again finds its own
        // texts alone in the queue. The lines and icons do stay on the sheet.
        DeferredTexts().clear();
        return table;
    }

    std::string File() const { return project.Read("Table_Tabel1.txt"); }

    // The order of these members matters. They are destroyed in reverse, so dc goes before the
    // sheet it draws on and before the measurer it holds a pointer to.
    OpenProjectFixture project;
    platform::FixedTextMeasurer measurer{0.5}; // 6 units a character at the default height 12
    platform::Bitmap sheet{1430, 830};
    platform::DeviceContext dc{sheet};
    // Solid black icons make their place testable: any pixel inside the 16 by 16 square shows
    // whether the icon was drawn.
    ScopedSymbolResources icons{
        {{711, platform::Bitmap(16, 16, platform::kBlack)}, {712, platform::Bitmap(16, 16, platform::kBlack)}}};

    void SetUp() override { dc.SetTextMeasurer(&measurer); }
};

TEST_F(TablePageTest, LoadsTheStateAndRowsOfEachKindOfFile) {
    struct Case {
        const char* name;
        std::optional<std::string> bytes; // none: no file
        std::int32_t initialState;
        bool loads; // false: refused as damaged, with the read error
        std::int32_t state;
        std::vector<std::wstring> rows;
    };
    const std::string rowA = platform::ToUtf8(kRowA) + "\r\n";
    const std::string titled = std::string(kTitleLines) + rowA + "Bad;\r\n";
    // What the file holds outweighs the initial state: a titled file loaded with -1 ends in state
    // 0, while a file with another first line loaded with 0 ends in -1. The initial state decides
    // just for a file that is absent or empty.
    const std::vector<Case> cases{
        {"a new page gets its title lines", std::nullopt, 0, true, 0, {}},
        {"a page of a loaded project stays empty", std::nullopt, -1, true, -1, {}},
        {"an empty file of a new page gets them too", "", 0, true, 0, {}},
        {"a table's rows follow its title lines", titled, -1, true, 0, {kRowA, L"Bad;"}},
        {"empty lines after the rows end the file", titled + "\r\n\r\n", -1, true, 0, {kRowA, L"Bad;"}},
        // No table: not drawn, never changed, so never written back; its
        // lines are read as they stand, stray ones too.
        {"another first line", ("Iets\r\nanders\r\n" + rowA + "\r\nx\r\n"), 0, true, -1, {kRowA}},
        {"a row after the empty line that ends the rows is passed over",
         (std::string(kTitleLines) + rowA + "\r\nBad;\r\n"),
         -1,
         true,
         0,
         {kRowA}},
        {"only a title", "UITWENDIGE INVLOEDSFACTOREN\r\n", -1, false, 0, {}},
        {"a title whose underline is not made of '='",
         "UITWENDIGE INVLOEDSFACTOREN\r\n===-=======================\r\n" + rowA,
         -1,
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one project folder, so the notices and the file of the case before have
        // to go first.
        project.notices.Clear();
        std::filesystem::remove(project.Folder() / "Table_Tabel1.txt");
        if (c.bytes) {
            project.Write("Table_Tabel1.txt", *c.bytes);
        }
        TableData table;
        EXPECT_EQ(table.Load(L"Woning", L"Tabel1", c.initialState), c.loads);
        EXPECT_EQ(table.GetState(), c.state);
        EXPECT_EQ(table.Rows(), c.rows);
        EXPECT_FALSE(table.IsModified());
        // The bottom stays -1 until the table has been drawn.
        EXPECT_EQ(table.GetTableBottom(), -1);
        EXPECT_EQ(table.GetName(), L"Tabel1");
        // Only a new page's file gets anything written: its title lines.
        EXPECT_EQ(File(), c.initialState == 0 && c.bytes.value_or("").empty() ? kTitleLines : c.bytes.value_or(""));
        // A refused file gives exactly one notice, error 3 with the file's name; a missing or
        // empty file is no error and gives none.
        EXPECT_EQ(project.notices.notices,
                  c.loads ? std::vector<Notice>{}
                          : std::vector<Notice>{FileErrorMessage(L"TableData", 3, L"Table_Tabel1.txt")});
    }
}

// The first empty line after the rows ends them, and what follows is carried along as text. Saving
// must put it back unchanged, even when it looks like a row or a title.
TEST_F(TablePageTest, LinesAfterTheRowsEmptyLineAreNotReadAndStayAsTheyAre) {
    struct Case {
        const char* name;
        std::string after; // what follows the rows in the file
    };
    const std::string rowA = platform::ToUtf8(kRowA) + "\r\n";
    const std::vector<Case> cases{
        {"a row", "\r\nBad;\r\n"},
        {"notes between empty lines", "\r\n\r\nnotities\r\n\r\n"},
        {"a line of no table", "\r\nUITWENDIGE INVLOEDSFACTOREN\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        project.notices.Clear();
        // Each tail begins with a line break, which is the empty line that ends the rows.
        const std::string bytes = kTitleLines + rowA + c.after;
        TableData table = Loaded(bytes);
        EXPECT_EQ(table.GetState(), 0);
        EXPECT_EQ(table.Rows(), std::vector<std::wstring>{kRowA});
        EXPECT_TRUE(project.notices.notices.empty());
        // Saved unchanged the file is not touched; saved changed the lines
        // follow the rows and their empty line as they stood.
        ASSERT_TRUE(table.Save());
        EXPECT_EQ(File(), bytes);
        ASSERT_TRUE(table.SetRow(0, kRowB));
        ASSERT_TRUE(table.Save());
        EXPECT_EQ(File(), kTitleLines + platform::ToUtf8(kRowB) + "\r\n" + c.after);
        // Reading the saved file again shows that the tail has not turned into rows: there is
        // still one, the changed one.
        TableData again = Loaded(File());
        EXPECT_EQ(again.Rows(), std::vector<std::wstring>{kRowB});
        EXPECT_TRUE(project.notices.notices.empty());
    }
}

TEST_F(TablePageTest, SavesOnlyAModifiedTableWithItsTitleLines) {
    TableData table = Loaded(kTitleLines);
    // Not modified: the file is not touched, even when it is gone.
    std::filesystem::remove(project.Folder() / "Table_Tabel1.txt");
    EXPECT_TRUE(table.Save());
    EXPECT_FALSE(project.Exists("Table_Tabel1.txt"));

    // SetRow cannot add a row, so an empty table first gets one through its add icon. That takes a
    // drawing first, and the click returns the index of the new row, 0.
    bool changed = false;
    table.Draw(0, false, kPage, dc);
    ASSERT_EQ(table.HandleClick({1363, 310}, kPage, changed), 0);
    ASSERT_TRUE(table.SetRow(0, kRowB));
    EXPECT_TRUE(table.IsModified());
    EXPECT_TRUE(table.Save());
    EXPECT_FALSE(table.IsModified());
    // The file was removed above, so Save has written it anew as a whole, title lines included,
    // and not just the row that changed.
    EXPECT_EQ(File(), std::string(kTitleLines) + platform::ToUtf8(kRowB) + "\r\n");

    TableData again;
    ASSERT_TRUE(again.Load(L"Woning", L"Tabel1", -1));
    EXPECT_EQ(again.Rows(), table.Rows());

    // A file that is no table (an empty one loaded with a project) is never
    // written: its rows cannot change.
    TableData other = Loaded("");
    // An empty file loaded with the default state -1 gets no title lines and stays no table, so
    // the change is refused and Save succeeds without writing.
    EXPECT_FALSE(other.SetRow(0, L"Bad;"));
    EXPECT_FALSE(other.IsModified());
    EXPECT_TRUE(other.Save());
    EXPECT_EQ(File(), "");
}

// A failed save must lose nothing: the row and the modified flag stay, so a later Save can still
// write them, and the file keeps its old contents.
TEST_F(TablePageTest, FileFailuresAreReportedAsTableErrorsAndKeepTheTable) {
    TableData table = Loaded(kTitleLines);
    EXPECT_FALSE(table.SetRow(0, kRowA));
    bool changed = false;
    table.Draw(0, false, kPage, dc);
    table.HandleClick({1363, 310}, kPage, changed);
    {
        // Another instance has the project open.
        platform::NamedLock busy(ProjectLockName(L"Woning"));
        // The lock is held until the end of this block, and both saving and loading need it, so
        // both fail here, even loading a new page.
        ASSERT_TRUE(busy.TryLock());
        EXPECT_FALSE(table.Save());
        TableData second;
        EXPECT_FALSE(second.Load(L"Woning", L"Tabel1", 0));
    }
    EXPECT_TRUE(table.IsModified());
    EXPECT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(File(), kTitleLines);

    TableData badName;
    // The project lock is free again by now, so it is the name that fails: "a/b" contains a path
    // separator.
    EXPECT_FALSE(badName.Load(L"Woning", L"a/b", 0));
    // One notice for each of the three failures, the save, the second load and the bad name, all
    // with error 2. The refused SetRow above reports nothing.
    EXPECT_EQ(project.notices.notices,
              (std::vector<Notice>{FileErrorMessage(L"TableData", 2), FileErrorMessage(L"TableData", 2),
                                   FileErrorMessage(L"TableData", 2)}));
}

TEST_F(TablePageTest, RenamesMovesTheFileButNeverOntoAnother) {
    TableData table = Loaded(kTitleLines);
    project.Write("Table_Bezet.txt", "x\r\n");
    // The target file already exists, so the rename is refused with notice 5 and the table keeps
    // its old name. The contents of both files are checked further down.
    EXPECT_FALSE(table.RenamePageFile(L"Bezet"));
    EXPECT_EQ(table.GetName(), L"Tabel1");
    EXPECT_TRUE(table.RenamePageFile(L"Kelder"));
    EXPECT_EQ(table.GetName(), L"Kelder");
    EXPECT_EQ(project.Read("Table_Kelder.txt"), kTitleLines);
    EXPECT_EQ(project.Read("Table_Bezet.txt"), "x\r\n");
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Message(L"", 5)}));

    // A copy carries the rows, path, flag, state and bottom.
    table.Draw(0, false, kPage, dc);
    bool changed = false;
    table.HandleClick({1363, 310}, kPage, changed);
    // Copied while it has an unsaved row, so the modified flag has something to carry over.
    TableData copy(table);
    EXPECT_EQ(copy.Rows(), table.Rows());
    EXPECT_EQ(copy.GetName(), L"Kelder");
    EXPECT_TRUE(copy.IsModified());
    EXPECT_EQ(copy.GetState(), 0);
    EXPECT_EQ(copy.GetTableBottom(), table.GetTableBottom());

    table.DeletePageFile(L"Kelder");
    EXPECT_FALSE(project.Exists("Table_Kelder.txt"));
}

TEST_F(TablePageTest, RowsOutsideTheTableReadEmptyAndChangeNothing) {
    TableData table = Drawn({kRowA});
    EXPECT_EQ(table.GetRow(0), kRowA);
    // With one row, index 1 is the first one past the end and -1 the last one before the start;
    // both must be refused like the far 1000.
    for (std::int32_t index : {-1, 1, 1000}) {
        EXPECT_EQ(table.GetRow(index), L"");
        EXPECT_FALSE(table.SetRow(index, kRowB));
    }
    // An empty row would end the rows in the file; a line break would split the row.
    EXPECT_FALSE(table.SetRow(0, L""));
    EXPECT_FALSE(table.IsModified());
    EXPECT_TRUE(table.SetRow(0, L"Keu\r\nken;4;"));
    // Carriage return and line feed each become a blank, hence two blanks, and the row stays one
    // line in the file.
    EXPECT_EQ(table.GetRow(0), L"Keu  ken;4;");
    EXPECT_TRUE(table.IsModified());
}

// The borders themselves belong to no column or row: a click must lie strictly inside. A row is 18
// units high, and the add column starts one row higher, at 304, because it has an icon before the
// first row and one after each row.
TEST_F(TablePageTest, ClicksAtTheEdgesOfTheColumnsAndRows) {
    // Two rows: the rows lie from 322 to 358, the add column 1355..1371, the
    // remove column 1385..1401, the row area up to 1330.
    struct Case {
        const char* name;
        platform::Point at;
        std::int32_t result;
        std::vector<std::wstring> rows;
    };
    const std::wstring added = TableData::kNewRoomRow;
    // The index follows from the height. In the add column 346 gives (346 - 304) / 18 = 2, behind
    // both rows; in the remove column 341 gives (341 - 322) / 18 = 1, the second row.
    const std::vector<Case> cases{
        {"the first add icon inserts before the first row", {1363, 310}, 0, {added, kRowA, kRowB}},
        {"the last add icon appends", {1363, 346}, 2, {kRowA, kRowB, added}},
        {"just inside the add column's left edge", {1356, 320}, 0, {added, kRowA, kRowB}},
        {"on the add column's left edge", {1355, 320}, -1, {kRowA, kRowB}},
        {"on the add column's right edge", {1371, 320}, -1, {kRowA, kRowB}},
        {"on the top of the add column", {1363, 304}, -1, {kRowA, kRowB}},
        {"on the table bottom in the add column", {1363, 358}, -1, {kRowA, kRowB}},
        {"the remove icon of the second row", {1393, 341}, -1, {kRowA}},
        {"on the top of the remove column", {1393, 322}, -1, {kRowA, kRowB}},
        {"on the remove column's right edge", {1401, 330}, -1, {kRowA, kRowB}},
        {"the first row", {1, 323}, 0, {kRowA, kRowB}},
        {"the second row, at its first unit", {1329, 340}, 1, {kRowA, kRowB}},
        {"on the rows' top line", {100, 322}, -1, {kRowA, kRowB}},
        {"on the page's left edge", {0, 330}, -1, {kRowA, kRowB}},
        {"on the right edge of the rows", {1330, 330}, -1, {kRowA, kRowB}},
        {"below the table", {100, 358}, -1, {kRowA, kRowB}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A click may change the rows, so each case starts from a table freshly loaded and drawn.
        TableData table = Drawn({kRowA, kRowB});
        bool changed = false;
        EXPECT_EQ(table.HandleClick(c.at, kPage, changed), c.result);
        // Removing a row returns -1, just as a miss does, so the result alone does not tell them
        // apart; the changed flag does. Selecting a row returns its index and leaves the flag
        // false.
        const bool rowsChanged = table.Rows().size() != 2;
        EXPECT_EQ(table.Rows(), c.rows);
        EXPECT_EQ(changed, rowsChanged);
        EXPECT_EQ(table.IsModified(), rowsChanged);
    }
}

TEST_F(TablePageTest, AFullPageTakesNoNewRowAndATableThatIsNoneNoClick) {
    // The page ends 18 units below the table: no room for another row.
    const platform::Rect shortPage{0, 0, 1430, 322 + 18 + 18};
    // One row puts the bottom at 322 + 18 = 340. Another would end at 358, exactly the bottom of
    // this page, and that already counts as full.
    TableData full = Drawn({kRowA}, shortPage);
    bool changed = false;
    EXPECT_EQ(full.HandleClick({1363, 310}, shortPage, changed), -1);
    // Removing still works on a full page. It returns -1 as well, so the row count and the flag
    // below show that it happened.
    EXPECT_EQ(full.HandleClick({1393, 330}, shortPage, changed), -1);
    EXPECT_EQ(full.GetRowCount(), 0);
    EXPECT_TRUE(changed);

    // A file that is no table: not drawn, so no click reaches it.
    TableData none = Loaded("");
    none.Draw(0, false, kPage, dc);
    // Reset because the remove click above has set it.
    changed = false;
    EXPECT_EQ(none.HandleClick({1363, 310}, kPage, changed), -1);
    EXPECT_EQ(none.HandleClick({1393, 330}, kPage, changed), -1);
    EXPECT_EQ(none.HandleClick({100, 330}, kPage, changed), -1);
    EXPECT_EQ(none.GetRowCount(), 0);
    EXPECT_FALSE(changed);
}

// The deferred texts as (x, y, upright, bold, text, page number) for comparing.
struct Queued {
    std::int32_t x, y;
    bool upright, bold;
    std::wstring text;
    std::int32_t page;
    bool operator==(const Queued&) const = default;
};

// GoogleTest finds this function through the type's namespace and uses it in failure messages, so
// a mismatch shows the position and the text instead of raw bytes.
void PrintTo(const Queued& q, std::ostream* os) {
    *os << '(' << q.x << ", " << q.y << (q.upright ? ", up" : "") << (q.bold ? ", bold" : "") << ", \""
        << platform::ToUtf8(q.text) << "\", page " << q.page << ')';
}

std::vector<Queued> QueuedTexts() {
    std::vector<Queued> texts;
    for (const DeferredText& t : DeferredTexts()) {
        // The angle is compared exactly, so a text counts as upright only if it was queued with
        // this very value of pi / 2; any other angle reads as level.
        texts.push_back({t.x, t.y, t.angle == kUpright, t.bold, t.text, t.pageNumber});
    }
    return texts;
}

bool Contains(const std::vector<Queued>& texts, const Queued& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(TablePageTest, ATableThatIsNoneDrawsNothing) {
    TableData none = Loaded("");
    const platform::Pen pen = platform::Pen::Dashed(platform::kWhite, 3);
    dc.SetPen(pen);
    none.Draw(0, false, kPage, dc);
    EXPECT_EQ(none.GetTableBottom(), -1);
    EXPECT_TRUE(DeferredTexts().empty());
    // The pen chosen by the caller must still be selected after the call, hence an unusual one
    // that drawing code would hardly pick by chance.
    EXPECT_EQ(dc.GetPen(), pen);
    // The frame of a table that is drawn starts in the page's top left corner, here (0, 0), so a
    // white pixel there shows that nothing was drawn.
    EXPECT_EQ(sheet.GetPixel(0, 0), platform::kWhite);
}

// This page does not start at the origin, so every expected position carries the offset (10, 20);
// a drawing that ignored the page's corner would pass at the origin and fail here.
TEST_F(TablePageTest, AnEmptyTableOnScreenHasItsBandsAndOneAddIcon) {
    TableData table = Loaded(kTitleLines);
    const platform::Rect page{10, 20, 1410, 800};
    table.Draw(3, false, page, dc);
    EXPECT_EQ(table.GetTableBottom(), 20 + 322);
    // The rectangle ends at top + 323, 100 units left of the page's right edge.
    EXPECT_EQ(sheet.GetPixel(10, 20), platform::kBlack);
    // The right edge is 1410 - 100 = 1310 and the lower one 20 + 323 = 343. Neither is part of the
    // frame, so (1309, 342) is its last black pixel and the two checks after it are white.
    EXPECT_EQ(sheet.GetPixel(1309, 342), platform::kBlack);
    EXPECT_EQ(sheet.GetPixel(1310, 100), platform::kWhite);
    EXPECT_EQ(sheet.GetPixel(100, 343), platform::kWhite);
    // The lines between the header bands lie 18, 64 and 304 units below the page's top.
    for (std::int32_t y : {38, 84, 324 - 0}) {
        EXPECT_EQ(sheet.GetPixel(200, y), platform::kBlack) << y;
    }
    // The column lines begin below the title band.
    EXPECT_EQ(sheet.GetPixel(310, 30), platform::kWhite);
    // Column line at 300 units from the left; the title band ends with its line at 38, so 39 is
    // the first height where it shows.
    EXPECT_EQ(sheet.GetPixel(310, 39), platform::kBlack);
    // The add icon at 75 units from the page's right edge; no remove icon.
    EXPECT_EQ(sheet.GetPixel(1335, 326), platform::kBlack);
    // The icon covers 16 units from 326 on, so 345 lies below it; a second add icon would start at
    // 344 and make this pixel black.
    EXPECT_EQ(sheet.GetPixel(1335, 345), platform::kWhite);
    EXPECT_EQ(sheet.GetPixel(1365, 344), platform::kWhite);

    // Texts come back in the order in which they were queued, the title first. Its x is 10 + (1310
    // - 162 - 10) / 2 = 579.
    const std::vector<Queued> texts = QueuedTexts();
    ASSERT_FALSE(texts.empty());
    // "Uitwendige Invloedsfactoren" is 27 characters of 6 units, centred on the narrowed width.
    EXPECT_EQ(texts.front(), (Queued{10 + (1310 - 162 - 10) / 2, 23, false, true, L"Uitwendige Invloedsfactoren", 3}));
    for (const Queued& expected : std::vector<Queued>{
             {330, 83, true, true, L"Boek 1", 3},
             {380, 83, true, false, L"2.10.2", 3},
             {1280, 83, true, false, L"7.102", 3},
             {330, 322, true, true, L"Uitwendige Invloed", 3},
             {380, 322, true, false, L"Omgevingstemperatuur", 3},
             {1280, 322, true, false, L"Ex-Zone", 3},
             {135, 327, false, true, L"Lokaal", 3},
             {378, 327, false, false, L"AA", 3},
             {1178, 327, false, false, L"CB", 3},
             {1225, 327, false, false, L"GAS", 3},
             {1271, 327, false, false, L"STOF", 3},
         }) {
        EXPECT_TRUE(Contains(texts, expected)) << ::testing::PrintToString(expected);
    }
    // The first argument of Draw travels with each queued text as its page number.
    for (const Queued& t : texts) {
        EXPECT_EQ(t.page, 3);
    }
}

TEST_F(TablePageTest, LaterDrawingsReuseTheIconsOfTheFirst) {
    TableData table = Drawn({kRowA});
    // The first drawing left its icons on the sheet. Without wiping them the black pixels below
    // would prove nothing.
    sheet.Fill(platform::kWhite);
    {
        // Icons of one pixel, which a drawing that loaded them again would show.
        ScopedSymbolResources tiny{
            {{711, platform::Bitmap(1, 1, platform::kBlack)}, {712, platform::Bitmap(1, 1, platform::kBlack)}}};
        table.Draw(0, false, kPage, dc);
    }
    // The middle of the 16 by 16 add and remove icons of the first drawing.
    EXPECT_EQ(sheet.GetPixel(1365, 315), platform::kBlack);
    // Both points lie ten units right of and nine below an icon's corner, where an icon of one
    // pixel leaves the sheet white.
    EXPECT_EQ(sheet.GetPixel(1395, 333), platform::kBlack);
}

// The first row has four fields and the second all of them, yet both must queue 20 texts, since
// the tests below count back from the end of the queue.
TEST_F(TablePageTest, RowsAreDrawnWithTheirFieldsCentredAndTheirIcons) {
    TableData table = Drawn({L"Keuken;4;12;;", kRowB});
    table.Draw(0, false, kPage, dc);
    // The rows start at 322 and take 18 units each: 322 + 2 * 18 = 358.
    EXPECT_EQ(table.GetTableBottom(), 358);
    // A line between the two rows, and the icons: three add, two remove.
    EXPECT_EQ(sheet.GetPixel(200, 340), platform::kBlack);
    // The add icons start 16 units above the first row and repeat every 18 units, one more than
    // there are rows. The remove icons start beside the first row, at 324.
    for (std::int32_t y : {306, 324, 342}) {
        EXPECT_EQ(sheet.GetPixel(1356, y), platform::kBlack) << y;
    }
    for (std::int32_t y : {324, 342}) {
        EXPECT_EQ(sheet.GetPixel(1386, y), platform::kBlack) << y;
    }
    EXPECT_EQ(sheet.GetPixel(1386, 360), platform::kWhite);

    const std::vector<Queued> texts = QueuedTexts();
    // The rows are queued last, 20 texts each, so the last 40 are both rows and the first 20 of
    // those are the first row.
    const std::vector<Queued> firstRow(texts.end() - 40, texts.end() - 20);
    EXPECT_EQ(firstRow[0], (Queued{2, 325, false, false, L"Keuken", 0}));
    // The name starts at a fixed x of 2, the other fields are centred on their column: "4" is 6
    // units wide, so it starts 3 left of 375, and "12" starts 6 left of 425. The columns are 50
    // apart.
    EXPECT_EQ(firstRow[1], (Queued{375 - 3, 325, false, false, L"4", 0}));
    EXPECT_EQ(firstRow[2], (Queued{425 - 6, 325, false, false, L"12", 0}));
    // An empty field, the last one ended by ";", and the missing ones.
    EXPECT_EQ(firstRow[3], (Queued{475, 325, false, false, L"", 0}));
    EXPECT_EQ(firstRow[19], (Queued{375 + 50 * 18, 325, false, false, L"", 0}));
    EXPECT_EQ(texts.back(), (Queued{1275, 343, false, false, L"", 0}));
    EXPECT_EQ(texts[texts.size() - 20], (Queued{2, 343, false, false, L"Bad", 0}));
}

TEST_F(TablePageTest, PrintingMovesTheTableDownNarrowsItAndDrawsNoIcons) {
    TableData table = Drawn({kRowA});
    // Wipes the drawing made on screen, whose frame and icons would otherwise mix with the printed
    // one.
    sheet.Fill(platform::kWhite);
    table.Draw(0, true, kPage, dc);
    // v = 340 before the move: (830 - 340 - 0) / 2 = 245.
    EXPECT_EQ(table.GetTableBottom(), 245 + 340);
    // In print the table runs from 50 to 1380, leaving 50 units free on both sides where the
    // screen leaves 100 on the right for the icons.
    EXPECT_EQ(sheet.GetPixel(50, 245), platform::kBlack);
    EXPECT_EQ(sheet.GetPixel(1379, 400), platform::kBlack);
    EXPECT_EQ(sheet.GetPixel(49, 400), platform::kWhite);
    const std::vector<Queued> texts = QueuedTexts();
    // The title is centred between the printed edges: 50 + (1380 - 162 - 50) / 2 = 634.
    EXPECT_EQ(texts.front().x, 50 + (1380 - 162 - 50) / 2);
    EXPECT_TRUE(Contains(texts, {52, 245 + 325, false, false, L"Keuken", 0}));

    // A page top below the centred place keeps its top.
    sheet.Fill(platform::kWhite);
    DeferredTexts().clear();
    // Centred, the table would start at (830 - 340 - 300) / 2 = 95, above the page's own top, so
    // it starts at 300.
    table.Draw(0, true, {0, 300, 1430, 830}, dc);
    EXPECT_EQ(table.GetTableBottom(), 300 + 340);
    EXPECT_EQ(sheet.GetPixel(1406, 300 + 307), platform::kWhite);
}

// Words are added while the line with its trailing blank still fits. In English "Electromagnetic,
// Electrostatic or " has 34 characters, one too many, so "or" moves down. In Dutch
// "Elektrostatiosche of Ioniserende " fills all 33, and the last word still joins it. Each line is
// a separate upright text, 18 units right of the one before, or 14 in French.
TEST_F(TablePageTest, TheFieldNineNameWrapsByLanguage) {
    struct Case {
        const char* name;
        const wchar_t* language;
        double widthFactor;
        std::vector<Queued> lines;
    };
    // At 6 units a character a line holds up to 33 characters with its last
    // blank; the last word joins the last line unmeasured.
    const std::vector<Case> cases{
        {"Dutch",
         L"NL",
         0.5,
         {{760, 302, true, false, L"Elektromagnetische, ", 0},
          {778, 302, true, false, L"Elektrostatiosche of Ioniserende Invloeden", 0}}},
        {"English",
         L"EN",
         0.5,
         {{760, 302, true, false, L"Electromagnetic, Electrostatic ", 0},
          {778, 302, true, false, L"or Ionizing Influences", 0}}},
        {"French",
         L"FR",
         0.5,
         {{756, 302, true, false, L"Courants Vagabonds, Influences ", 0},
          {770, 302, true, false, L"Électromagnétiques, Influences ", 0},
          {784, 302, true, false, L"Ionisantes ou Électrostatique, ", 0},
          {798, 302, true, false, L"Courants Induits", 0}}},
        // Every word wider than the column still takes a line of its own.
        {"words wider than the column",
         L"EN",
         2.0,
         {{760, 302, true, false, L"Electromagnetic, ", 0},
          {778, 302, true, false, L"Electrostatic ", 0},
          {796, 302, true, false, L"or ", 0},
          {814, 302, true, false, L"Ionizing Influences", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The language belongs to the one shared Config, so it has to be set before the drawing of
        // each case.
        Config::Instance()->SetLanguage(c.language);
        platform::FixedTextMeasurer wide{c.widthFactor};
        dc.SetTextMeasurer(&wide);
        TableData table = Loaded(kTitleLines);
        // The texts of the case before are still queued, and would be counted among the lines of
        // this one.
        DeferredTexts().clear();
        table.Draw(0, false, kPage, dc);
        std::vector<Queued> lines;
        for (const Queued& t : QueuedTexts()) {
            // Picks the wrapped name by its place alone: upright texts at the foot of the header
            // band, within the column of field 9 and a little beyond, wide enough for four lines.
            if (t.upright && t.y == 302 && t.x >= 756 && t.x < 850) {
                lines.push_back(t);
            }
        }
        // The name of field 10 stands at 820 in every language.
        std::erase_if(lines, [](const Queued& t) { return t.x == 820; });
        EXPECT_EQ(lines, c.lines);
        // The device context keeps a pointer to the measurer, and this case's own ends with the
        // loop body. Putting the fixture's back keeps that pointer valid.
        dc.SetTextMeasurer(&measurer);
    }
}

// The codes are centred, so a longer one starts further left: "STOF" at 1261 is 24 wide and
// "POUSS." at 1255 is 36 wide, both around 1273. German gets "GAS" and "DUST".
TEST_F(TablePageTest, TheExplosionCodesFollowTheLanguage) {
    struct Case {
        const wchar_t* language;
        Queued gas, dust;
    };
    for (const Case& c : std::vector<Case>{
             {L"NL", {1215, 307, false, false, L"GAS", 0}, {1261, 307, false, false, L"STOF", 0}},
             {L"FR", {1215, 307, false, false, L"GAZ", 0}, {1255, 307, false, false, L"POUSS.", 0}},
             {L"DE", {1215, 307, false, false, L"GAS", 0}, {1261, 307, false, false, L"DUST", 0}},
         }) {
        Config::Instance()->SetLanguage(c.language);
        TableData table = Loaded(kTitleLines);
        DeferredTexts().clear();
        table.Draw(0, false, kPage, dc);
        const std::vector<Queued> texts = QueuedTexts();
        EXPECT_TRUE(Contains(texts, c.gas)) << platform::ToUtf8(c.language);
        EXPECT_TRUE(Contains(texts, c.dust)) << platform::ToUtf8(c.language);
    }
}

// The help text depends on the language and the field alone, so no table is needed. An unknown
// language such as XX gets the English text, and fields outside 0 to 19 give an empty one.
TEST_F(TablePageTest, ColumnHelpTextsByLanguage) {
    struct Case {
        const wchar_t* language;
        std::int32_t field;
        std::wstring text;
    };
    // The temperature ranges are the same text in Dutch, French and English, Dutch "tot" included,
    // so one constant serves three cases.
    const std::wstring temperatures = L"1: -60°C tot + 5°C\n2: -40°C tot + 5°C\n3: -25°C tot + 50°C\n"
                                      L"4: -5°C tot + 40°C\n5: +5°C tot + 40°C\n6: +50°C tot + 60°C\n"
                                      L"7: -15°C tot + 25°C\n8: +5°C tot + 30°C";
    const std::vector<Case> cases{
        {L"NL", 0, L"De naam van het lokaal waarvoor de uitwendige invloedsfactoren van deze rij gelden."},
        {L"NL", 1, temperatures},
        {L"FR", 1, temperatures},
        {L"EN", 1, temperatures},
        {L"FR", 3, L"1: Négligeable\n2: Petits objets\n3: Très petits objets\n4: Poussière"},
        {L"NL", 7, L"1: Verwaarloosbaar\n2: Mogelijk"},
        {L"NL", 8, L"1: Verwaarloosbaar\n2: Mogelijk"},
        {L"XX", 8, L"1: Negligible\n2: Possibly"},
        {L"NL", 11, L"1: Gewone\n2:Kinderen\n3: Gehandicapten\n4:Gewaarschuwden\n5: Bevoegden"},
        {L"NL", 17,
         L"1: Verwaarloosbare risico’s\n2: Verspreiding van het vuur\n3: Bewegend\n"
         L"4: Instabiel of buigzaam"},
        {L"EN", 19,
         L"20: Explosive atmosphere continuously or for long periods\n"
         L"21: Explosive atmosphere occasionally present\n"
         L"22: Explosive atmosphere not likely or short-lived"},
        {L"NL", -1, L""},
        {L"FR", 20, L""},
    };
    for (const Case& c : cases) {
        Config::Instance()->SetLanguage(c.language);
        EXPECT_EQ(TableData::GetColumnHelpText(c.field), c.text)
            << platform::ToUtf8(c.language) << " field " << c.field;
    }
}

} // namespace
