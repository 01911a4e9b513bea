#pragma once

// The step to 18's floor plan, cable-route plan or block diagram: one page
// file "Grondplan_", "Grondplan_KabelTrace_" or "Grondplan_Blokschema_", the
// plan name and ".txt". The version-18 file has the layout of the version-16
// file line for line: the background line, the calibration line, an empty
// line, then thirteen sections (walls, the fittings by kind, the fixed
// constructions, the texts). Reading gives every wall its kind by its centre.
//
// The page file is quiet: a load or save that fails answers false and shows
// nothing; the step shows its one upgrade-failure box.

#include "pages/PageFile.h"
#include "upgrade/to18/CQuorvantelixDraw.h"
#include "upgrade/to18/Obstruction.h"
#include "upgrade/to18/Wall.h"

#include <cstdint>
#include <list>
#include <string>

namespace TranslateTo18 {

class FloorplanData {
public:
    FloorplanData();
    FloorplanData(const FloorplanData&) = delete;
    FloorplanData& operator=(const FloorplanData&) = delete;
    virtual ~FloorplanData() = default;

    // kind: 0 plan, 1 cable-route plan, 2 block diagram (any other value reads
    // the plan file). True when the whole file was read.
    bool Load(const std::wstring& projectName, const std::wstring& planName, std::int32_t kind);
    // Writes the file Load read; true when it was written.
    bool Save();

    std::int32_t GetKind() const { return kind_; }
    bool IsBackgroundSet() const { return backgroundSet_; }
    double GetCalibrationLength() const { return calibrationLength_; }
    const Walls& GetWalls() const { return walls_; }
    const std::list<CQuorvantelixDraw>& GetDoors() const { return doors_; }
    const std::list<CQuorvantelixDraw>& GetTexts() const { return texts_; }
    const std::list<Obstruction>& GetObstructions() const { return obstructions_; }
    const PageFile& GetFile() const { return file_; }

private:
    // The fittings' list of a section title.
    std::list<CQuorvantelixDraw>& FixtureList(std::size_t section);

    Walls walls_;
    std::list<CQuorvantelixDraw> gates_;
    std::list<CQuorvantelixDraw> windows_;
    std::list<CQuorvantelixDraw> straightStairs_;
    std::list<CQuorvantelixDraw> spiralStairs_;
    std::list<CQuorvantelixDraw> baths_;
    std::list<CQuorvantelixDraw> showers_;
    std::list<CQuorvantelixDraw> washbasins_;
    std::list<CQuorvantelixDraw> toilets_;
    std::list<Obstruction> obstructions_;
    std::list<CQuorvantelixDraw> cornerStairs_;
    std::list<CQuorvantelixDraw> doors_;
    std::list<CQuorvantelixDraw> texts_;
    std::int32_t kind_ = 0;
    bool backgroundSet_ = false;
    double calibrationLength_ = -1.0;
    PageFile file_;
};

} // namespace TranslateTo18
