#pragma once

// The generator and keeper of the single-line diagram sheets, which the
// drawing view holds for the open project. The diagram is stored nowhere: it
// is a run of up to 50 sheet bitmaps made from the situation-plan, box and
// home-automation pages. Every piece (a device with its wires, a row of
// components, a supply) is first drawn on the work surface around the anchor
// (200, sheet height - 230) and then committed: the drawn part is ANDed onto
// a sheet at a chosen place, starting a new column or sheet when it does not
// fit. All sheets share one zoom percent and one scroll position.
//
// Every drawing routine answers 1 when done, -1 when the sheet limit was
// reached, and otherwise the sheet height the diagram needs; a routine that
// gets any other value than 1 returns it at once, drawing nothing more, and
// the generation starts over at that height.

#include "pages/BoxData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Region.h"
#include "platform/TextLayoutCache.h"
#include "project/InstallationDataRecord.h"

#include <cstdint>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {
class TextMeasurer;
}
class Accessory;
class CProtectObject;

// Orders circuit components by the number after the ":" of their designation
// (for a home-automation module the designation of its supply).
bool CompareByCircuitDesignation(const CSituatieschemaObject* a, const CSituatieschemaObject* b);

class EendraadschemaManager {
public:
    static constexpr std::int32_t kSheetLimit = 50;

    EendraadschemaManager();
    virtual ~EendraadschemaManager();
    EendraadschemaManager(const EendraadschemaManager&) = delete;
    EendraadschemaManager& operator=(const EendraadschemaManager&) = delete;

    // Takes the view's page lists (borrowed for the manager's life) and its
    // frame and page rectangles, sets the sheet size to the page size and
    // makes a white work bitmap of that size with its device context.
    void SetupPageSurface(std::list<SituatieSchemaData>& situationPlans, std::list<BoxData>& boxes,
                          std::list<SELVData>& selvPages, const platform::Rect& frameRect,
                          const platform::Rect& pageRect);
    // The measurer of texts on the work surface and every sheet (null: the
    // platform's own, through the manager's text cache). Tests use fixed
    // metrics.
    void SetTextMeasurer(const platform::TextMeasurer* measurer);

    // --- sheets ---
    // Without sheets nothing at all happens. Otherwise drops every sheet,
    // empties the sheet menu and the filed diagram positions, with reset
    // returns to the page size, and makes the work surface white anew. The
    // dropped sheets' pixel memory is kept for the next sheets of that size
    // (see AddSheet) until a generation ends without needing it.
    void ClearPages(bool reset);
    // Appends the sheet prefix_(number + 1); -1 (message 2) at the limit. A
    // new sheet is white at the current sheet size with a fresh device
    // context, whether its pixels are new or those of a dropped sheet made
    // white again.
    std::int32_t AddSheet(const std::wstring& prefix, std::int32_t number, bool flag);
    // The last sheet whose name up to the first "_" is the prefix, or a new prefix_1.
    std::int32_t FindOrAddSheet(const std::wstring& prefix, bool flag);
    // Flagged sheets last, then sheets of one prefix together; fills the sheet menu.
    void OrderSheets();
    void DrawSheetFrames();

    std::int32_t PageCount() const { return static_cast<std::int32_t>(sheets_.size()); }
    bool HasPages() const { return !sheets_.empty(); }
    // The index-taking accessors answer null / 0 / empty for an index that names no sheet.
    platform::DeviceContext* GetPageDC(std::int32_t sheet);
    std::int32_t GetPageWidth(std::int32_t sheet) const;
    std::int32_t GetPageHeight(std::int32_t sheet) const;
    const platform::Bitmap* GetPageBitmap(std::int32_t sheet) const;
    std::wstring GetPageName(std::int32_t sheet) const;
    std::int32_t MainSheetCount() const { return mainSheetCount_; }

    // The one zoom percent and scroll position of all sheets.
    std::int32_t GetZoomPercent() const { return zoomPercent_; }
    void SetZoomPercent(std::int32_t percent) { zoomPercent_ = percent; }
    platform::Point GetScrollPosition() const { return scrollPosition_; }
    void SetScrollPosition(platform::Point position) { scrollPosition_ = position; }

