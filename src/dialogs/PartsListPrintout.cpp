#include "dialogs/PartsListPrintout.h"

#include "dialogs/DialogTexts.h"

#include <algorithm>
#include <utility>

namespace {

constexpr DialogTexts kComponentTitle = {L"Component", L"Composant", L"Component"};
constexpr DialogTexts kCountTitle = {L"Aantal", L"Nombre", L"Number"};
constexpr DialogTexts kSpecificationTitle = {L"Specificaties", L"Caractéristiques", L"Specifications"};

// 7.5 points are 62.5 units at 600 per inch; the printer's point-size font
// rounds the character height to whole units.
constexpr std::int32_t kFontHeight = -63;

// Ends a text cut at its column.
constexpr const wchar_t* kEllipsis = L"\u2026";

// Places the rows line by line and starts a new page, headed by the column
// titles, when a line would reach the page's end.
class PageWriter {
public:
    PageWriter(const PrintPageGeometry& paper, const platform::TextMeasurer& measurer, PartsListRow titles)
        : measurer_(measurer), font_(PartsListPrintout::PrintFont()), titles_(std::move(titles)) {
        x0_ = std::max(paper.physicalOffsetX, PartsListPrintout::kMinimumMargin);
        y0_ = std::max(paper.physicalOffsetY, PartsListPrintout::kMinimumMargin);
        width_ = std::min(paper.printableWidth, paper.physicalWidth - 2 * x0_);
        const std::int32_t height = std::min(paper.printableHeight, paper.physicalHeight - 2 * y0_);
        limit_ = height - y0_ - PartsListPrintout::kBottomReserve;
        pages_.emplace_back();
    }

    void Header(const AdminDataRecord& header) {
        const std::wstring lines[PartsListPrintout::kHeaderLines] = {
            header.projectName,
            header.customerName,
            header.projectStreet + L" " + header.projectNumber,
            header.projectPostcode + L" " + header.projectCity,
            L" ",
            L" ",
        };
        for (std::int32_t i = 0; i < PartsListPrintout::kHeaderLines; ++i) {
            Place(x0_, y0_ + PartsListPrintout::kLinePitch * i, lines[i]);
        }
        line_ = PartsListPrintout::kHeaderLines;
    }

    void Row(const PartsListRow& row) {
        std::int32_t y = NextLine();
        // A name or count that would run into the next column is cut there,
        // so that the column beside it stays readable.
        Place(x0_, y, CutToColumn(row.component, PartsListPrintout::kCountColumn));
        Place(x0_ + PartsListPrintout::kCountColumn, y,
              CutToColumn(row.count, PartsListPrintout::kSpecificationColumn - PartsListPrintout::kCountColumn));
        std::wstring rest = row.specifications;
        while (!rest.empty()) {
            if (Fits(rest)) {
                Place(x0_ + PartsListPrintout::kSpecificationColumn, y, rest);
                break;
            }
            const std::size_t length = WrapLength(rest);
            Place(x0_ + PartsListPrintout::kSpecificationColumn, y, rest.substr(0, length));
            rest.erase(0, length);
            if (!rest.empty()) {
                y = NextLine();
            }
        }
    }

    std::vector<PrintedPage> TakePages() { return std::move(pages_); }

private:
    // The next line's y; a line at or below the page's end goes to a new
    // page, below its column titles. The first line of a new page is not
    // checked again, so a paper too short for any row still ends.
    std::int32_t NextLine() {
        ++line_;
        if (y0_ + PartsListPrintout::kLinePitch * line_ >= limit_) {
            pages_.emplace_back();
            Place(x0_, y0_, titles_.component);
            Place(x0_ + PartsListPrintout::kCountColumn, y0_, titles_.count);
            Place(x0_ + PartsListPrintout::kSpecificationColumn, y0_, titles_.specifications);
            line_ = 2;
        }
        return y0_ + PartsListPrintout::kLinePitch * line_;
    }

