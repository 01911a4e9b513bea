#pragma once

// One plan page (floor plan, cable-route plan or block diagram) as the step
// to data version 26 reads it in the layout data versions 18 to 25 share and
// writes it in the current one. Header and section frame stay as they are;
// the walls, fixtures, fixed constructions and texts are read into the
// step's records and written back as those write them.

#include "pages/PageFile.h"
#include "upgrade/to26/ElementBases.h"
#include "upgrade/to26/SectionText.h"
#include "upgrade/to26/Walls.h"

#include <cstdint>
#include <list>
#include <string>

namespace TranslateTo26 {

class FloorplanData {
public:
    FloorplanData();
    virtual ~FloorplanData() = default;
    FloorplanData(const FloorplanData&) = default;
    FloorplanData& operator=(const FloorplanData&) = default;

    // Reads the plan file of the page kind (0 floor plan, 1 cable-route plan,
    // 2 block diagram; any other kind is a floor plan) in the project's
    // folder. False when the file cannot be read, a section title is
    // missing, or a section holds a rest no record can be read from.
    bool Load(const std::wstring& project, const std::wstring& pageName, std::int32_t pageKind);
    // Writes the page to the file Load read; false when it cannot be written.
    bool Save() const;

    const Walls& GetWalls() const { return walls_; }
    const std::list<Obstruction>& Obstructions() const { return obstructions_; }
    const std::list<CQuorvantelixDraw>& Texts() const { return texts_; }
    // The fixtures of a section by its title ("Deur", "Poort" ...); none for another title.
    const std::list<CQuorvantelixDraw>* Fixtures(std::wstring_view title) const;
    bool IsBackgroundSet() const { return backgroundSet_; }
    double GetCalibrationLength() const { return calibrationLength_; }
    std::int32_t GetPageKind() const { return pageKind_; }

private:
    std::list<CQuorvantelixDraw>* FixtureList(std::wstring_view title);

    Walls walls_;
    std::list<CQuorvantelixDraw> gates_;
    std::list<CQuorvantelixDraw> windows_;
    std::list<CQuorvantelixDraw> straightStairs_;
    std::list<CQuorvantelixDraw> spiralStairs_;
    std::list<CQuorvantelixDraw> baths_;
    std::list<CQuorvantelixDraw> showers_;
    std::list<CQuorvantelixDraw> washBasins_;
    std::list<CQuorvantelixDraw> toilets_;
    std::list<Obstruction> obstructions_;
    std::list<CQuorvantelixDraw> cornerStairs_;
    std::list<CQuorvantelixDraw> doors_;
    std::list<CQuorvantelixDraw> texts_;
    std::int32_t pageKind_ = 0;
    bool backgroundSet_ = false;
    // -1.0: not calibrated.
    double calibrationLength_ = -1.0;
    PageFile file_;
};

} // namespace TranslateTo26
