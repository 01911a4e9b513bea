#pragma once

// The floor-plan page tests: a project open in a fresh user folder (its
// notices recorded), the real undo history, and a view that does for one
// floor plan what the drawing view does: it records a snapshot as a copy of
// the element's own class (a wall, an obstruction or a plain element),
// applies undo steps to the page through ApplyUndoEntry, and answers which
// building a distribution box lies in from a table. Texts are measured at
// 0.6 of their height a character (7 units at the default height of 12).

#include "common/DeferredText.h"
#include "model/ModelFixture.h"
#include "pages/FloorplanData.h"
#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"
#include "project/InstallationData.h"
#include "project/ProjectTestFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FloorplanView : public RecordingView {
public:
    void OnUndoSnapshot(const CQuorvantelixDraw& element) override {
        snapshots.push_back(element.GetId());
        UndoManager::Instance()->RecordChange(CopyOf(element), AtomicUndo::kChanged, true);
    }

    void OnApplyUndoStep(AtomicUndo& step) override {
        ++applied;
        const bool recording = UndoRecordingEnabled;
        UndoRecordingEnabled = false;
        for (std::int32_t i = step.Size(); i-- > 0;) {
            const std::wstring action = step.ActionAt(i);
            page->ApplyUndoEntry(step.CopyAt(i), action == AtomicUndo::kRemoved, action == AtomicUndo::kAdded);
            if (action == AtomicUndo::kAdded) {
                step.SetAction(i, AtomicUndo::kRemoved);
            } else if (action == AtomicUndo::kRemoved) {
                step.SetAction(i, AtomicUndo::kAdded);
            }
        }
        UndoRecordingEnabled = recording;
    }

    void OnQueryBoxBuilding(std::wstring& boxName) override {
        auto it = buildingOfBox.find(boxName);
        boxName = it == buildingOfBox.end() ? std::wstring() : it->second;
    }

    static std::unique_ptr<CQuorvantelixDraw> CopyOf(const CQuorvantelixDraw& element) {
        if (auto* wall = dynamic_cast<const Wall*>(&element)) {
            return std::make_unique<Wall>(*wall);
        }
        if (auto* obstruction = dynamic_cast<const Obstruction*>(&element)) {
            return std::make_unique<Obstruction>(*obstruction);
        }
        return std::make_unique<CQuorvantelixDraw>(element);
    }

    FloorplanData* page = nullptr;
    std::map<std::wstring, std::wstring> buildingOfBox;
};

class FloorplanTest : public ModelTest {
protected:
    FloorplanTest() {
        plan.page = &page;
        SetDeferredTextPageKind(DeferredTextPageKind::Floorplan);
        DeferredTexts().clear();
        dc.SetTextMeasurer(&measurer);
    }
    ~FloorplanTest() override {
        DeferredTexts().clear();
        SetDeferredTextPageKind(DeferredTextPageKind::None);
    }

    // A wall on page 0 with an id, its region built.
    static Wall MakeWall(platform::Point start, platform::Point end, bool thin = true, std::int32_t id = -1,
                         platform::Point centre = {}) {
        Wall wall;
        wall.SetArcCenter(centre, false);
        wall.SetThin(thin);
        wall.SetPoints(start, end, false, false);
        wall.SetId(id, id == -1);
        wall.SetKindId(centre == platform::Point{} ? CQuorvantelixDraw::kKindStraightWall
                                                   : CQuorvantelixDraw::kKindRoundWall,
                       true, false);
        return wall;
    }

    // An obstruction of a block type with a label through the given points, on page 0.
    static Obstruction MakeBlock(std::int32_t type, const std::wstring& label, std::vector<platform::Point> points,
                                 std::int32_t id) {
        Obstruction block;
        block.SetTypeName(label, false);
        block.SetBlockType(type);
        for (const platform::Point& p : points) {
            block.AddPoint(p, false);
        }
        block.RebuildRegion();
        block.SetId(id, false);
        block.SetPageIndex(0);
        return block;
    }
    // A box block as the layout makes it: 14 high, from x to x + width.
    static Obstruction MakeBox(const std::wstring& label, std::int32_t x, std::int32_t top, std::int32_t width,
                               std::int32_t id) {
        return MakeBlock(Obstruction::kBoxBlock, label,
                         {{x, top}, {x, top + 14}, {x + width, top + 14}, {x + width, top}, {x, top}}, id);
    }
    static Obstruction MakeBuilding(const std::wstring& number, platform::Rect r, std::int32_t id) {
        return MakeBlock(Obstruction::kBuildingBlock, number,
                         {{r.left, r.top}, {r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}},
                         id);
    }
    // A text element of a group on page 0.
    static CQuorvantelixDraw MakeText(const std::wstring& text, std::int32_t group, platform::Point at,
                                      std::int32_t id) {
        CQuorvantelixDraw element;
        element.SetKindId(CQuorvantelixDraw::kKindText, false, false);
        element.SetTypeName(text, false);
        element.SetGroupNumber(group);
        element.SetPoints(at, {at.x + 50, at.y}, true, false);
        element.SetId(id, false);
        element.SetPageIndex(0);
        return element;
    }

    // The installation data of the open project: buildings with their floor
    // ranges ("Huis;Garage;"), and the meter cabinet's building number.
    void WriteInstallation(const std::wstring& buildings, const std::wstring& lowest, const std::wstring& highest,
                           const std::wstring& meterBuilding) {
        InstallationDataRecord record;
        record[InstallationDataRecord::kBuildings] = buildings;
        record[InstallationDataRecord::kLowest] = lowest;
        record[InstallationDataRecord::kHighest] = highest;
        record[InstallationDataRecord::kMeterBoxBuilding] = meterBuilding;
        ASSERT_TRUE(InstallationData().Save(record, false));
    }

    // The step being built, as (id, action) pairs.
    std::vector<std::pair<std::int32_t, std::wstring>> Step() {
        std::vector<std::pair<std::int32_t, std::wstring>> entries;
        const AtomicUndo& step = History().BuildingStep();
        for (std::int32_t i = 0; i < step.Size(); ++i) {
            entries.emplace_back(step.CopyAt(i).GetId(), step.ActionAt(i));
        }
        return entries;
    }

    OpenProjectFixture project;
    FloorplanData page;
    FloorplanView plan;
    platform::ScopedReceiver<platform::ViewMessages> planReceiver{&plan};
    platform::Bitmap canvas{1430, 830};
    platform::DeviceContext dc{canvas};
    platform::FixedTextMeasurer measurer;
};
