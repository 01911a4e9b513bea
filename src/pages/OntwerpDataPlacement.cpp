/*
 * Forwards the placement questions and edits of a design page to the helpers of design_placement,
 * which hold the actual rules. Each call hands over a small lambda around WalkModules, so the
 * helpers reach the modules without knowing how the page stores them. The argument after it is
 * null except in MoveDesignRow and ReassignDesignPage, which pass the page's name.
 */
#include "pages/DesignPlacement.h"
#include "pages/OntwerpData.h"

namespace dp = design_placement;

std::int32_t OntwerpData::CountRowModulesFrom(std::int32_t row, std::int32_t column, std::int32_t excludedId) const {
    return dp::CountRowModulesFrom([this](auto&& visit) { WalkModules(visit); }, nullptr, row, column, excludedId);
}

bool OntwerpData::IsRowPositionTaken(std::int32_t row, std::int32_t column, std::int32_t excludedId) const {
    return dp::IsRowPositionTaken([this](auto&& visit) { WalkModules(visit); }, nullptr, row, column, excludedId);
}

bool OntwerpData::IsModuleBoundary(std::int32_t row, std::int32_t column, std::int32_t excludedId) const {
    return dp::IsModuleBoundary([this](auto&& visit) { WalkModules(visit); }, nullptr, row, column, excludedId);
}

void OntwerpData::CloseDesignColumnGap(std::int32_t row, std::int32_t column) {
    dp::CloseDesignColumnGap([this](auto&& visit) { WalkModules(visit); }, nullptr, row, column);
}

void OntwerpData::ShiftDesignRow(std::int32_t row, std::int32_t from, std::int32_t to, std::int32_t excludedId) {
    dp::ShiftDesignRow([this](auto&& visit) { WalkModules(visit); }, nullptr, row, from, to, excludedId);
}

void OntwerpData::MoveDesignRow(std::int32_t from, std::int32_t to) {
    dp::MoveDesignRow([this](auto&& visit) { WalkModules(visit); }, GetName(), from, to);
}

bool OntwerpData::HasElementsInDesignRow(std::int32_t row) const {
    return dp::HasElementsInDesignRow([this](auto&& visit) { WalkModules(visit); }, nullptr, row);
}

void OntwerpData::CloseDesignRowGap(std::int32_t row) {
    dp::CloseDesignRowGap([this](auto&& visit) { WalkModules(visit); }, nullptr, row);
}

// The old name is read through GetName(), so this has to run before the page takes newName;
// afterwards both arguments would be the same name.
void OntwerpData::ReassignDesignPage(const std::wstring& newName) {
    dp::ReassignDesignPage([this](auto&& visit) { WalkModules(visit); }, GetName(), newName, false);
}

// The row comes first here, while FindSlotAtPoint leaves the column in x and the row in y: pass y,
// then x.
CQuorvantelixDraw* OntwerpData::FindModuleAtSlot(std::int32_t row, std::int32_t column) {
    return dp::FindAtSlot([this](auto&& visit) { WalkModules(visit); }, nullptr, row, column);
}
