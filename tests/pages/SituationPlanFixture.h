#pragma once

// The situation-plan page tests: a project open in a fresh user folder (its
// notices recorded), the real undo history, and a view that does for one
// page what the drawing view does for all of them: it copies a symbol of its
// own class when asked for a snapshot, applies undo steps to the page through
// ApplyUndoEntry, keeps a linked switch group in step through
// SyncLinkedSwitches, counts the chain rebuilds and answers which outlet
// feeds an appliance from a table. The symbol size is 100 %.

#include "model/ModelFixture.h"
#include "pages/SituatieSchemaData.h"
#include "project/ProjectTestFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class PlanPageView : public RecordingView {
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

    void OnElementChanged(CQuorvantelixDraw& element) override {
        changed.push_back(element.GetId());
        auto* linked = dynamic_cast<Switch*>(&element);
        if (linked != nullptr && linked->GetPageIndex() != -1 && linked->GetLinkCount() > 1) {
            page->SyncLinkedSwitches(*linked);
        }
    }

    void OnRebuildChains() override { ++chainRebuilds; }

    std::int32_t OnQueryFeedingSocketId(const CSituatieschemaObject& appliance) override {
        feedingAsked.push_back(appliance.GetId());
        auto it = feedingOutlet.find(appliance.GetId());
        return it == feedingOutlet.end() ? -1 : it->second;
    }

    // A copy of the element's own class, as the view records it.
    static std::unique_ptr<CQuorvantelixDraw> CopyOf(const CQuorvantelixDraw& element) {
        if (auto* e = dynamic_cast<const Plug*>(&element)) {
            return std::make_unique<Plug>(*e);
        }
        if (auto* e = dynamic_cast<const LightPoint*>(&element)) {
            return std::make_unique<LightPoint>(*e);
        }
        if (auto* e = dynamic_cast<const Machine*>(&element)) {
            return std::make_unique<Machine>(*e);
        }
        if (auto* e = dynamic_cast<const Switch*>(&element)) {
            return std::make_unique<Switch>(*e);
        }
        if (auto* e = dynamic_cast<const Telecom*>(&element)) {
            return std::make_unique<Telecom>(*e);
        }
        if (auto* e = dynamic_cast<const Accessory*>(&element)) {
            return std::make_unique<Accessory>(*e);
        }
        if (auto* e = dynamic_cast<const Omvormer*>(&element)) {
            return std::make_unique<Omvormer>(*e);
        }
        if (auto* e = dynamic_cast<const Alarm*>(&element)) {
            return std::make_unique<Alarm>(*e);
        }
        if (auto* e = dynamic_cast<const SolarPanel*>(&element)) {
            return std::make_unique<SolarPanel>(*e);
        }
        return std::make_unique<CQuorvantelixDraw>(element);
    }

    SituatieSchemaData* page = nullptr;
    std::int32_t chainRebuilds = 0;
    std::map<std::int32_t, std::int32_t> feedingOutlet;
    std::vector<std::int32_t> feedingAsked;
};

class SituationPlanTest : public ModelTest {
protected:
    SituationPlanTest() {
        ProjectData().SetFormat(100);
        plan.page = &page;
    }

    // Reads a file of the project folder as bytes.
    std::string FileBytes(const std::string& name) const { return project.Read(name); }

    // A symbol of a kind with an id at a place, on page 0, its region a
    // rectangle; nothing recorded.
    template <typename Symbol> static Symbol Make(std::int32_t kind, std::int32_t id, platform::Rect region = {}) {
        Symbol s;
        s.SetKindId(kind, false, false);
        s.SetId(id, false);
        s.SetPoints({region.left, region.top}, {region.right, region.top}, false, false);
        s.SetRegion(platform::Region::FromRect(region));
        s.SetPageIndex(0);
        return s;
    }

    OpenProjectFixture project;
    SituatieSchemaData page;
    PlanPageView plan;
    platform::ScopedReceiver<platform::ViewMessages> planReceiver{&plan};
};
