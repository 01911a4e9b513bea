#pragma once

// The current page of each page kind, one process-wide index per kind: its
// position in the view's list of that kind, -1 when no page of the kind is
// shown. A situation plan may be current together with the floor plan it
// lies on; otherwise one kind is current and the others are -1, and all -1
// shows the start page. The table entry counts the table pages first, then
// one circuit list per cabinet design, then one per box page. Drawing,
// editing and the attribute pane read them; the view's page selection sets them.

#include <array>
#include <cstdint>

// The positions in CurrentPageIndices.
enum CurrentPageKind : std::size_t {
    kCurrentFloorplan = 0,
    kCurrentSituationPlan,
    kCurrentBox,
    kCurrentSelv,
    kCurrentEendraadSheet,
    kCurrentTable,
    kCurrentOntwerp,
    kCurrentPageKinds,
};

extern std::array<std::int32_t, kCurrentPageKinds> CurrentPageIndices;

// Every index -1: the start page.
void ClearCurrentPageIndices();
