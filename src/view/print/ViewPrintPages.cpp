// The print pages the view draws itself: the frame, header strip and title
// block of every printed page, the cover with its table of contents, and the
// legend of the symbol kinds the project uses. Lines and bitmaps go straight
// into the print bitmap; every text is queued as a deferred text, so that it
// is drawn at the printer's resolution with the page's other texts.

#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "common/LanguageStrings.h"
#include "common/MainWindow.h"
#include "common/QuorvantelixErrorLog.h"
#include "common/SymbolResources.h"
#include "model/ExternalElement.h"
#include "model/SELVElement.h"
#include "model/Switch.h"
#include "platform/AppFolders.h"
#include "platform/Picture.h"
#include "project/AdminData.h"
#include "project/InstallationData.h"
#include "settings/Config.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <ctime>
#include <cwchar>
#include <iterator>
#include <optional>

namespace {

// These numbers are ids for LoadLanguageString, which Text wraps, so the captions follow the
// loaded language.
constexpr std::int32_t kSituationPlanText = 5732;
constexpr std::int32_t kSingleLineText = 5735;
constexpr std::int32_t kCableRouteText = 6239;
constexpr std::int32_t kBlockDiagramText = 6242;
constexpr std::int32_t kTableText = 4883;
constexpr std::int32_t kDesignText = 6413;
constexpr std::int32_t kLegendText = 6278;
constexpr std::int32_t kAddressCaption = 4922;
constexpr std::int32_t kInstallerCaption = 4910;
constexpr std::int32_t kNameLabel = 4913;
constexpr std::int32_t kAddressLabel = 4916;
constexpr std::int32_t kVatLabel = 4919;
constexpr std::int32_t kSignatureText = 4907;
constexpr std::int32_t kControllerText = 4904;
constexpr std::int32_t kNumberLabel = 4943;
constexpr std::int32_t kReportText = 4868;
constexpr std::int32_t kFuseBoxText = 5705;
constexpr std::int32_t kNoEanText = 5291;
constexpr std::int32_t kWarningText = 5000;
constexpr std::int32_t kCoverTitle = 6263;

// Title block texts are measured and queued at this same height. If the two differed, the centred
// captions and the value columns placed after a measured label would shift.
constexpr std::int32_t kTitleTextHeight = 12;
// The cover and legend texts are queued under these negative numbers, so they cannot be mixed up
// with texts queued under a page's zero-based list index.
constexpr std::int32_t kCoverPage = -5;
constexpr std::int32_t kLegendPage = -6;

std::wstring Text(std::int32_t id) {
    return LoadLanguageString(id);
}

// Today as "%d/%m/%Y".
std::wstring Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format gives ten characters plus the terminator, for example 05/03/2024, so 16 is
    // enough.
    wchar_t buffer[16] = {};
    std::wcsftime(buffer, std::size(buffer), L"%d/%m/%Y", &local);
    return buffer;
}

// Half a width as the page layouts take it: a double, truncated towards zero by the caller.
double Half(std::int32_t width) {
    // The fraction matters because the caller truncates the whole expression. For a text 75 wide
    // centred on 125, 125 - 37.5 = 87.5 becomes 87, where integer halving would give 125 - 37 =
    // 88.
    return width / 2.0;
}

// The top-left part of an installer's picture from the configuration folder,
// ANDed in at (x, y) without scaling; nothing when the file is missing or unreadable.
void AndInPicture(const wchar_t* fileName, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                  platform::DeviceContext& dc) {
    const platform::Path path = platform::ConfigFolder() / fileName;
    const std::optional<platform::Bitmap> picture = platform::LoadPicture(path.wstring());
    if (!picture || picture->IsEmpty()) {
        return;
    }
    // Source and target get the same clipped size, so a larger picture is cropped on the right and
    // at the bottom, and a smaller one keeps its size at the top-left of its area.
    const std::int32_t w = std::min(width, picture->Width());
    const std::int32_t h = std::min(height, picture->Height());
    // With AND, white picture pixels leave the target as it is, so lines drawn earlier stay
    // visible through a white background.
    dc.StretchCopy({x, y, x + w, y + h}, *picture, {0, 0, w, h}, platform::StretchMode::Nearest,
                   platform::RasterOp::And);
}

