#pragma once

// The home-automation page tests: a project open in a fresh user folder (its
// notices recorded), the real undo history, and a view that does for one
// page what the drawing view does for all of them: it copies a module part or
// a supply as its own class when asked for a snapshot, applies undo steps to
// the page through ApplyUndoEntry, keeps the parts of a module in step
// through SyncModuleParts, counts the chain rebuilds, and answers the
// module-channel, time-switch and switching queries from tables; every box
// page named exists.

#include "model/ModelFixture.h"
#include "pages/SELVData.h"
#include "project/ProjectTestFixture.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class SelvPageView : public RecordingView {
public:
    void OnUndoSnapshot(const CQuorvantelixDraw& element) override {
        snapshots.push_back(element.GetId());
        std::unique_ptr<CQuorvantelixDraw> copy;
        if (auto* module = dynamic_cast<const SELVElement*>(&element)) {
            copy = std::make_unique<SELVElement>(*module);
        } else if (auto* supply = dynamic_cast<const ExternalElement*>(&element)) {
            copy = std::make_unique<ExternalElement>(*supply);
        } else {
            copy = std::make_unique<CQuorvantelixDraw>(element);
        }
        UndoManager::Instance()->RecordChange(std::move(copy), AtomicUndo::kChanged, true);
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
        auto* part = dynamic_cast<SELVElement*>(&element);
        if (part != nullptr && part->GetPageIndex() != -1 && part->GetChannelCount() > 1) {
            page->SyncModuleParts(*part);
        }
    }

    void OnRebuildChains() override { ++chainRebuilds; }

    void OnQueryModuleSupplyName(std::wstring& channelName) override {
        auto it = channelSupplies.find(channelName);
        channelName = it == channelSupplies.end() ? std::wstring() : it->second;
    }

    std::int32_t OnQueryTimeSwitchInChain(const CSituatieschemaObject& element) override {
        timeSwitchAsked.push_back(element.GetId());
        return behindTimeSwitch.count(element.GetId()) ? 1 : 0;
    }

    std::int32_t OnQuerySwitchingElements(std::int32_t elementId, std::wstring& text) override {
        auto it = switching.find(elementId);
        text = it == switching.end() ? std::wstring() : it->second;
        return 1;
    }

    // Every box page the test names is known under its own name.
    std::int32_t OnQueryBoxId(std::wstring& boxPageName) override { return boxPageName.empty() ? 0 : 1; }

    SELVData* page = nullptr;
    std::int32_t chainRebuilds = 0;
    // "designation : channel" -> the designation at the upstream end of that channel.
    std::map<std::wstring, std::wstring> channelSupplies;
    std::set<std::int32_t> behindTimeSwitch;
    std::vector<std::int32_t> timeSwitchAsked;
    // element id -> what switches it, as the view describes it.
    std::map<std::int32_t, std::wstring> switching;
};

class SelvPageTest : public ModelTest {
protected:
    SelvPageTest() { selv.page = &page; }

    std::string FileBytes(const std::string& name) const { return project.Read(name); }
    std::vector<Notice> Notices() const { return project.notices.notices; }

    // The stored type name of each module kind.
    static std::wstring TypeNameOf(std::int32_t kind) {
        static const std::map<std::int32_t, std::wstring> names = {{645, L"Rolluikmodule"},
                                                                   {649, L"Ventielsturing"},
                                                                   {653, L"Relaismodule"},
                                                                   {656, L"Inputmodule"},
                                                                   {659, L"DALIGateway"},
                                                                   {662, L"Gateway"},
                                                                   {666, L"0-10V/1-10V Stuurmodule"},
                                                                   {669, L"Server/PC"},
                                                                   {672, L"Dimmermodule"},
                                                                   {811, L"Algemeen Module"}};
        return names.at(kind);
    }

    // A module part of a kind with an id, a designation and a channel list, on
    // page 0 at the start point, its symbol the rectangle above it; nothing recorded.
    static SELVElement Module(std::int32_t kind, std::int32_t id, const std::wstring& designation,
                              const std::wstring& channels, platform::Point start = {200, 300},
                              const std::wstring& label = L"") {
        SELVElement m;
        m.SetTypeName(TypeNameOf(kind), false);
        m.SetKindId(kind, false, false);
        m.SetId(id, false);
        m.SetCircuitName(designation, false);
        m.SetChannelList(channels, false);
        m.SetLabel(label, false);
        m.SetPoints(start, {-1, -1}, false, false);
        m.SetRegion(platform::Region::FromRect({start.x - 20, start.y - 50, start.x + 20, start.y}));
        m.SetPageIndex(0);
        return m;
    }

    // A supply with an id and a designation at the start point, on page 0.
    static ExternalElement Supply(std::int32_t id, const std::wstring& designation, platform::Point start = {600, 300},
                                  const std::wstring& switchedBy = L"") {
        ExternalElement s;
        s.SetTypeName(L"Voeding", false);
        s.UpdateKindFromTypeName(true, false);
        s.SetId(id, false);
        s.SetCircuitName(designation, false);
        s.SetSwitchedBy(switchedBy, false);
        s.SetPoints(start, {-1, -1}, false, false);
        s.SetRegion(platform::Region::FromRect({start.x - 20, start.y - 50, start.x + 20, start.y}));
        s.SetPageIndex(0);
        return s;
    }

    // Parts 31, 32 and 33 of the input module Kelder:1, stored part 2 first.
    void AddThreePartModule() {
        for (std::int32_t id : {32, 31, 33}) {
            page.Modules().push_back(Module(656, id, L"Kelder:1", L"31_32_33_"));
        }
    }

    std::vector<std::int32_t> ModuleIds() const {
        std::vector<std::int32_t> ids;
        for (const SELVElement& m : page.Modules()) {
            ids.push_back(m.GetId());
        }
        return ids;
    }
    std::vector<std::int32_t> SupplyIds() const {
        std::vector<std::int32_t> ids;
        for (const ExternalElement& s : page.Supplies()) {
            ids.push_back(s.GetId());
        }
        return ids;
    }
    // The module part with the id (it must be on the page).
    SELVElement& Part(std::int32_t id) { return *dynamic_cast<SELVElement*>(page.GetElementById(id)); }

    OpenProjectFixture project{L"Woning"};
    SELVData page;
    SelvPageView selv;
    platform::ScopedReceiver<platform::ViewMessages> selvReceiver{&selv};
};
