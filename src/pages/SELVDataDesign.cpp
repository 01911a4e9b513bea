/*
 * Answers questions about, and makes changes to, where a page's modules and supplies sit on
 * cabinet designs. Each method hands a design_placement function a walk over both lists, and that
 * function supplies the visitor that inspects or moves an element. The methods differ mainly in
 * whether the walk offers one part per module or every part.
 */
#include "pages/DesignPlacement.h"
#include "pages/SELVData.h"

namespace dp = design_placement;

namespace {

// The part that stands for its whole module.
constexpr wchar_t kFirstPart[] = L"1";
// A module of four channels is four entries in the list; this walk offers only the one with
// channel number 1, so the module's width is counted once, not four times.
constexpr bool kFirstParts = true;
constexpr bool kEveryPart = false;

} // namespace

// Module parts come before supplies, and a visitor answering true ends the whole walk, not just
// the current list. The const_cast lets const queries and changing operations share this one walk,
// so a visitor passed from a const method must not modify what it is given.
template <typename Visit> void SELVData::WalkDesignElements(bool firstPartsOnly, Visit&& visit) const {
    for (SELVElement& part : const_cast<std::list<SELVElement>&>(modules_)) {
        if (firstPartsOnly && part.GetChannelNumber() != kFirstPart) {
            continue;
        }
        // The second argument repeats the walk's mode: in an every-part walk even part 1 arrives
        // with false.
        if (visit(part, firstPartsOnly)) {
            return;
        }
    }
    for (ExternalElement& supply : const_cast<std::list<ExternalElement>&>(supplies_)) {
        if (visit(supply, false)) {
            return;
        }
    }
}

std::int32_t SELVData::CountRowModulesFrom(const std::wstring& designName, std::int32_t row, std::int32_t column,
                                           std::int32_t excludedId) const {
    return dp::CountRowModulesFrom([this](auto&& visit) { WalkDesignElements(kFirstParts, visit); }, &designName, row,
                                   column, excludedId);
}

bool SELVData::IsRowPositionTaken(const std::wstring& designName, std::int32_t row, std::int32_t column,
                                  std::int32_t excludedId) const {
    return dp::IsRowPositionTaken([this](auto&& visit) { WalkDesignElements(kFirstParts, visit); }, &designName, row,
                                  column, excludedId);
}

bool SELVData::IsModuleBoundary(const std::wstring& designName, std::int32_t row, std::int32_t column,
                                std::int32_t excludedId) const {
    return dp::IsModuleBoundary([this](auto&& visit) { WalkDesignElements(kFirstParts, visit); }, &designName, row,
                                column, excludedId);
}

// Each part stores its own column, so all of them are visited and moved one by one.
void SELVData::CloseDesignColumnGap(const std::wstring& designName, std::int32_t row, std::int32_t column) {
    dp::CloseDesignColumnGap([this](auto&& visit) { WalkDesignElements(kEveryPart, visit); }, &designName, row, column);
}

// Only first parts are visited; their notification carries the new column to the other parts while
// the walk is still running, which is sound because that changes values and never the list.
void SELVData::ShiftDesignRow(const std::wstring& designName, std::int32_t row, std::int32_t from, std::int32_t to,
                              std::int32_t excludedId) {
    dp::ShiftDesignRow([this](auto&& visit) { WalkDesignElements(kFirstParts, visit); }, &designName, row, from, to,
                       excludedId);
}

void SELVData::MoveDesignRow(const std::wstring& designName, std::int32_t from, std::int32_t to) {
    dp::MoveDesignRow([this](auto&& visit) { WalkDesignElements(kFirstParts, visit); }, designName, from, to);
}

bool SELVData::HasElementsInDesignRow(const std::wstring& designName, std::int32_t row) const {
    return dp::HasElementsInDesignRow([this](auto&& visit) { WalkDesignElements(kEveryPart, visit); }, &designName,
                                      row);
}

void SELVData::CloseDesignRowGap(const std::wstring& designName, std::int32_t row) {
    dp::CloseDesignRowGap([this](auto&& visit) { WalkDesignElements(kEveryPart, visit); }, &designName, row);
}

void SELVData::ReassignDesignPage(const std::wstring& oldName, const std::wstring& newName) {
    dp::ReassignDesignPage([this](auto&& visit) { WalkDesignElements(kEveryPart, visit); }, oldName, newName, true);
}

// Modules are walked first, so a module wins over a supply recorded at the same slot.
CQuorvantelixDraw* SELVData::FindElementAtDesignSlot(const std::wstring& designName, std::int32_t row,
                                                     std::int32_t column) {
    return dp::FindAtSlot([this](auto&& visit) { WalkDesignElements(kFirstParts, visit); }, &designName, row, column);
}

CQuorvantelixDraw* SELVData::FindModuleAtPointOnDesign(const std::wstring& designName, platform::Point point,
                                                       double modulePitch, double rowPitch, platform::Point origin) {
    return dp::FindAtPoint([this](auto&& visit) { WalkDesignElements(kFirstParts, visit); }, &designName, point,
                           modulePitch, rowPitch, origin);
}