// Returns null for -1 and for an index past the end, so callers can pass an unchecked page number
// but must test the result. The pointer refers to the element inside the list and lasts as long as
// that element does.
template <typename T> T* PageAt(std::list<T>& pages, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) {
        return nullptr;
    }
    return &*std::next(pages.begin(), index);
}

void Line(platform::DeviceContext& dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

} // namespace

// Draws the lines and pictures into dc at once and queues the texts under pageNumber. The same
// number is the index into the page lists for the page's name, so it must be zero-based within the
// list of the current page kind. The block overhangs FrameRect: it starts 10 units below its top
// and ends 95 below its bottom.
void CQuorvantelixView::DrawTitleBlock(std::int32_t pageNumber, platform::DeviceContext& dc) {
    const std::int32_t L = FrameRect.left;
    const std::int32_t R = FrameRect.right;
    const std::int32_t T = FrameRect.top + 10;
    const std::int32_t B = FrameRect.bottom + 95;
    const std::int32_t W = R - L;

    dc.SetPen(LightGreyWidePen);
    dc.MoveTo(L, T);
    dc.LineTo(L, B);
    dc.LineTo(R, B);
    dc.LineTo(R, T);
    dc.LineTo(L, T);
    // Splits off the 60-unit title strip at the foot and the 15-unit header strip at the top. The
    // text offsets from B and T below depend on these two heights.
    Line(dc, L, B - 60, R, B - 60);
    Line(dc, L, T + 15, R, T + 15);
    // The dividers cut the title strip into four fields: the address (250 wide), the installer
    // (the remaining W - 770), the signature (220) and the inspector (300). The caption centres
    // below are derived from these widths, so both must change together.
    for (const std::int32_t x : {L + 250, R - 520, R - 300}) {
        Line(dc, x, B - 60, x, B);
    }
    for (std::int32_t k = 1; k <= 5; ++k) {
        // Multiplying before dividing keeps rounding from adding up. With W = 1000 the fifth
        // divider is at 833, while 5 * (1000 / 6) would put it at 830.
        const std::int32_t x = L + k * W / 6;
        Line(dc, x, T, x, T + 15);
    }

    AdminDataRecord admin;
    AdminData().Read(admin, GetCurrentProjectName());
    OwnerDataRecord owner;
    Config::Instance()->GetOwnerData(owner);
    InstallationDataRecord installation;
    InstallationData().Load(installation, true);

    auto width = [&dc](const std::wstring& text, bool bold) {
        return MeasureTextWidth(text, 0.0, bold, dc, kTitleTextHeight);
    };
    auto queue = [pageNumber](std::int32_t x, std::int32_t y, const std::wstring& text, bool bold) {
        AddDeferredText(x, y, 0.0, bold, text, pageNumber, -1, kTitleTextHeight, 0);
    };

    // The installation address.
    const std::wstring addressCaption = Text(kAddressCaption);
    // 125 is the middle of the 250-unit address field.
    queue(L + static_cast<std::int32_t>(125 - Half(width(addressCaption, true))), B - 58, addressCaption, true);
    const std::wstring name = Text(kNameLabel);
    const std::wstring address = Text(kAddressLabel) + L":";
    // The width of the address label sets one common column for the three values. Labels start at
    // 5 and values at a + 15, which leaves 10 units after the address label. The installer field
    // uses the same width again, shifted by 250.
    const std::int32_t a = width(address, false);
    queue(L + 5, B - 44, name, false);
    queue(L + 5, B - 30, address, false);
    queue(L + 5, B - 16, address, false);
    queue(L + a + 15, B - 44, admin.customerName, false);
    queue(L + a + 15, B - 30, admin.projectStreet + L" " + admin.projectNumber, false);
    queue(L + a + 15, B - 16, admin.projectPostcode + L" " + admin.projectCity, false);

    // The installer, with the logo reaching 10 units past the next divider.
    const std::wstring installer = Text(kInstallerCaption);
    // (W - 770) / 2 is the middle of the installer field, counted from its left divider. With W =
    // 1600 and a caption 75 wide, 415 - 37.5 = 377.5 becomes 377, so the text starts at L + 627.
    queue(L + 250 + static_cast<std::int32_t>((W - 770) / 2.0 - Half(width(installer, true))), B - 58, installer, true);
    queue(L + 255, B - 44, name, false);
    queue(L + 255, B - 30, address, false);
    queue(L + 255, B - 16, address, false);
    queue(L + a + 265, B - 44, owner.name, false);
    queue(L + a + 265, B - 30, owner.street + L" " + owner.number, false);
    queue(L + a + 265, B - 16, owner.postcode + L" " + owner.city, false);
    const std::wstring vat = Text(kVatLabel);
    // The VAT label's width places both the mail address and the VAT number, so the two values
    // line up under each other.
    const std::int32_t b = width(vat, false);
    queue(L + 500, B - 30, L"E-Mail:", false);
    queue(L + b + 515, B - 30, owner.updateMail, false);
    queue(L + 500, B - 16, vat, false);
    queue(L + b + 515, B - 16, owner.vatNumber, false);
    // The area ends at R - 510 while the divider stands at R - 520. The divider is already drawn
    // and survives because the picture is ANDed in.
    AndInPicture(L"logo.bmp", R - 670, B - 55, 160, 50, dc);

    // The installer's signature.
    const std::wstring signature = Text(kSignatureText);
    const std::wstring signatureCaption = signature + L" " + installer;
    // R - 410 is the middle of the signature field, between the dividers at R - 520 and R - 300.
    queue(R - static_cast<std::int32_t>(Half(width(signatureCaption, true))) - 410, B - 58, signatureCaption, true);
    AndInPicture(L"signature.bmp", R - 520, B - 55, 160, 50, dc);

    // The inspector's fields, filled in by hand.
    const std::wstring controller = Text(kControllerText);
    // R - 150 is the middle of the 300-unit inspector field at the right edge.
    queue(R - static_cast<std::int32_t>(Half(width(controller, true)) + 150), B - 58, controller, true);
    const std::wstring number = Text(kNumberLabel);
    queue(R - 295, B - 44, number, false);
    queue(R - 295, B - 30, Text(kReportText) + L" " + number, false);
    queue(R - 295, B - 16, signature + L":", false);

    // The header strip: six columns, each text centred in its own.
    auto header = [&](std::int32_t column, const std::wstring& text) {
        // Columns count from 1, and the centre is an odd multiple of a twelfth of the width. With
        // W = 1200, column 1 centres on 100 and column 2 on 300, between the dividers at 200 and
        // 400.
        const std::int32_t centre = L + (2 * column - 1) * W / 12;
        queue(centre - static_cast<std::int32_t>(Half(width(text, true))), T, text, true);
    };
    header(1, Today());

    platform::MainFrameMessages* frame = platform::MainFrame();
    // A name from the main frame takes precedence. The name stored in the page's own data is used
    // when there is no frame or the frame gives an empty one.
    auto frameName = [](std::wstring fromFrame, const std::wstring& own) {
        return fromFrame.empty() ? own : fromFrame;
    };
    std::wstring kind;
    std::wstring pageName;
    FloorplanData* floorplan = PageAt(FloorplanPages, pageNumber);
    // 0 stands for no floorplan at this index and matches neither plan kind tested below.
    const std::int32_t planKind = floorplan != nullptr ? floorplan->GetPlanKind() : 0;
    // The page kind follows from which current index is set, and the first match wins, so the
    // order of the branches decides when several are set. A floorplan whose kind is neither 1 nor
    // 2 falls through to the later tests. With no match the page is headed as the legend and
    // column 3 stays blank.
    if (CurrentPageIndices[kCurrentSituationPlan] != -1) {
        kind = Text(kSituationPlanText);
        const SituatieSchemaData* plan = PageAt(SituatieSchemaPages, pageNumber);
        pageName = frameName(frame != nullptr ? frame->GetSituationPlanName(pageNumber) : std::wstring{},
                             plan != nullptr ? plan->GetName() : std::wstring{});
    } else if (CurrentPageIndices[kCurrentEendraadSheet] != -1) {
        kind = Text(kSingleLineText);
        pageName = Text(kFuseBoxText) + L" " + DiagramManager.GetPageName(pageNumber);
    } else if (CurrentPageIndices[kCurrentFloorplan] != -1 && (planKind == 1 || planKind == 2)) {
        kind = Text(planKind == 1 ? kCableRouteText : kBlockDiagramText);
        pageName = frameName(frame != nullptr ? frame->GetFloorPlanName(pageNumber) : std::wstring{},
                             floorplan != nullptr ? floorplan->GetName() : std::wstring{});
    } else if (CurrentPageIndices[kCurrentTable] != -1) {
        kind = Text(kTableText);
        const TableData* table = PageAt(TablePages, pageNumber);
        pageName = frameName(frame != nullptr ? frame->GetTablePageName(pageNumber) : std::wstring{},
                             table != nullptr ? table->GetName() : std::wstring{});
    } else if (CurrentPageIndices[kCurrentOntwerp] != -1) {
        kind = Text(kDesignText);
        const OntwerpData* design = PageAt(OntwerpPages, pageNumber);
        pageName = frameName(frame != nullptr ? frame->GetOntwerpPageName(pageNumber) : std::wstring{},
                             design != nullptr ? design->GetName() : std::wstring{});
    } else {
        kind = Text(kLegendText);
    }
    header(2, kind);
    if (!pageName.empty()) {
        header(3, pageName);
    }
    const std::wstring& ean = installation[InstallationDataRecord::kEan];
    // The missing number is logged for each title block drawn, and drawing goes on: column 4 then
    // shows the bare "EAN: ".
    if (ean.empty()) {
        QuorvantelixErrorLog::Write(Text(kNoEanText), Text(kWarningText));
    }
    header(4, L"EAN: " + ean);
    header(5, installation[InstallationDataRecord::kConnectionType]);
}

