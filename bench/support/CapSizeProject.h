#pragma once

// The project at the page caps that the window benchmarks open, switch to
// and edit: made as the block of flats is (see BlockOfFlats.h), with
//
// - 50 situation plans with 20,000 symbols of the nine families, the first
//   ("Niveau02_FlatA") holding 2,000 of them (100 rooms) and the other 49
//   sharing the rest, 200 to 550 each;
// - 26 floor plans of 150 walls, 100 fixtures and 20 texts each;
// - 15 boxes of 40 devices, 2 home-automation pages, a design and a table.
//
// It is written into the projects folder of QUORVANTELIX_HOME, once per
// process.

#include "support/BlockOfFlats.h"

#include <string>

class CQuorvantelixView;

namespace cap_size {

constexpr wchar_t kProject[] = L"CapSize";
constexpr std::int32_t kBigPlanSymbols = 2000;

// Writes the project folder (made anew on the first call of a process, then
// kept) and returns its name.
const std::wstring& MakeProject();

// The 2,000-symbol plan of the open project and the floor plan it lies on.
block_of_flats::PlanPages BigPlan(const CQuorvantelixView& view);

} // namespace cap_size