    platform::Size GetWorkingSize() const { return {sheetWidth_, sheetHeight_}; }
    const platform::Rect& GetFrameRect() const { return frameRect_; }
    const platform::Rect& GetPageRect() const { return pageRect_; }
    // The work surface; null before SetupPageSurface.
    platform::DeviceContext* GetWorkDC() { return workDc_.get(); }
    const platform::Bitmap& GetWorkBitmap() const { return workBitmap_; }

    // --- generation ---
    // Draws every sheet anew; interactive is false while printing (no frames,
    // fewer messages).
    void Generate(bool interactive);
    Accessory* FindAccessoryOnPlans(const std::wstring& typeName);

    // --- the commit protocol ---
    std::int32_t CommitWorkArea(platform::Point& position, std::int32_t baseY, bool keepBaseY, bool moduleBlock,
                                bool onBottomRow, const std::wstring& circuit, bool alignBottom, std::int32_t& sheet);
    void AdjustToWorkArea(platform::Point& position, std::int32_t sheet, bool toColumnStart, bool alignBottom);
    std::int32_t FindContinuationSheet(const std::wstring& prefix, std::int32_t currentSheet,
                                       const std::wstring& circuit, bool moduleBlock, bool onBottomRow);
    bool IsCircuitInUse(const std::wstring& circuit);

    // --- boxes, supplies and circuits ---
    std::int32_t DrawDevicesFedBy(const std::wstring& feeder, std::int32_t feederId, platform::Point& position,
                                  std::int32_t box, bool withCircuits);
    std::int32_t DrawFeedsToOtherBoxes(const std::wstring& feeder, std::int32_t feederId, platform::Point& position,
                                       std::int32_t box, std::int32_t sheet);
    std::int32_t CommitComponentGroup(const std::vector<CSituatieschemaObject*>& components, std::int32_t first,
                                      std::int32_t count, platform::Point& pen, std::int32_t& lastTop,
                                      std::int32_t baseY, std::int32_t box, std::int32_t& previousSheet);
    std::int32_t DrawBoxSupplies(const std::wstring& mainBoxReference);
    std::int32_t DrawSupplyReference(const std::wstring& text, ExternalElement* supply, bool riser);
    bool IsFedFromMeterCabinet(const CSituatieschemaObject* element) const;
    std::int32_t DrawCircuitComponents(const std::wstring& circuit, platform::Point pen, std::int32_t box,
                                       const std::wstring& installationPeriod);
    std::int32_t DrawSurgeProtection(std::int32_t deviceId, platform::Point pen, std::int32_t box, std::int32_t& sheet);
    void DrawControllerGroup(const std::vector<CSituatieschemaObject*>& components, std::int32_t first,
                             std::int32_t count);
    void DrawAccessoryColumn(const std::vector<CSituatieschemaObject*>& components, platform::Point& point,
                             std::int32_t kind, std::int32_t secondKind, std::int32_t first, std::int32_t count);
    void ConnectCommittedPiece(platform::Point& pen, std::int32_t& lastTop, std::int32_t& previousSheet,
                               std::int32_t sheet, std::int32_t baseY, platform::Point before, platform::Point after);
    void DrawInstallationPeriod(const std::wstring& text, std::int32_t sheet, platform::Point pen);
    void DrawOutgoingReference(const std::wstring& leftText, const std::wstring& reference);

