#pragma once

// One floor-plan page file in the data step to version 16: a plan
// ("Grondplan_"), a cable-route plan ("Grondplan_KabelTrace_") or a block
// diagram ("Grondplan_Blokschema_"), with its walls, fittings, fixed
// constructions and texts. Load reads the version-13 file, Save writes the
// version-16 one, which adds the "Calibration Length:" line after the
// "Background Set:" line and keeps every element line and its id.

#include "pages/PageFile.h"
#include "upgrade/to16/ElementBase.h"
#include "upgrade/to16/Obstruction.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace TranslateTo16 {

class Wall : public CQuorvantelixDraw {
public:
    // Centre x, centre y, x1, y1, x2, y2, id and the thin flag, the same in
    // versions 13 and 16.
    void WriteLine(std::wstring& text) const override;
    void ReadLine(std::wstring_view& text) override;

    // The centre of a round wall's arc; (0, 0) for a straight wall.
    platform::Point GetArcCenter() const { return arcCenter_; }
    void SetArcCenter(platform::Point centre) { arcCenter_ = centre; }
    // A thin (inner) wall, or a thick (outer) one.
    bool IsThin() const { return thin_; }
    void SetThin(bool thin) { thin_ = thin; }

private:
    platform::Point arcCenter_;
    bool thin_ = true;
};

class Walls {
public:
    void Add(const Wall& wall) { walls_.push_back(wall); }
    void Clear() { walls_.clear(); }
    std::int32_t GetCount() const { return static_cast<std::int32_t>(walls_.size()); }
    const std::vector<Wall>& List() const { return walls_; }

private:
    std::vector<Wall> walls_;
};

class FloorplanData {
public:
    FloorplanData();

    // kind: 0 plan, 1 cable-route plan, 2 block diagram (any other value: a
    // plan). False when the plan name is no page name (an empty one: the
    // program opens no such page), the file cannot be read or a section is
    // missing.
    bool Load(const std::wstring& projectName, const std::wstring& planName, std::int32_t kind);
    // Writes the plan to the file Load read.
    bool Save();

    std::int32_t GetKind() const { return kind_; }
    bool IsBackgroundSet() const { return backgroundSet_; }
    double GetCalibrationLength() const { return calibrationLength_; }
    const platform::Path& GetPath() const { return file_.Path(); }
    const Walls& GetWalls() const { return walls_; }
    const std::vector<CQuorvantelixDraw>& GetDoors() const { return doors_; }
    const std::vector<Obstruction>& GetObstructions() const { return obstructions_; }
    const std::vector<CQuorvantelixDraw>& GetTexts() const { return texts_; }

private:
    Walls walls_;
    std::vector<CQuorvantelixDraw> gates_;
    std::vector<CQuorvantelixDraw> windows_;
    std::vector<CQuorvantelixDraw> straightStairs_;
    std::vector<CQuorvantelixDraw> spiralStairs_;
    std::vector<CQuorvantelixDraw> baths_;
    std::vector<CQuorvantelixDraw> showers_;
    std::vector<CQuorvantelixDraw> washbasins_;
    std::vector<CQuorvantelixDraw> toilets_;
    std::vector<Obstruction> obstructions_;
    std::vector<CQuorvantelixDraw> cornerStairs_;
    std::vector<CQuorvantelixDraw> doors_;
    std::vector<CQuorvantelixDraw> texts_;
    std::int32_t kind_ = 0;
    bool backgroundSet_ = false;
    double calibrationLength_ = -1.0;
    PageFile file_;
};

} // namespace TranslateTo16
