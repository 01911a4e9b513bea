#pragma once

// The generator and keeper of the single-line diagram sheets, which the
// drawing view holds for the open project. The sheets are made from the
// situation-plan, box and home-automation pages; all of them share one zoom
// percent and one scroll position, which the view's zoom and scroll keep like
// any page's own. Until the diagram is generated there are no sheets, and a
// page selection drops them again so the next sheet shown is made afresh.

#include "pages/BoxData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Region.h"

#include <cstdint>
#include <list>
#include <memory>

class EendraadschemaManager {
public:
    EendraadschemaManager();
    ~EendraadschemaManager();
    EendraadschemaManager(const EendraadschemaManager&) = delete;
    EendraadschemaManager& operator=(const EendraadschemaManager&) = delete;

    // Takes the view's page lists (borrowed for the manager's life) and its
    // frame and page rectangles, sets the working size to the page size and
    // makes a white work bitmap of that size with its device context.
    void SetupPageSurface(std::list<SituatieSchemaData>& situationPlans, std::list<BoxData>& boxes,
                          std::list<SELVData>& selvPages, const platform::Rect& frameRect,
                          const platform::Rect& pageRect);

    // Drops every sheet; with reset the working size returns to the page
    // size. The work bitmap is always made anew, white.
    void ClearPages(bool reset);

    std::int32_t PageCount() const { return pageCount_; }
    bool HasPages() const { return pageCount_ > 0; }
    // A sheet's size and bitmap; no sheets are generated yet, so every sheet
    // has the working size and no bitmap (null).
    std::int32_t GetPageWidth(std::int32_t sheet) const { return (void)sheet, workingSize_.cx; }
    std::int32_t GetPageHeight(std::int32_t sheet) const { return (void)sheet, workingSize_.cy; }
    const platform::Bitmap* GetPageBitmap(std::int32_t sheet) const { return (void)sheet, nullptr; }
    // --- least form for printing: a sheet's name (no sheets yet, so none) ---
    std::wstring GetPageName(std::int32_t sheet) const { return (void)sheet, std::wstring{}; }
    // --- end of least form for printing ---

    // The one zoom percent and scroll position of all sheets.
    std::int32_t GetZoomPercent() const { return zoomPercent_; }
    void SetZoomPercent(std::int32_t percent) { zoomPercent_ = percent; }
    platform::Point GetScrollPosition() const { return scrollPosition_; }
    void SetScrollPosition(platform::Point position) { scrollPosition_ = position; }

    platform::Size GetWorkingSize() const { return workingSize_; }
    const platform::Rect& GetFrameRect() const { return frameRect_; }
    const platform::Rect& GetPageRect() const { return pageRect_; }
    // The work surface; null before SetupPageSurface.
    platform::DeviceContext* GetWorkDC() { return workDc_.get(); }
    const platform::Bitmap& GetWorkBitmap() const { return workBitmap_; }

private:
    std::list<SituatieSchemaData>* situationPlans_ = nullptr;
    std::list<BoxData>* boxes_ = nullptr;
    std::list<SELVData>* selvPages_ = nullptr;
    platform::Rect frameRect_;
    platform::Rect pageRect_;
    platform::Size workingSize_;
    platform::Bitmap workBitmap_;
    std::unique_ptr<platform::DeviceContext> workDc_;
    std::int32_t pageCount_ = 0;
    std::int32_t zoomPercent_ = 100;
    platform::Point scrollPosition_;
};
