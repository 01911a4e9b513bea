#include "diagram/EendraadschemaManager.h"

EendraadschemaManager::EendraadschemaManager() = default;

EendraadschemaManager::~EendraadschemaManager() = default;

void EendraadschemaManager::SetupPageSurface(std::list<SituatieSchemaData>& situationPlans, std::list<BoxData>& boxes,
                                             std::list<SELVData>& selvPages, const platform::Rect& frameRect,
                                             const platform::Rect& pageRect) {
    situationPlans_ = &situationPlans;
    boxes_ = &boxes;
    selvPages_ = &selvPages;
    frameRect_ = frameRect;
    pageRect_ = pageRect;
    workingSize_ = {pageRect.Width(), pageRect.Height()};
    workDc_.reset();
    workBitmap_ = platform::Bitmap(workingSize_.cx, workingSize_.cy, platform::kWhite);
    workDc_ = std::make_unique<platform::DeviceContext>(workBitmap_);
}

void EendraadschemaManager::ClearPages(bool reset) {
    pageCount_ = 0;
    if (reset) {
        workingSize_ = {pageRect_.Width(), pageRect_.Height()};
    }
    // The context draws on whatever image the bitmap holds, so it stays.
    workBitmap_ = platform::Bitmap(workingSize_.cx, workingSize_.cy, platform::kWhite);
    if (!workDc_) {
        workDc_ = std::make_unique<platform::DeviceContext>(workBitmap_);
    }
}
