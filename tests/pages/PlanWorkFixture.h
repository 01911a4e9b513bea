#pragma once

// The tests of a situation plan at work (geometry, diagram positions,
// numbering, outlets, choice lists, unconnected symbols): the plan page
// tests' project, history and view, with a view that also answers the
// questions these operations ask, from tables the test fills, and records
// who was asked. The symbols have pictures of known sizes, so that a
// rebuilt symbol's length is known: outlets 25 by 15, everything else 25 by
// 25 except the telecom outlet (40 by 20).

#include "common/SymbolResources.h"
#include "pages/SituationPlanFixture.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class PlanWorkView : public PlanPageView {
public:
    std::int32_t OnQueryTimeSwitchInChain(const CSituatieschemaObject& element) override {
        timeSwitchAsked.push_back(element.GetId());
        return behindTimeSwitch.count(element.GetId()) ? 1 : 0;
    }
    std::int32_t OnQueryThermostatControlled(const std::wstring& designation) override {
        return thermostatCircuits.count(designation) ? 1 : 0;
    }
    std::int32_t OnQueryLinkCandidateAllowed(CSituatieschemaObject& candidate) override {
        linkAsked.push_back(candidate.GetId());
        auto it = linkAnswer.find(candidate.GetId());
        return it == linkAnswer.end() ? 0 : it->second;
    }
    std::int32_t OnQueryJunctionBoxUsed(const std::wstring& token) override {
        junctionAsked.push_back(token);
        return usedJunctionTokens.count(token) ? 1 : 0;
    }
    // The text the view finds for an element, or nothing; what it was sent is kept.
    std::int32_t OnQuerySwitchingElements(std::int32_t elementId, std::wstring& text) override {
        switchingAsked.push_back({elementId, text});
        auto it = switching.find(elementId);
        text = it == switching.end() ? std::wstring() : it->second;
        return 1;
    }
    void OnQueryCommonLabel(std::int32_t code, std::wstring& names) override {
        labelAsked.push_back({code, names});
        auto it = commonLabel.find(names);
        names = it == commonLabel.end() ? std::wstring() : it->second;
    }

    std::set<std::int32_t> behindTimeSwitch;
    std::vector<std::int32_t> timeSwitchAsked;
    std::set<std::wstring> thermostatCircuits;
    std::map<std::int32_t, std::int32_t> linkAnswer;
    std::vector<std::int32_t> linkAsked;
    std::set<std::wstring> usedJunctionTokens;
    std::vector<std::wstring> junctionAsked;
    std::map<std::int32_t, std::wstring> switching;
    std::vector<std::pair<std::int32_t, std::wstring>> switchingAsked;
    std::map<std::wstring, std::wstring> commonLabel;
    std::vector<std::pair<std::int32_t, std::wstring>> labelAsked;
};

class PlanWorkPane : public platform::AttributePaneMessages {
public:
    void AddListedElementId(std::int32_t elementId) override { listed.push_back(elementId); }
    void AddLeadingListedElementId(std::int32_t elementId) override { listed.insert(listed.begin(), elementId); }
    std::vector<std::int32_t> listed;
};

class PlanWorkTest : public SituationPlanTest {
protected:
    PlanWorkTest() { work.page = &page; }

    static std::map<std::int32_t, platform::Bitmap> WorkSymbols() {
        std::map<std::int32_t, platform::Bitmap> table;
        auto put = [&](std::int32_t id, std::int32_t w, std::int32_t h) {
            platform::Bitmap b(w, h);
            b.SetPixel(w / 2, h / 2, platform::kBlack);
            table[id] = b;
        };
        put(406, 25, 15);
        put(Telecom::kKind, 40, 20);
        for (std::int32_t id : {407, 441, 454, 457, 477, 524, 534, 613, 745}) {
            put(id, 25, 25);
        }
        return table;
    }

    // A symbol as Make gives it, with a circuit, a label and what switches
    // it, set before it comes on the page so that nothing is recorded.
    template <typename Symbol>
    static Symbol Wired(std::int32_t kind, std::int32_t id, const std::wstring& circuit, const std::wstring& label,
                        const std::wstring& switchedBy) {
        Symbol s = Make<Symbol>(kind, id, {10 * id, 10, 10 * id + 5, 15});
        s.SetPageIndex(-1);
        s.SetCircuitName(circuit, false);
        s.SetLabel(label, false);
        s.SetSwitchedBy(switchedBy, false);
        s.SetPageIndex(0);
        return s;
    }

    // The ids of the symbols collected, in the order they came.
    static std::vector<std::int32_t> IdsOf(const std::vector<CQuorvantelixDraw*>& elements) {
        std::vector<std::int32_t> ids;
        for (const CQuorvantelixDraw* e : elements) {
            ids.push_back(e->GetId());
        }
        return ids;
    }

    PlanWorkView work;
    platform::ScopedReceiver<platform::ViewMessages> workReceiver{&work};
    PlanWorkPane pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
    ScopedSymbolResources workSymbols{WorkSymbols()};
};