    // --- home-automation panels ---
    std::int32_t DrawHomeAutomationPanel(ExternalElement* supply, CSituatieschemaObject* boxElement, std::int32_t page,
                                         std::int32_t sheet, bool flag, platform::Point& position);
    std::int32_t DrawHomeAutomationBranch(CSituatieschemaObject* element, platform::Point& pen, std::int32_t page,
                                          bool referenceFlag, std::int32_t& sheet, bool follow);
    // Where a module's channels stand in one column of a sheet: their lines
    // start at x, the lowest of them ends at bottom; whether the column holds
    // the module's first channel, which its frame names the module type for.
    struct ModuleColumn {
        std::int32_t x = 0;
        std::int32_t bottom = 0;
        bool holdsFirstChannel = true;
        bool started = false;
    };
    // Commits one channel of a module, the channels of one module standing
    // one above the other, and frames the module once its channels are
    // placed (and the part left behind when a channel moves to a new column
    // or sheet); the status (1, -1 or a required height) is the answer, the
    // committed piece's right end goes to rightEnd.
    std::int32_t CommitChannelPiece(platform::Point& channel, platform::Point& pen, std::int32_t& sheet,
                                    std::int32_t& rowY, std::int32_t baseY, SELVElement& module, std::int32_t& lastTop,
                                    std::int32_t& previousSheet, ModuleColumn& column, std::int32_t& rightEnd);
    // The module's frame on the sheet, left of the column's channels, up to
    // above the top given, hanging on the line at lineY.
    void FrameModuleChannels(SELVElement& module, const ModuleColumn& column, std::int32_t sheet, std::int32_t top,
                             std::int32_t lineY, bool lastChannel);

    // --- diagram positions ---
    void FilePositionsAlongChain(CSituatieschemaObject& element, platform::Point block, std::int32_t sheet,
                                 bool withTexts);
    void FileGroupPositions(const std::vector<CSituatieschemaObject*>& components, std::int32_t first,
                            std::int32_t count, platform::Point block, std::int32_t sheet);
    void SharePositionsWithTwinModules(SELVElement& module);

    // --- from a click on a sheet to the component ---
    // The component drawn at the point of the sheet: its page is shown, it is
    // appended to the list and its index in its page's list goes to result
    // (-1: nothing found, or Cancel in a choice).
    void NavigateToComponent(platform::Point point, std::int32_t sheet, std::int32_t& result,
                             std::vector<CQuorvantelixDraw*>& list);
    std::int32_t ChooseMeterOrDisconnector(bool earthing, std::vector<CQuorvantelixDraw*>& list, std::int32_t& page);
    // The meter on a box sheet stands for every box fed straight from the
    // meter cabinet: the box clicked on, then each such other box; in the
    // chosen one (page in and out) its first device on the meter cabinet.
    std::int32_t ChooseMeterCabinetBox(std::int32_t& page, std::vector<CQuorvantelixDraw*>& list);
    // An element that stands on no plan, clicked on a box sheet: the element
    // drawn nearest right of the point on that sheet and fed through it, on
    // any plan, box or home-automation page (the last nearer one wins), is
    // the one shown.
    std::int32_t ShowUnplacedElement(const CSituatieschemaObject& element, platform::Point point, std::int32_t sheet,
                                     std::vector<CQuorvantelixDraw*>& list);
    std::int32_t ShowElementByDesignation(const std::wstring& designation, std::vector<CQuorvantelixDraw*>& list);

    // --- what the tests and the view read of a generation ---
    const platform::Rect& WorkArea() const { return workArea_; }
    void SetWorkArea(const platform::Rect& area) { workArea_ = area; }
    void ResetWorkArea();
    std::int32_t ColumnEnd(std::int32_t sheet) const;
    void SetColumnEnd(std::int32_t sheet, std::int32_t x);
    std::int32_t BottomRowEnd(std::int32_t sheet) const;
    std::int32_t RequiredHeight() const { return requiredHeight_; }
    void SetRequiredHeight(std::int32_t height) { requiredHeight_ = height; }
    // The ids of the input modules drawn from a circuit in this generation
    // (the model is never marked).
    const std::set<std::int32_t>& MarkedInputModules() const { return marked230V_; }

private:
    struct Sheet {
        std::unique_ptr<platform::Bitmap> bitmap;
        std::unique_ptr<platform::DeviceContext> dc;
        std::wstring name;
        std::int32_t columnEnd = 60;
        std::int32_t bottomRowEnd = 60;
        bool flag = false;
        bool framed = false;
    };

