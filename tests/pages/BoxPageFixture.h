#pragma once

// The distribution-box page tests: a project "Woning" open in a fresh user
// folder (its notices recorded), the real undo history, a box page "K"
// loaded from its new file and on page 0, and a view that does for that box
// what the drawing view does for all of them: it copies a component of its
// own class when asked for a snapshot, applies undo steps through
// ApplyUndoEntry and then re-sorts the devices, counts the chain rebuilds,
// and answers the boxes' questions (time switch in the chain, switching
// voltage, fed by a controller, what switches an element, which box pages
// exist) from tables.

#include "model/ModelFixture.h"
#include "pages/BoxData.h"
#include "project/ProjectTestFixture.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class BoxPageView : public RecordingView {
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
            box->ApplyUndoEntry(step.CopyAt(i), action == AtomicUndo::kRemoved, action == AtomicUndo::kAdded);
            if (action == AtomicUndo::kAdded) {
                step.SetAction(i, AtomicUndo::kRemoved);
            } else if (action == AtomicUndo::kRemoved) {
                step.SetAction(i, AtomicUndo::kAdded);
            }
        }
        box->SortProtectionDevices();
        UndoRecordingEnabled = recording;
    }

    void OnRebuildChains() override { ++chainRebuilds; }

    std::int32_t OnQueryTimeSwitchInChain(const CSituatieschemaObject& element) override {
        timeSwitchAsked.push_back(element.GetId());
        return behindTimeSwitch.count(element.GetId()) ? 1 : 0;
    }
    std::int32_t OnQuerySwitchingVoltage(std::int32_t elementId) override {
        voltageAsked.push_back(elementId);
        auto it = voltage.find(elementId);
        return it == voltage.end() ? -1 : it->second;
    }
    std::int32_t OnQueryFedByController(const CSituatieschemaObject& element) override {
        return fedByController.count(element.GetId()) ? 1 : 0;
    }
    // Every box page the view knows keeps its name (display forms convert only those).
    std::int32_t OnQueryBoxId(std::wstring& boxPageName) override { return knownBoxes.count(boxPageName) ? 1 : 0; }
    std::int32_t OnQuerySwitchingElements(std::int32_t elementId, std::wstring& text) override {
        auto it = switchedBy.find(elementId);
        text = it == switchedBy.end() ? std::wstring() : it->second;
        return 1;
    }

    // A copy of the component's own class, as the view records it.
    static std::unique_ptr<CQuorvantelixDraw> CopyOf(const CQuorvantelixDraw& element) {
        if (auto* e = dynamic_cast<const CProtectObject*>(&element)) {
            return std::make_unique<CProtectObject>(*e);
        }
        if (auto* e = dynamic_cast<const ExternalElement*>(&element)) {
            return std::make_unique<ExternalElement>(*e);
        }
        if (auto* e = dynamic_cast<const Switch*>(&element)) {
            return std::make_unique<Switch>(*e);
        }
        return std::make_unique<CQuorvantelixDraw>(element);
    }

    BoxData* box = nullptr;
    std::int32_t chainRebuilds = 0;
    std::set<std::int32_t> behindTimeSwitch;
    std::map<std::int32_t, std::int32_t> voltage;
    std::set<std::int32_t> fedByController;
    std::map<std::int32_t, std::wstring> switchedBy;
    std::set<std::wstring> knownBoxes{L"K"};
    std::vector<std::int32_t> timeSwitchAsked;
    std::vector<std::int32_t> voltageAsked;
};

class BoxPageTest : public ModelTest {
protected:
    BoxPageTest() {
        ProjectData().SetFormat(100);
        boxView.box = &box;
        box.Load(L"Woning", L"K", L"A");
        box.SetPageIndex(0);
    }

    std::vector<Notice> Notices() const { return project.notices.notices; }

    // The stored type name of a device kind.
    static std::wstring DeviceType(std::int32_t kind) {
        switch (kind) {
        case CProtectObject::kResidualCurrentDevice:
            return L"Verliesstroomschakelaar";
        case CProtectObject::kCircuitBreaker:
            return L"Automatische Schakelaar";
        case CProtectObject::kSurgeProtector:
            return L"Overspanningsbeveiliging";
        default:
            return L"Smeltzekering";
        }
    }

    // Components of a kind with an id, a designation or label and a hit
    // region, on page 0; nothing recorded.
    static CProtectObject Device(std::int32_t kind, const std::wstring& designation, std::int32_t id = -1,
                                 platform::Rect region = {}) {
        CProtectObject d;
        d.SetTypeName(DeviceType(kind), false);
        d.SetKindId(kind, false, false);
        d.SetId(id, false);
        d.SetCircuitName(designation, false);
        d.SetRegion(platform::Region::FromRect(region));
        d.SetPageIndex(0);
        return d;
    }
    static ExternalElement Component(std::int32_t kind, const std::wstring& designation, std::int32_t id = -1,
                                     std::int32_t contactId = -1, platform::Rect region = {}) {
        ExternalElement c;
        c.SetKindId(kind, false, false);
        c.GetContact().SetKindId(kind, false, false);
        c.SetId(id, false);
        c.GetContact().SetId(contactId, false);
        c.SetCircuitName(designation, false);
        c.SetRegion(platform::Region::FromRect(region));
        c.SetPageIndex(0);
        c.GetContact().SetPageIndex(0);
        return c;
    }
    static Switch BoxSwitch(std::int32_t kind, const std::wstring& label, std::int32_t id = -1,
                            platform::Rect region = {}) {
        Switch s;
        s.SetKindId(kind, false, false);
        s.SetId(id, false);
        s.SetLabel(label, false);
        s.SetRegion(platform::Region::FromRect(region));
        s.SetPageIndex(0);
        return s;
    }

    // The designations of the devices in list order.
    std::vector<std::wstring> Designations() const {
        std::vector<std::wstring> names;
        for (const CProtectObject& d : box.ProtectionDevices()) {
            names.push_back(d.GetCircuitName());
        }
        return names;
    }

    OpenProjectFixture project;
    BoxData box;
    BoxPageView boxView;
    platform::ScopedReceiver<platform::ViewMessages> boxReceiver{&boxView};
};
