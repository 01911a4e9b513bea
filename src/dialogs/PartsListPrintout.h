#pragma once

// The printed parts list: a header block with the project's administrative
// data, then the list's rows in three columns (component, count,
// specifications) in 7.5-point Verdana, continued on as many pages as it
// needs; every page after the first starts with the column titles. A name or
// count too wide for its column is cut there, with an ellipsis. A
// specification too wide for its column is wrapped onto further lines, each
// as long as fits and at least 60 characters, and each line is checked
// against the page's end like a row.
//
// The layout is made once the paper is known, in layout units of 600 per inch
// (kPrintUnitsPerInch), and turned into pages of placed texts, which are then
// drawn; a test lays out and draws the same pages into a bitmap.

#include "dialogs/DocumentPrinter.h"
#include "project/AdminDataRecord.h"

#include <cstdint>
#include <string>
#include <vector>

// One row of the parts list as the dialog shows it.
struct PartsListRow {
    std::wstring component;
    std::wstring count;
    std::wstring specifications;
    bool operator==(const PartsListRow&) const = default;
};

// One text of a printed page, its top-left corner at (x, y) in layout units.
struct PlacedText {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::wstring text;
    bool operator==(const PlacedText&) const = default;
};

struct PrintedPage {
    std::vector<PlacedText> texts;
};

class PartsListPrintout : public PrintDocument {
public:
    // Layout numbers, in layout units.
    static constexpr std::int32_t kMinimumMargin = 150;
    static constexpr std::int32_t kCountColumn = 950;
    static constexpr std::int32_t kSpecificationColumn = 1300;
    static constexpr std::int32_t kLinePitch = 85;
    // Kept free before the next column: a longer name or count is cut there.
    static constexpr std::int32_t kColumnGap = 25;
    // Kept free above the bottom margin.
    static constexpr std::int32_t kBottomReserve = 100;
    // A wrapped specification line holds at least this many characters.
    static constexpr std::int32_t kMinimumWrapLength = 60;
    // The header block takes the first six lines.
    static constexpr std::int32_t kHeaderLines = 6;

    // The rows start with the column titles, as the dialog shows them.
    // titleColumn picks the titles of the later pages (0 Dutch, 1 French,
    // 2 English).
    PartsListPrintout(AdminDataRecord header, std::vector<PartsListRow> rows, std::int32_t titleColumn,
                      std::wstring jobName);
    ~PartsListPrintout() override;

    std::wstring JobName() const override { return jobName_; }
    std::int32_t Prepare(const PrintPageGeometry& paper, const platform::TextMeasurer& measurer) override;
    void DrawPage(std::int32_t index, platform::DeviceContext& dc) override;

    // The pages of the last Prepare.
    const std::vector<PrintedPage>& Pages() const { return pages_; }

    // 7.5-point Verdana at 600 units per inch.
    static platform::Font PrintFont();
    // The column titles of a language column.
    static PartsListRow Titles(std::int32_t column);
    // The pages of the header and the rows on the paper.
    static std::vector<PrintedPage> Layout(const AdminDataRecord& header, const std::vector<PartsListRow>& rows,
                                           std::int32_t titleColumn, const PrintPageGeometry& paper,
                                           const platform::TextMeasurer& measurer);
    // Draws one laid-out page in black on the context's current transform.
    static void Draw(const PrintedPage& page, platform::DeviceContext& dc);

private:
    AdminDataRecord header_;
    std::vector<PartsListRow> rows_;
    std::int32_t titleColumn_;
    std::wstring jobName_;
    std::vector<PrintedPage> pages_;
};