// Works down the page with one cursor, y, which each block advances past itself, so the order of
// the blocks is their order on paper. PrintPageNames must already hold the labels of the print
// job, because the table of contents is built from it.
void CQuorvantelixView::DrawCoverPage(platform::DeviceContext& dc) {
    // The middle of the frame. Every text on this page is centred on it or placed relative to it.
    const std::int32_t cx = FrameRect.left + FrameRect.Width() / 2;
    auto queue = [&dc, cx](const std::wstring& text, std::int32_t height, bool bold, std::int32_t y) {
        const std::int32_t w = MeasureTextWidth(text, 0.0, bold, dc, height);
        AddDeferredText(cx - w / 2, y, 0.0, bold, text, kCoverPage, -1, height, 0);
    };

    InstallationDataRecord installation;
    InstallationData().Load(installation, true);
    AdminDataRecord admin;
    AdminData().Read(admin, GetCurrentProjectName());
    OwnerDataRecord owner;
    Config::Instance()->GetOwnerData(owner);

    // Room for the comment lines above the title.
    std::int32_t y = FrameRect.top + 250;
    std::wstring comments = installation[InstallationDataRecord::kComments];
    if (comments == kEmptyComments) {
        comments.clear();
    } else {
        // Trailing separators would otherwise be counted as lines and print as blank ones at the
        // end.
        while (!comments.empty() && comments.back() == L';') {
            comments.pop_back();
        }
        // Moves the title up by exactly what the comment lines take further down: 16 once plus 16
        // per line. "a;b;c" has two separators, so 32 + 32 = 64 up and 16 + 3 * 16 = 64 down, and
        // everything below the comments keeps its place.
        y -= 32 + 16 * static_cast<std::int32_t>(std::count(comments.begin(), comments.end(), L';'));
    }

    queue(Text(kCoverTitle), 75, true, y);
    // The step after a text is its height plus 2: 77 after 75, 26 after 24, 27 after 25 and 16
    // after 14. Changing a text height means changing its step too.
    y += 77;
    queue(L"EAN: " + installation[InstallationDataRecord::kEan], 24, false, y);
    y += 26;
    queue(installation[InstallationDataRecord::kConnectionType], 24, false, y);
    y += 26;
    queue(Today(), 14, false, y);
    if (!comments.empty()) {
        y += 16;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = comments.find(L';', start);
            y += 16;
            // The last part has no separator after it and runs to the end of the string. An empty
            // part between two separators still takes its 16 units, as a blank line.
            queue(comments.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start), 14, false, y);
            if (end == std::wstring::npos) {
                break;
            }
            start = end + 1;
        }
    }

    y += 21;
    dc.SetPen(BlackPen);
    Line(dc, FrameRect.left + 300, y, FrameRect.right - 300, y);
    y += 25;

    queue(Text(kAddressCaption), 25, true, y);
    y += 27;
    queue(admin.customerName, 14, false, y);
    y += 16;
    queue(admin.projectStreet + L" " + admin.projectNumber, 14, false, y);
    y += 16;
    queue(admin.projectPostcode + L" " + admin.projectCity, 14, false, y);
    y += 36;

    queue(Text(kInstallerCaption), 25, true, y);
    y += 27;
    for (const std::wstring& line : {owner.name, owner.street + L" " + owner.number, owner.postcode + L" " + owner.city,
                                     owner.updateMail, owner.vatNumber}) {
        // An empty field is queued as well and keeps its 16 units, so the logo and the contents
        // below do not move with the owner's data.
        queue(line, 14, false, y);
        y += 16;
    }
    AndInPicture(L"logo.bmp", cx - 80, y, 162, 50, dc);

    // 57 is the logo's maximum height of 50 plus a gap of 7. The space is kept even when no logo
    // is drawn.
    y += 57;
    dc.SetPen(BlackPen);
    Line(dc, FrameRect.left + 300, y, FrameRect.right - 300, y);
    y += 25;

    // The table of contents: one line per run of pages of one key.
    const std::wstring situationPlan = Text(kSituationPlanText);
    // Situation plan labels may have more text after the common beginning, so they are reduced to
    // that beginning to form one run. Other labels are their own key and must be equal to be
    // grouped.
    auto keyOf = [&situationPlan](const std::wstring& label) {
        return label.starts_with(situationPlan) ? situationPlan : label;
    };
    auto sectionName = [&](const std::wstring& key) -> std::wstring {
        if (key == situationPlan) {
            return situationPlan;
        }
        if (key == L"Eendraad") {
            return Text(kSingleLineText);
        }
        if (key == L"Table") {
            return Text(kTableText);
        }
        if (key == L"Floorplan") {
            return Text(kCableRouteText) + L" & " + Text(kBlockDiagramText);
        }
        if (key == L"Legend") {
            return Text(kLegendText);
        }
        if (key == L"Ontwerp") {
            return Text(kDesignText);
        }
        // An unknown key has no name and gets no contents line, but its pages still count in the
        // numbering.
        return {};
    };
    std::wstring previousKey;
    std::wstring name;
    std::int32_t first = 0;
    const auto count = static_cast<std::int32_t>(PrintPageNames.size());
    // A run is written when the next one starts, since its last page is known only then. With two
    // situation plans followed by "Eendraad" and "Table", i = 2 writes pages 1 to 2, i = 3 writes
    // page 3, and the call after the loop writes page 4. A key that returns after another one gets
    // a second line.
    for (std::int32_t i = 0; i < count; ++i) {
        const std::wstring key = keyOf(PrintPageNames[static_cast<std::size_t>(i)]);
        // previousKey starts empty, so without the test on i an empty first label would pass for a
        // continued run and be skipped.
        if (i != 0 && key == previousKey) {
            continue;
        }
        // Here i, counted from 0, equals the 1-based number of the previous page, which is the
        // last page of the run being closed.
        if (!name.empty()) {
            AddCoverContentsLine(name, std::to_wstring(first), i, 14, y, dc);
            y += 16;
        }
        previousKey = key;
        first = i + 1;
        name = sectionName(key);
    }
    // Closes the last run, which no change of key ends. With no pages at all the name is still
    // empty and nothing is written.
    if (!name.empty()) {
        AddCoverContentsLine(name, std::to_wstring(first), count, 14, y, dc);
    }
}

