#pragma once

// The parts-list tests: a project open in a fresh user folder whose main
// window says whether it has home-automation pages, and a view that answers
// the pages' questions from tables: which junction boxes a cable passes,
// which cabinet designs exist, what switches an element and which switches a
// home-automation supply feeds directly. The pages are filled in the test;
// Count hands their texts round as the parts-list builder does and Rows reads
// a text as the parts-list dialog shows it.

#include "model/ModelFixture.h"
#include "pages/PartsList.h"
#include "pages/SituatieSchemaData.h"
#include "project/ProjectTestFixture.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

class PartsListFrame : public OpenProjectFixture {
public:
    bool HasSelvPages() override { return selvPages; }
    bool selvPages = false;
};

class PartsListView : public RecordingView {
public:
    std::int32_t OnQueryJunctionBoxUsed(const std::wstring& token) override {
        return usedJunctionBoxes.count(token) ? 1 : 0;
    }
    std::int32_t OnQueryDesignLayout(std::wstring& designName) override {
        auto it = designs.find(designName);
        designName = it == designs.end() ? std::wstring() : it->second;
        return it == designs.end() ? 0 : 1;
    }
    std::int32_t OnQuerySwitchingElements(std::int32_t elementId, std::wstring& text) override {
        switchingAsked.push_back({elementId, text});
        auto it = switching.find(elementId);
        text = it == switching.end() ? std::wstring() : it->second;
        return 1;
    }
    std::int32_t OnQueryDirectSupply(std::int32_t elementId, std::wstring& text) override {
        supplyAsked.push_back({elementId, text});
        return selvSupplied.count(elementId) ? 1 : 0;
    }

    std::set<std::wstring> usedJunctionBoxes;       // id tokens some junction path holds
    std::map<std::wstring, std::wstring> designs;   // design name -> "rows;modules"
    std::map<std::int32_t, std::wstring> switching; // element id -> what switches it
    std::set<std::int32_t> selvSupplied;            // switches a supply feeds directly
    std::vector<std::pair<std::int32_t, std::wstring>> switchingAsked, supplyAsked;
};

// One row of the parts-list dialog.
struct PartRow {
    std::wstring component, specifications, count;
    bool operator==(const PartRow&) const = default;
};

inline void PrintTo(const PartRow& row, std::ostream* os) {
    *os << '{' << platform::ToUtf8(row.component) << " | " << platform::ToUtf8(row.specifications) << " | "
        << platform::ToUtf8(row.count) << '}';
}

// The texts of one build, as the builder keeps them for situation plans.
struct PlanPartTexts {
    std::wstring switches, plugs;
    std::wstring bellsAndSirens, earthDisconnector, chargingStations, meterCabinet, distributionBoxes, transformers,
        kwhMeters, junctionBoxes;
    std::wstring inverters, panels;
    AlarmPartTexts alarms;
    std::wstring telecoms;
    // The pages holding unconnected elements, each followed by ";".
    std::wstring unconnectedPages;

    // Every text, in one fixed order.
    std::wstring Joined() const {
        std::wstring joined = meterCabinet + earthDisconnector + switches + plugs + telecoms + bellsAndSirens +
                              chargingStations + inverters + panels + transformers + kwhMeters + distributionBoxes +
                              junctionBoxes;
        for (const std::wstring& slot : alarms.slots) {
            joined += slot;
        }
        return joined;
    }
};

class PartsListTest : public ModelTest {
protected:
    PartsListTest() { UndoRecordingEnabled = false; }

    // A symbol of a kind and type name with an id, on a circuit unless the circuit is empty.
    template <typename Symbol>
    static Symbol Make(std::int32_t kind, std::int32_t id, const std::wstring& typeName,
                       const std::wstring& circuit = L"A:1") {
        Symbol s;
        s.SetKindId(kind, false, false);
        s.SetId(id, false);
        s.SetTypeName(typeName, false);
        s.SetPageIndex(0);
        if constexpr (!std::is_same_v<Symbol, Telecom>) {
            s.SetCircuitName(circuit, false);
        }
        return s;
    }
    // A switch switched by an element, alone in its group unless links are given.
    static Switch MakeSwitch(std::int32_t id, const std::wstring& typeName, const std::wstring& switchedBy,
                             const std::wstring& links = L"") {
        Switch s = Make<Switch>(476, id, typeName);
        s.SetSwitchedBy(switchedBy, false);
        s.SetLinks(links.empty() ? s.GetIdPrefix() : links, false);
        return s;
    }

    // The situation plans' contributions in page order, as the builder asks them.
    static PlanPartTexts Count(const std::vector<const SituatieSchemaData*>& pages, bool includeUnconnected) {
        PlanPartTexts t;
        std::int32_t number = 0;
        for (const SituatieSchemaData* page : pages) {
            ++number;
            bool unconnected = page->CountSwitchParts(t.switches, includeUnconnected);
            unconnected = page->CountPlugParts(t.plugs, includeUnconnected) || unconnected;
            unconnected = page->CountAccessoryParts(t.bellsAndSirens, t.earthDisconnector, t.chargingStations,
                                                    t.meterCabinet, t.distributionBoxes, t.transformers, t.kwhMeters,
                                                    t.junctionBoxes, includeUnconnected) ||
                          unconnected;
            unconnected = page->CountOmvormerParts(t.inverters, t.panels, includeUnconnected) || unconnected;
            unconnected = page->CountAlarmParts(t.alarms, includeUnconnected) || unconnected;
            page->CountTelecomParts(t.telecoms);
            if (unconnected || page->HasElementWithoutCircuit()) {
                t.unconnectedPages += L"Plan" + std::to_wstring(number) + L";";
            }
        }
        return t;
    }

    // The rows of a parts text as the dialog reads them: the component before
    // the first "_", the count after the last, blanks for the "_" between.
    static std::vector<PartRow> Rows(const std::wstring& text) {
        std::vector<PartRow> rows;
        std::size_t start = 0;
        for (std::size_t end = text.find(L';'); end != std::wstring::npos; end = text.find(L';', start)) {
            const std::wstring entry = text.substr(start, end - start);
            start = end + 1;
            const std::size_t first = entry.find(L'_');
            const std::size_t last = entry.rfind(L'_');
            PartRow row{entry.substr(0, first), L"", first == std::wstring::npos ? L"" : entry.substr(last + 1)};
            if (first != std::wstring::npos && last > first) {
                row.specifications = entry.substr(first + 1, last - first - 1);
                std::replace(row.specifications.begin(), row.specifications.end(), L'_', L' ');
            }
            rows.push_back(row);
        }
        return rows;
    }

    static void SetLanguage(const std::wstring& language) { Config::Instance()->SetLanguage(language); }

    PartsListFrame project;
    PartsListView parts;
    platform::ScopedReceiver<platform::ViewMessages> partsReceiver{&parts};
    SituatieSchemaData plan1, plan2;
};