    // The text as it fits a column of that width, a gap before the next one
    // kept free: whole when it fits, else its longest start that fits with an
    // ellipsis after it.
    std::wstring CutToColumn(const std::wstring& text, std::int32_t columnWidth) const {
        const std::int32_t room = columnWidth - PartsListPrintout::kColumnGap;
        if (measurer_.Measure(text, font_).cx <= room) {
            return text;
        }
        std::wstring start = text;
        while (!start.empty()) {
            start.pop_back();
            while (!start.empty() && start.back() == L' ') {
                start.pop_back();
            }
            if (measurer_.Measure(start + kEllipsis, font_).cx <= room) {
                break;
            }
        }
        return start + kEllipsis;
    }

    bool Fits(const std::wstring& text) const {
        return measurer_.Measure(text, font_).cx + PartsListPrintout::kSpecificationColumn <= width_;
    }

    // The first line of a specification too wide for its column: the longest
    // start that fits, at least 60 characters; 59 when even 60 do not fit.
    std::size_t WrapLength(const std::wstring& text) const {
        std::size_t k = PartsListPrintout::kMinimumWrapLength;
        if (!Fits(text.substr(0, k))) {
            return std::min(text.size(), k - 1);
        }
        while (k < text.size() && Fits(text.substr(0, k + 1))) {
            ++k;
        }
        return k;
    }

    void Place(std::int32_t x, std::int32_t y, const std::wstring& text) {
        if (!text.empty()) {
            pages_.back().texts.push_back(PlacedText{x, y, text});
        }
    }

    const platform::TextMeasurer& measurer_;
    platform::Font font_;
    PartsListRow titles_;
    std::int32_t x0_ = 0;
    std::int32_t y0_ = 0;
    std::int32_t width_ = 0;
    std::int32_t limit_ = 0;
    std::int32_t line_ = 0;
    std::vector<PrintedPage> pages_;
};

} // namespace

PartsListPrintout::PartsListPrintout(AdminDataRecord header, std::vector<PartsListRow> rows, std::int32_t titleColumn,
                                     std::wstring jobName)
    : header_(std::move(header)), rows_(std::move(rows)), titleColumn_(titleColumn), jobName_(std::move(jobName)) {}

PartsListPrintout::~PartsListPrintout() = default;

platform::Font PartsListPrintout::PrintFont() {
    platform::Font font;
    font.faceName = L"Verdana";
    font.height = kFontHeight;
    return font;
}

PartsListRow PartsListPrintout::Titles(std::int32_t column) {
    return PartsListRow{kComponentTitle.In(column), kCountTitle.In(column), kSpecificationTitle.In(column)};
}

std::vector<PrintedPage> PartsListPrintout::Layout(const AdminDataRecord& header, const std::vector<PartsListRow>& rows,
                                                   std::int32_t titleColumn, const PrintPageGeometry& paper,
                                                   const platform::TextMeasurer& measurer) {
    PageWriter writer(paper, measurer, Titles(titleColumn));
    writer.Header(header);
    for (const auto& row : rows) {
        writer.Row(row);
    }
    return writer.TakePages();
}

std::int32_t PartsListPrintout::Prepare(const PrintPageGeometry& paper, const platform::TextMeasurer& measurer) {
    pages_ = Layout(header_, rows_, titleColumn_, paper, measurer);
    return static_cast<std::int32_t>(pages_.size());
}

void PartsListPrintout::DrawPage(std::int32_t index, platform::DeviceContext& dc) {
    if (index >= 0 && index < static_cast<std::int32_t>(pages_.size())) {
        Draw(pages_[index], dc);
    }
}

void PartsListPrintout::Draw(const PrintedPage& page, platform::DeviceContext& dc) {
    dc.SaveState();
    dc.SetFont(PrintFont());
    dc.SetTextColour(platform::kBlack);
    dc.SetBackgroundMode(platform::BackgroundMode::Transparent);
    dc.SetTextAlign(platform::TextAlignH::Left, platform::TextAlignV::Top);
    for (const auto& text : page.texts) {
        dc.TextOut(text.x, text.y, text.text);
    }
    dc.RestoreState();
}