// Writes one line in a band of 300 units around the middle of the page: the name starts at the
// left edge, the page range ends at the right edge, and a dotted line joins them. The caller moves
// y on.
void CQuorvantelixView::AddCoverContentsLine(const std::wstring& name, const std::wstring& firstPage,
                                             std::int32_t lastPage, std::int32_t height, std::int32_t y,
                                             platform::DeviceContext& dc) {
    const std::int32_t cx = FrameRect.left + FrameRect.Width() / 2;
    const std::int32_t w = MeasureTextWidth(name, 0.0, false, dc, height);
    const std::wstring last = std::to_wstring(lastPage);
    // A run of one page shows a single number: "p.3" instead of "p.3-p.3".
    const std::wstring pages = firstPage == last ? L"p." + firstPage : L"p." + firstPage + L"-p." + last;
    const std::int32_t f = MeasureTextWidth(pages, 0.0, false, dc, height);
    AddDeferredText(cx - 150, y, 0.0, false, name, kCoverPage, -1, height, 0);
    AddDeferredText(cx - f + 150, y, 0.0, false, pages, kCoverPage, -1, height, 0);
    dc.SetPen(platform::Pen::Dotted(platform::kBlack));
    // Starts where the name ends, at cx - 150 + w, and stops 2 units before the page range, which
    // starts at cx + 150 - f.
    Line(dc, cx + w - 150, y + 10, cx - f + 148, y + 10);
    // Puts the solid pen back, so that lines drawn later are not dotted.
    dc.SetPen(BlackPen);
}

