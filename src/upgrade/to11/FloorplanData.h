#pragma once

// The plan pages of a project older than data version 11 as the step to 11
// reads and writes them: floor plans ("Grondplan_"), cable-route plans
// ("Grondplan_KabelTrace_") and block diagrams ("Grondplan_Blokschema_"), each
// one file of thirteen titled sections. Version 11 adds a first line
// "Background Set:      true" or "...false", writes the fixed constructions'
// lines with their new tail and the texts with their group number; walls and
// fittings keep their lines. Every other line of the file stays as it was.

#include "pages/PageFile.h"
#include "upgrade/to11/ElementBases.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo11Data {

// One wall; (0, 0) as arc centre marks a straight wall.
class Wall : public CQuorvantelixDraw {
public:
    // "arcCentreX;arcCentreY;x1;y1;x2;y2;thin;", the same in both versions.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    void WriteLine(std::wstring& line) const override;
    void CopyFrom(const Wall& other) { *this = other; }

    std::int32_t arcCentreX = 0;
    std::int32_t arcCentreY = 0;
    bool thin = true;
};

// The walls of one plan.
class Walls {
public:
    virtual ~Walls() = default;
    void AddWall(const Wall& wall) { walls.push_back(wall); }
    void Clear() { walls.clear(); }
    std::int32_t GetCount() const { return static_cast<std::int32_t>(walls.size()); }

    std::list<Wall> walls;
};

struct ObstructionPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ObstructionPoint&) const = default;
};

// A fixed construction, or a block of a cable-route plan or block diagram: a
// polygon with a type name, a block type and a group.
class Obstruction : public CQuorvantelixDraw {
public:
    Obstruction();
    // Pre-11: the points, then ";" alone for a plain fixed construction or
    // ";;" with type name, block type and group. The point list read is the
    // line's own. A list the text never closes (no ";" left to end it)
    // consumes nothing, so the section's reading fails instead of looping.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // The points, then ";;;-1;0;" for a plain fixed construction or ";;"
    // with type name, block type and group.
    void WriteLine(std::wstring& line) const override;
    void CopyFrom(const Obstruction& other) { *this = other; }

    std::vector<ObstructionPoint> points;
    std::int32_t blockType = -1;
};

class FloorplanData {
public:
    FloorplanData() = default;
    FloorplanData(const FloorplanData&) = default;
    FloorplanData& operator=(const FloorplanData&) = default;
    virtual ~FloorplanData() = default;

    // Reads the pre-11 file of a plan of the kind (0 plan, 1 cable route, 2
    // block diagram) in the project's folder; every element takes the next
    // running number. False, with nothing shown, when the file cannot be
    // read or a section or record is missing or damaged.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t kind, std::int32_t& counter);
    // Writes the file back in the version-11 layout; false when it could not be written.
    bool Save();

    // The section titles in the order of the file's reading, in which the save
    // rewrites them too.
    static const std::vector<std::wstring_view>& ReadOrder();

    Walls walls;
    std::list<CQuorvantelixDraw> gates;
    std::list<CQuorvantelixDraw> windows;
    std::list<CQuorvantelixDraw> straightStairs;
    std::list<CQuorvantelixDraw> spiralStairs;
    std::list<CQuorvantelixDraw> baths;
    std::list<CQuorvantelixDraw> showers;
    std::list<CQuorvantelixDraw> washBasins;
    std::list<CQuorvantelixDraw> toilets;
    std::list<Obstruction> obstructions;
    std::list<CQuorvantelixDraw> cornerStairs;
    std::list<CQuorvantelixDraw> doors;
    std::list<CQuorvantelixDraw> texts;
    // 0 floor plan, 1 cable-route plan, 2 block diagram.
    std::int32_t planKind = 0;
    bool backgroundSet = false;

private:
    // The fitting list of a section title, or nothing.
    std::list<CQuorvantelixDraw>* FittingsOf(std::wstring_view title);
    std::wstring RecordsOf(std::wstring_view title);

    PageFile file_{L"Grondplan_", L"FloorplanData"};
};

} // namespace TranslateTo11Data
