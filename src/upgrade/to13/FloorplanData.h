#pragma once

// The plan pages in the step to data version 13: floor plans ("Grondplan_"),
// cable-route plans ("Grondplan_KabelTrace_") and block diagrams
// ("Grondplan_Blokschema_"), each one file of thirteen titled sections. The
// version-11 file is read section by section in a fixed order and the
// version-13 file written from scratch: the "Background Set:" line, an empty
// line and the same sections, every wall, fitting, fixed construction and
// text now with its element id.

#include "pages/PageFile.h"
#include "upgrade/to13/ElementBases.h"

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo12Data {

// One wall; (0, 0) as arc centre marks a straight wall.
class Wall : public CQuorvantelixDraw {
public:
    // "arcCentreX;arcCentreY;x1;y1;x2;y2;thin;", read by the step to 11's
    // own wall reader (the line did not change in that step).
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // The same fields with the id before the thin flag.
    void WriteLine(std::wstring& line) const override;
    void CopyValues(const Wall& other) { *this = other; }

    std::int32_t arcCentreX = 0;
    std::int32_t arcCentreY = 0;
    bool thin = true;
};

// The walls of one plan.
class Walls {
public:
    virtual ~Walls() = default;
    void Add(const Wall& wall) { walls.push_back(wall); }
    void Clear() { walls.clear(); }
    std::int32_t GetCount() const { return static_cast<std::int32_t>(walls.size()); }

    std::list<Wall> walls;
};

struct ObstructionPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const ObstructionPoint&) const = default;
};

// A fixed construction, or a block of a cable-route plan or block diagram (a
// building, a distribution box, a cable link): a polygon with a type name, a
// block type and a group.
class Obstruction : public CQuorvantelixDraw {
public:
    Obstruction();
    // The points, two closing fields, the type name (a plain fixed
    // construction's empty one read as "Vaste Constructie"), the block type
    // and the group. A point list the text never closes is not taken at all,
    // so the section's reading fails instead of running on.
    void ReadLine(std::wstring_view& line, std::int32_t& counter) override;
    // The points, one closing field, the type name, block type, group and id.
    void WriteLine(std::wstring& line) const override;
    void CopyValues(const Obstruction& other) { *this = other; }

    std::vector<ObstructionPoint> points;
    // -1 plain fixed construction, 0 building, 1 distribution box, 2 cable link.
    std::int32_t blockType = -1;
};

class FloorplanData {
public:
    FloorplanData() { file_.SetQuiet(true); }
    FloorplanData(const FloorplanData&) = default;
    FloorplanData& operator=(const FloorplanData&) = default;
    virtual ~FloorplanData() = default;

    // Reads the version-11 file of a plan of the kind (0 plan, 1 cable route,
    // 2 block diagram; any other kind is a plan) in the project's folder;
    // every element takes the next id. False, with nothing shown and nothing
    // changed on disk, when the file cannot be read or a section or record is
    // missing or damaged.
    bool Load(const std::wstring& projectName, const std::wstring& pageName, std::int32_t kind, std::int32_t& counter);
    // Writes the version-13 file to the path the load took; false when it could not be written.
    bool Save();

    // The section titles, in the order the file is read and written.
    static const std::vector<std::wstring_view>& SectionOrder();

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
    // The fitting or text list of a section title, or nothing.
    std::list<CQuorvantelixDraw>* ListOf(std::wstring_view title);
    std::wstring RecordsOf(std::wstring_view title);

    PageFile file_{L"Grondplan_", L"FloorplanData"};
};

} // namespace TranslateTo12Data