// Advances the shared cursor first and then draws, so on entry x and y give the place of the
// previous entry, not a free one. A bitmapId of -1 makes the entry a section heading without a
// symbol.
void CQuorvantelixView::AddLegendEntry(std::int32_t bitmapId, std::int32_t& x, std::int32_t& y,
                                       const std::wstring& text, platform::DeviceContext& dc) {
    const bool heading = bitmapId == -1;
    // A heading asks for more free space than a row, so that it tends to move on to the next
    // column with its rows. With the frame's bottom at 1000, a row is still placed for y up to
    // 965, a heading for y up to 930.
    if (FrameRect.bottom >= y + (heading ? 70 : 35)) {
        y += 40;
    } else {
        // The column is full: a separator, and the next column.
        dc.SetPen(LightGreyWidePen);
        // The separator stands 20 units before the next column, which starts 400 to the right.
        Line(dc, x + 380, FrameRect.top + 50, x + 380, FrameRect.bottom + 20);
        x += 400;
        y = FrameRect.top + (heading ? 40 : 50);
    }
    if (heading) {
        AddDeferredText(x, y + 5, 0.0, true, text, kLegendPage, -1, 20, 0);
        return;
    }
    const platform::Bitmap symbol = LoadSymbolResource(bitmapId);
    // When no symbol is loaded, the text is still queued, so the kind stays listed.
    if (!symbol.IsEmpty()) {
        dc.Copy(x + 20, y, symbol, platform::RasterOp::And);
    }
    AddDeferredText(x + 100, y + 5, 0.0, false, text, kLegendPage, -1, -1, 0);
}

