#pragma once

// The cabinet-placement family shared by the box, home-automation and design
// pages. An element is placed on a design through its design name, row,
// column and width; it covers columns column .. column + width - 1 of its
// row. Each page hands over a walk over the elements an operation looks at,
// in its own order: walk(visit) calls visit(element, leads) for every
// element until visit answers true. `leads` marks an element that stands for
// others (the first part of a multi-part module), whose column changes are
// notified so the other parts follow. A design name of nullptr matches every
// element (the design page's own modules all carry its name); an id other
// than -1 leaves that element out.

#include "model/CQuorvantelixDraw.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace design_placement {

inline bool OnDesign(const CQuorvantelixDraw& e, const std::wstring* designName) {
    return designName == nullptr || e.GetDesignName() == *designName;
}

inline bool OnRow(const CQuorvantelixDraw& e, const std::wstring* designName, std::int32_t row, std::int32_t id) {
    return (id == -1 || e.GetId() != id) && OnDesign(e, designName) && e.GetDesignRow() == row;
}

inline bool Covers(const CQuorvantelixDraw& e, std::int32_t column) {
    const std::int64_t first = e.GetDesignColumn();
    return first <= column && column < first + e.GetDesignWidth();
}

// The positions from `column` to the row's end that the elements cover: an
// element starting left of it counts only its part from there on.
template <typename Walk>
std::int32_t CountRowModulesFrom(Walk&& walk, const std::wstring* designName, std::int32_t row, std::int32_t column,
                                 std::int32_t id) {
    std::int64_t sum = 0;
    walk([&](CQuorvantelixDraw& e, bool) {
        if (OnRow(e, designName, row, id)) {
            const std::int64_t first = e.GetDesignColumn();
            const std::int64_t width = e.GetDesignWidth();
            if (first + width - 1 >= column) {
                sum += width - std::max<std::int64_t>(0, std::int64_t{column} - first);
            }
        }
        return false;
    });
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

template <typename Walk>
bool IsRowPositionTaken(Walk&& walk, const std::wstring* designName, std::int32_t row, std::int32_t column,
                        std::int32_t id) {
    bool taken = false;
    walk([&](CQuorvantelixDraw& e, bool) {
        taken = OnRow(e, designName, row, id) && Covers(e, column);
        return taken;
    });
    return taken;
}

// True when no element covers the column or the first one that does starts there.
template <typename Walk>
bool IsModuleBoundary(Walk&& walk, const std::wstring* designName, std::int32_t row, std::int32_t column,
                      std::int32_t id) {
    bool boundary = true;
    walk([&](CQuorvantelixDraw& e, bool) {
        if (OnRow(e, designName, row, id) && Covers(e, column)) {
            boundary = e.GetDesignColumn() == column;
            return true;
        }
        return false;
    });
    return boundary;
}

// Every element of the row right of the column moves one column left.
template <typename Walk>
void CloseDesignColumnGap(Walk&& walk, const std::wstring* designName, std::int32_t row, std::int32_t column) {
    walk([&](CQuorvantelixDraw& e, bool) {
        if (OnRow(e, designName, row, -1) && e.GetDesignColumn() > column) {
            e.SetDesignColumn(e.GetDesignColumn() - 1, false);
        }
        return false;
    });
}

// Every element of the row starting in from .. to - 1 moves one column right.
template <typename Walk>
void ShiftDesignRow(Walk&& walk, const std::wstring* designName, std::int32_t row, std::int32_t from, std::int32_t to,
                    std::int32_t id) {
    walk([&](CQuorvantelixDraw& e, bool leads) {
        const std::int32_t column = e.GetDesignColumn();
        if (OnRow(e, designName, row, id) && from <= column && column < to) {
            e.SetDesignColumn(column + 1, leads);
        }
        return false;
    });
}

template <typename Walk>
void MoveDesignRow(Walk&& walk, const std::wstring& designName, std::int32_t from, std::int32_t to) {
    if (from == to) {
        return;
    }
    walk([&](CQuorvantelixDraw& e, bool) {
        e.MoveDesignRow(designName, from, to);
        return false;
    });
}

template <typename Walk> bool HasElementsInDesignRow(Walk&& walk, const std::wstring* designName, std::int32_t row) {
    bool found = false;
    walk([&](CQuorvantelixDraw& e, bool) {
        found = OnRow(e, designName, row, -1);
        return found;
    });
    return found;
}

// Every element below the row moves one row up.
template <typename Walk> void CloseDesignRowGap(Walk&& walk, const std::wstring* designName, std::int32_t row) {
    walk([&](CQuorvantelixDraw& e, bool) {
        if (OnDesign(e, designName) && e.GetDesignRow() > row) {
            e.SetDesignRow(e.GetDesignRow() - 1, false);
        }
        return false;
    });
}

// The elements of the old design take the new name; an empty new name (when
// allowed) takes them off the design: row and column -1.
template <typename Walk>
void ReassignDesignPage(Walk&& walk, const std::wstring& oldName, const std::wstring& newName, bool emptyTakesOff) {
    walk([&](CQuorvantelixDraw& e, bool) {
        if (e.GetDesignName() == oldName) {
            e.SetDesignName(newName, false);
            if (emptyTakesOff && newName.empty()) {
                e.SetDesignRow(-1, false);
                e.SetDesignColumn(-1, false);
            }
        }
        return false;
    });
}

// The first element starting exactly at the column of the row.
template <typename Walk>
CQuorvantelixDraw* FindAtSlot(Walk&& walk, const std::wstring* designName, std::int32_t row, std::int32_t column) {
    CQuorvantelixDraw* found = nullptr;
    walk([&](CQuorvantelixDraw& e, bool) {
        if (OnRow(e, designName, row, -1) && e.GetDesignColumn() == column) {
            found = &e;
        }
        return found != nullptr;
    });
    return found;
}

// The first element whose module rectangle holds the point.
template <typename Walk>
CQuorvantelixDraw* FindAtPoint(Walk&& walk, const std::wstring* designName, platform::Point point, double modulePitch,
                               double rowPitch, platform::Point origin) {
    CQuorvantelixDraw* found = nullptr;
    walk([&](CQuorvantelixDraw& e, bool) {
        if (OnDesign(e, designName) && e.GetDesignRect(modulePitch, rowPitch, origin).Contains(point)) {
            found = &e;
        }
        return found != nullptr;
    });
    return found;
}

} // namespace design_placement