    std::int32_t AnchorY() const { return sheetHeight_ - 230; }
    std::int32_t BottomRowY() const { return sheetHeight_ - 62; }
    Sheet* At(std::int32_t sheet);
    const Sheet* At(std::int32_t sheet) const;
    void MakeWorkSurface();
    // Makes the pixels of the work surface within the area white, as a fill
    // of the area through the work context does, filling only what was drawn.
    void WhitenWorkSurface(const platform::Rect& area);
    // A dropped sheet's bitmap at the current sheet size, made white; null
    // when none is kept.
    std::unique_ptr<platform::Bitmap> TakeSpareSurface();
    void MoveSheet(std::size_t from, std::size_t to);
    void DrawSupplySection(std::int32_t sheet, const InstallationDataRecord& data, CSituatieschemaObject& meterElement,
                           Accessory* placedMeter, Accessory* disconnector);
    BoxData* BoxAt(std::int32_t box);
    // Hands each component list of a plan that holds circuit components to
    // visit, in the order the diagram draws them.
    template <typename Visit> static void GatherPlanComponents(SituatieSchemaData& plan, Visit& visit);
    // The plans' circuit components by circuit reference, each list in plan
    // and list order; made once per generation, while the model stands still.
    const std::unordered_map<std::wstring, std::vector<CSituatieschemaObject*>>& PlanComponentsByCircuit();
    // Hands visit the circuit reference of every element that can hold a
    // circuit in use, page by page, until it answers true; answers whether it did.
    template <typename Visit> bool VisitCircuitReferences(Visit&& visit);
    void OffsetPendingTexts(std::int32_t dx, std::int32_t dy, std::int32_t sheet);
    std::int32_t SheetPixelIsBlack(std::int32_t sheet, std::int32_t x, std::int32_t y) const;

    std::list<SituatieSchemaData>* situationPlans_ = nullptr;
    std::list<BoxData>* boxes_ = nullptr;
    std::list<SELVData>* selvPages_ = nullptr;
    platform::Rect frameRect_;
    platform::Rect pageRect_;
    // The extents the platform measured for the work surface and the sheets:
    // a generation and every one after it measure the same labels again, and
    // measuring a text with pango costs more than drawing a device. A
    // generation's end drops what it did not measure.
    platform::TextLayoutCache textCache_;
    std::int32_t sheetWidth_ = 0;
    std::int32_t sheetHeight_ = 0;
    platform::Bitmap workBitmap_;
    std::unique_ptr<platform::DeviceContext> workDc_;
    // Holds every pixel of the work surface that is not white: what the work
    // context drew since the surface was last all white, less what was
    // whitened since. Outside it the surface is white, so whitening an area
    // needs only its part within this box.
    platform::Rect workInk_;
    const platform::TextMeasurer* measurer_ = nullptr;
    std::vector<std::unique_ptr<Sheet>> sheets_;
    // The bitmaps of dropped sheets, reused by the next sheets so that a
    // generation and each of its attempts do not allocate and fault in a
    // page-sized surface per sheet. A bitmap copied by someone else still
    // shares its pixels; the first write gives the sheet pixels of its own,
    // so the copy never changes.
    std::vector<std::unique_ptr<platform::Bitmap>> spareSurfaces_;
    platform::Rect workArea_;
    bool levelWarningPending_ = true;
    std::int32_t requiredHeight_ = -1;
    std::int32_t mainSheetCount_ = 0;
    std::int32_t zoomPercent_ = 100;
    platform::Point scrollPosition_;
    std::set<std::int32_t> marked230V_;
    std::set<std::pair<std::int32_t, std::int32_t>> drawnBranches_;
    std::set<std::int32_t> drawnDevices_;
    // While a generation runs the model stands still, so answers are kept.
    bool generating_ = false;
    // The circuit references every element of the pages carries, gathered
    // on the generation's first question.
    bool circuitsInUseKnown_ = false;
    std::unordered_set<std::wstring> circuitsInUse_;
    bool planComponentsKnown_ = false;
    std::unordered_map<std::wstring, std::vector<CSituatieschemaObject*>> planComponentsByCircuit_;
};