// Goes through ten fixed sections and adds a row for each kind found in the project's pages. Since
// a heading is written together with a section's first row, a section without matches leaves no
// trace and takes no space.
void CQuorvantelixView::DrawLegendPage(platform::DeviceContext& dc) {
    std::int32_t x = FrameRect.left + 40;
    // The first heading moves down 40 units before it is drawn and so lands at top + 40, the same
    // height as a heading that opens a later column.
    std::int32_t y = FrameRect.top;
    // A section's heading goes before its first row only.
    bool headed = false;
    // A headingId of 0 means that the heading text is passed in directly, as section 4 does with a
    // title joined from two texts.
    auto row = [&](std::int32_t headingId, const std::wstring& heading, std::int32_t bitmap, const std::wstring& text) {
        if (!headed) {
            AddLegendEntry(-1, x, y, headingId != 0 ? Text(headingId) : heading, dc);
            headed = true;
        }
        AddLegendEntry(bitmap, x, y, text, dc);
    };
    // Must run before each section's first row. Without it the rows would end up under the
    // previous section's heading.
    auto section = [&headed]() { headed = false; };

    // Section 1: surge protection in a box.
    section();
    // The search is for kind 706, but the row shows symbol 708. However many devices match, one
    // row is written.
    const bool surge = std::any_of(BoxPages.begin(), BoxPages.end(), [](const BoxData& box) {
        return std::any_of(box.ProtectionDevices().begin(), box.ProtectionDevices().end(),
                           [](const CProtectObject& d) { return d.GetKindId() == 706; });
    });
    if (surge) {
        row(5876, {}, 708, Text(4895));
    }

    // Section 2: the box switch kinds used.
    section();
    {
        std::vector<std::int32_t> kinds;
        std::vector<std::wstring> names;
        std::vector<std::int32_t> bitmaps;
        Switch::AddLegendEntries(kinds, names, bitmaps);
        // The outer loop runs over the known kinds, so rows follow the order of that list, not the
        // order in the boxes, and a kind used many times gives one row. names must be as long as
        // kinds, while bitmaps may be shorter: the kind id then serves as the symbol id.
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const bool used = std::any_of(BoxPages.begin(), BoxPages.end(), [&](const BoxData& box) {
                return std::any_of(box.Switches().begin(), box.Switches().end(),
                                   [&](const Switch& s) { return s.GetKindId() == kinds[k]; });
            });
            if (used) {
                row(5231, {}, k < bitmaps.size() ? bitmaps[k] : kinds[k], names[k]);
            }
        }
    }

    // Section 3: the external component kinds used.
    section();
    {
        std::vector<std::int32_t> kinds;
        std::vector<std::wstring> names;
        std::vector<std::int32_t> bitmaps;
        ListExternalElementKinds(kinds, names, bitmaps);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const bool used = std::any_of(BoxPages.begin(), BoxPages.end(), [&](const BoxData& box) {
                return std::any_of(box.OtherComponents().begin(), box.OtherComponents().end(),
                                   [&](const ExternalElement& e) { return e.GetKindId() == kinds[k]; });
            });
            if (used) {
                row(5180, {}, k < bitmaps.size() ? bitmaps[k] : kinds[k], names[k]);
            }
        }
    }

    // Section 4: the home-automation module kinds used.
    section();
    {
        std::vector<std::int32_t> kinds;
        std::vector<std::wstring> names;
        std::vector<std::int32_t> bitmaps;
        ListSELVModuleKinds(kinds, names, bitmaps);
        const std::wstring heading = Text(5738) + L" " + Text(5879);
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const bool used = std::any_of(SELVPages.begin(), SELVPages.end(), [&](const SELVData& page) {
                return std::any_of(page.Modules().begin(), page.Modules().end(),
                                   [&](const SELVElement& m) { return m.GetKindId() == kinds[k]; });
            });
            if (used) {
                row(0, heading, k < bitmaps.size() ? bitmaps[k] : kinds[k], names[k]);
            }
        }
    }

    // Sections 5 to 10 read the situation plans; the temporary accessory page alone counts as none.
    std::vector<SituatieSchemaData*> plans;
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        plans.push_back(&plan);
    }
    // This applies when the temporary page is the sole plan; next to other plans it is searched
    // like them. Clearing the pointer list leaves the pages alone and makes every onPlans test
    // false, so sections 5 to 10 stay empty.
    if (plans.size() == 1 && plans.front()->IsAccessoryTempPage()) {
        plans.clear();
    }
    auto onPlans = [&plans](auto&& test) { return std::any_of(plans.begin(), plans.end(), test); };
    // Generic over the element type, so one test serves light points, switches, machines and
    // accessories.
    auto kindIn = [](const auto& list, std::int32_t kind) {
        return std::any_of(list.begin(), list.end(), [kind](const auto& e) { return e.GetKindId() == kind; });
    };

    section();
    if (onPlans([&](SituatieSchemaData* p) { return kindIn(p->LightPoints(), 721); })) {
        // In sections 5 to 9 the kind searched for is also the id of the symbol drawn.
        row(5483, {}, 721, L"LED");
    }
    section();
    if (onPlans([&](SituatieSchemaData* p) { return kindIn(p->Switches(), 627); })) {
        row(5231, {}, 627, Text(5615));
    }
    section();
    if (onPlans([&](SituatieSchemaData* p) { return kindIn(p->Machines(), 617); })) {
        row(5534, {}, 617, Text(5462));
    }
    section();
    if (onPlans([&](SituatieSchemaData* p) { return kindIn(p->Accessories(), 819); })) {
        row(5885, {}, 819, Text(6284));
    }
    section();
    auto battery = [](const Alarm& a, bool linked) {
        // True for kind 747 when having an inverter name agrees with linked. With a name set,
        // empty() is false, so linked = true matches and linked = false does not. Each such
        // element therefore counts for exactly one of sections 9 and 10.
        return a.GetKindId() == 747 && a.GetInverterName().empty() != linked;
    };
    if (onPlans([&](SituatieSchemaData* p) {
            return std::any_of(p->Alarms().begin(), p->Alarms().end(),
                               [&](const Alarm& a) { return battery(a, true); });
        })) {
        row(5885, {}, 747, Text(6164));
    }

    // Section 10: the alarm kinds, listed once a plan with alarm elements is found.
    section();
    std::vector<std::int32_t> alarmKinds;
    std::vector<std::wstring> alarmNames;
    // Without alarm elements both lists stay empty and the loop below does nothing.
    if (onPlans([](SituatieSchemaData* p) { return !p->Alarms().empty(); })) {
        Alarm::AddLegendEntries(alarmKinds, alarmNames);
    }
    for (std::size_t k = 0; k < alarmKinds.size() && k < alarmNames.size(); ++k) {
        const std::int32_t kind = alarmKinds[k];
        if (onPlans([&](SituatieSchemaData* p) {
                return std::any_of(p->Alarms().begin(), p->Alarms().end(), [&](const Alarm& a) {
                    // Kind 747 counts here only without an inverter name; those with one are
                    // already covered by section 9.
                    return a.GetKindId() == kind && (kind != 747 || battery(a, false));
                });
            })) {
            row(6158, {}, kind, alarmNames[k]);
        }
    }
}
