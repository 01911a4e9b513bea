#pragma once

// The switch and external-component tests: a memory sheet as in
// DiagramFixture.h and a view that copies switches and external components as
// their own classes when asked for a snapshot, and answers which switches act
// directly on an element from a table. Symbols come from the program's
// artwork: wall switches 25 by 25 (two-way 25 by 26), the signal lamp 9 by
// 15, box switches 26 by 39, diagram symbols 30 by 25, the controller icon 30
// by 25 and the supply icon 50 by 25, at the symbol size of 100 %. The
// interface speaks English.

#include "model/DiagramFixture.h"
#include "model/ExternalElement.h"
#include "model/Switch.h"
#include "project/ProjectData.h"
#include "settings/Config.h"

#include <map>
#include <vector>

class SwitchView : public SymbolView {
public:
    void OnUndoSnapshot(const CQuorvantelixDraw& element) override {
        if (auto* external = dynamic_cast<const ExternalElement*>(&element)) {
            snapshots.push_back(element.GetId());
            UndoManager::Instance()->RecordChange(std::make_unique<ExternalElement>(*external), AtomicUndo::kChanged,
                                                  true);
        } else if (auto* sw = dynamic_cast<const Switch*>(&element)) {
            snapshots.push_back(element.GetId());
            UndoManager::Instance()->RecordChange(std::make_unique<Switch>(*sw), AtomicUndo::kChanged, true);
        } else {
            SymbolView::OnUndoSnapshot(element);
        }
    }
    void OnListDirectlySwitched(std::int32_t elementId, std::vector<CSituatieschemaObject*>& switches) override {
        switches.clear();
        if (auto it = directlySwitched.find(elementId); it != directlySwitched.end()) {
            switches = it->second;
        }
    }

    std::map<std::int32_t, std::vector<CSituatieschemaObject*>> directlySwitched;
};

class SwitchTest : public PlacedSymbolTest {
protected:
    SwitchTest() {
        Config::ReleaseInstance();
        Config::Instance()->SetLanguage(L"EN");
        ProjectData().SetFormat(100);
        dc.SetTextMeasurer(&measurer);
        SetDeferredTextPageKind(DeferredTextPageKind::None);
        DeferredTexts().clear();
    }
    ~SwitchTest() override {
        DeferredTexts().clear();
        Config::ReleaseInstance();
    }

    // A switch of a type on page 0 at (200, 200) pointing right, alone in its
    // group, its kind derived.
    static void Make(Switch& s, const std::wstring& type, std::int32_t id, const std::wstring& poles = L"1P") {
        s.SetId(id, false);
        s.SetPoints({200, 200}, {230, 200}, false, false);
        s.SetTypeName(type, false);
        s.SetPoles(poles, false);
        s.SetLinks(s.GetIdPrefix(), false);
        s.UpdateKind();
        s.SetPageIndex(0);
    }

    std::vector<QueuedText> Texts() const {
        std::vector<QueuedText> texts;
        for (const DeferredText& t : DeferredTexts()) {
            texts.push_back({t.x, t.y, t.text});
        }
        return texts;
    }

    SwitchView switches;
    platform::ScopedReceiver<platform::ViewMessages> switchReceiver{&switches};
    // Texts 6 units a character at the default height of 12.
    platform::FixedTextMeasurer measurer{0.5};
    platform::Bitmap sheet{600, 400};
    platform::DeviceContext dc{sheet};
};
