#pragma once

// The tests of the inverters, accessories, alarm elements and solar panels: a
// memory sheet as in DiagramFixture.h (6 units a character), a view that
// copies these classes as their own when asked for a snapshot and answers an
// inverter's batteries and panels, its copy by designation and the circuits
// through an element from tables, and symbols of known sizes: the inverter's
// diagram symbol 50 by 25, the junction box 20 by 16, the transformer's icon
// 30 by 20, and 24 by 20 for every other kind the tests use. The symbol size
// is 100 % and the interface speaks English.

#include "model/Accessory.h"
#include "model/Alarm.h"
#include "model/DiagramFixture.h"
#include "model/Omvormer.h"
#include "model/SolarPanel.h"
#include "project/ProjectData.h"
#include "settings/Config.h"

#include <map>
#include <string>
#include <vector>

class PlanSymbolView : public SymbolView {
public:
    void OnUndoSnapshot(const CQuorvantelixDraw& element) override {
        std::unique_ptr<CQuorvantelixDraw> copy;
        if (auto* inverter = dynamic_cast<const Omvormer*>(&element)) {
            copy = std::make_unique<Omvormer>(*inverter);
        } else if (auto* accessory = dynamic_cast<const Accessory*>(&element)) {
            copy = std::make_unique<Accessory>(*accessory);
        } else if (auto* alarm = dynamic_cast<const Alarm*>(&element)) {
            copy = std::make_unique<Alarm>(*alarm);
        } else if (auto* panel = dynamic_cast<const SolarPanel*>(&element)) {
            copy = std::make_unique<SolarPanel>(*panel);
        } else {
            SymbolView::OnUndoSnapshot(element);
            return;
        }
        snapshots.push_back(element.GetId());
        UndoManager::Instance()->RecordChange(std::move(copy), AtomicUndo::kChanged, true);
    }
    void OnListInverterBatteries(std::int32_t inverterId, std::vector<Alarm*>& list) override {
        asked.push_back(L"batteries");
        if (auto it = batteries.find(inverterId); it != batteries.end()) {
            list.insert(list.end(), it->second.begin(), it->second.end());
        }
    }
    void OnListInverterPanels(std::int32_t inverterId, std::vector<SolarPanel*>& list) override {
        asked.push_back(L"panels");
        if (auto it = panels.find(inverterId); it != panels.end()) {
            list.insert(list.end(), it->second.begin(), it->second.end());
        }
    }
    void OnRefreshInverterCopy(Omvormer& inverter) override {
        asked.push_back(L"inverter " + inverter.GetCircuitName());
        if (auto it = inverters.find(inverter.GetCircuitName()); it != inverters.end()) {
            inverter.CopyFrom(*it->second);
        }
    }
    void OnListFedThrough(std::int32_t elementId, std::wstring& circuits) override {
        asked.push_back(L"fed through " + circuits);
        auto it = fedThrough.find(elementId);
        circuits = it == fedThrough.end() ? std::wstring() : it->second;
    }

    std::map<std::int32_t, std::vector<Alarm*>> batteries;
    std::map<std::int32_t, std::vector<SolarPanel*>> panels;
    std::map<std::wstring, const Omvormer*> inverters;
    std::map<std::int32_t, std::wstring> fedThrough;
    std::vector<std::wstring> asked;
};

class PlanSymbolTest : public PlacedSymbolTest {
protected:
    PlanSymbolTest() {
        Config::ReleaseInstance();
        Config::Instance()->SetLanguage(L"EN");
        ProjectData().SetFormat(100);
        dc.SetTextMeasurer(&measurer);
        SetDeferredTextPageKind(DeferredTextPageKind::None);
        DeferredTexts().clear();
    }
    ~PlanSymbolTest() override {
        DeferredTexts().clear();
        Config::ReleaseInstance();
    }

    static std::map<std::int32_t, platform::Bitmap> Symbols() {
        std::map<std::int32_t, platform::Bitmap> table;
        for (std::int32_t kind :
             {524, 526, 529, 531, 534, 720, 723, 819, 820, 822, 823, 613, 836, 745, 747, 755, 762, 774, 748, 752}) {
            table[kind] = platform::Bitmap(24, 20);
        }
        table[609] = platform::Bitmap(50, 25);
        table[845] = platform::Bitmap(20, 16);
        table[796] = platform::Bitmap(24, 20);
        table[536] = platform::Bitmap(30, 20);
        return table;
    }

    std::vector<QueuedText> Texts() const {
        std::vector<QueuedText> texts;
        for (const DeferredText& t : DeferredTexts()) {
            texts.push_back({t.x, t.y, t.text});
        }
        return texts;
    }

    PlanSymbolView plan;
    platform::ScopedReceiver<platform::ViewMessages> planReceiver{&plan};
    ScopedSymbolResources symbolTable{Symbols()};
    platform::FixedTextMeasurer measurer{0.5};
    platform::Bitmap sheet{800, 600};
    platform::DeviceContext dc{sheet};
};
