#pragma once

// A small open project for the view's look-ups and connection chains: a
// situation plan "Gelijkvloers", two distribution boxes "K1" and "K2" and a
// home-automation page "D1", each loaded from its new file in a fresh
// project folder and filled directly with elements of fixed ids (no undo
// recording, no view messages). The chains the texts describe:
//
//   box K1:  10 breaker K1:A, 11 breaker K1:B, 12 breaker K1:C (each fed by
//            13, residual-current device K1:diffA, fed by 20 of K2),
//            30 impulse switch "K1:TL1" (630) with contact 31 on K1:B,
//            32 controller (537), 33 supply (540), 34 general component
//            designated "K2:A" (to show the box prefix rule),
//            box switches 35 internal dimmer control (813) and 36 labelled "S1",
//            both on K1:A
//   box K2:  20 breaker K2:A, 21 contactor "R1" (635) with contact 22 on K2:A
//   plan:    plug 100 on K1:A; two-way switches 101 and 102, a group, both
//            on the plug; light points 200, 201, 202 of circuit K1:A1 on the
//            group; switch 103 on K1:B and light point 203 (K1:A2) on it;
//            machine 300 on a missing id, machine 301 on switch 104 then
//            a missing id; switches 104 and 105 switching each other, light
//            point 204 on 104 (a cycle); light point 205 on the impulse
//            switch (by its component id 30); machine 302 on the controller;
//            push button 106 on the gateway 40; push button 107 on the
//            internal dimmer 35; push button 108 on nothing; meter cabinet 400; transformer 401 on the
//            plug; solar panels 500, 501 (K1:C string 1) and 502 (string 2)
//            on K1:C; plug 110 on K2:A
//   page D1: gateway 40 ("D1:1"), supply 42 ("D1:V", 648), input module 41
//            (voltage-free, "D1:IN") on push button 108, output module
//            "D1:2" of three parts 44, 45, 46 on the supply
//
// Nothing is on a cabinet design. CurrentPageIndices start all -1.

#include "common/CurrentPageIndices.h"
#include "model/Accessory.h"
#include "model/ExternalElement.h"
#include "project/ProjectTestFixture.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <string>

class ChainFixture : public ::testing::Test {
protected:
    ChainFixture() {
        ClearCurrentPageIndices();
        view.SituatieSchemaPages.emplace_back();
        plan().Load(project.name, L"Gelijkvloers", false);
        view.BoxPages.emplace_back();
        k1().Load(project.name, L"K1", L"K1");
        view.BoxPages.emplace_back();
        k2().Load(project.name, L"K2", L"K2");
        view.SELVPages.emplace_back();
        d1().Load(project.name, L"D1");

        Device(k1(), 10, 432, L"K1:A", L"13_");
        Device(k1(), 11, 432, L"K1:B", L"13_");
        Device(k1(), 12, 432, L"K1:C", L"13_");
        Device(k1(), 13, 430, L"K1:diffA", L"20_");
        Component(k1().OtherComponents(), 30, 31, 630, L"Teleruptor", L"K1:TL1", L"11_");
        Component(k1().OtherComponents(), 32, 37, 537, L"Controller", L"K1:CTRL", L"");
        Component(k1().OtherComponents(), 33, 38, 540, L"Voeding", L"K1:V", L"");
        Component(k1().OtherComponents(), 34, 39, 533, L"Algemeen", L"K2:A", L"");
        Set(k1().Switches().emplace_back(), 35, 813, L"Dimmer Int. Stuurkring", L"K1:DIM", L"10_");
        Set(k1().Switches().emplace_back(), 36, 476, L"Schakelaar", L"K1:S", L"10_").SetLabel(L"S1", false);
        Device(k2(), 20, 432, L"K2:A", L"");
        Component(k2().OtherComponents(), 21, 22, 635, L"Contactor", L"R1", L"20_");

        Set(plan().Plugs().emplace_back(), 100, 406, L"Contactdoos", L"K1:A1", L"10_");
        Set(plan().Switches().emplace_back(), 101, 477, L"Schakelaar", L"K1:A1", L"100_");
        Set(plan().Switches().emplace_back(), 102, 477, L"Schakelaar", L"K1:A1", L"100_");
        for (std::int32_t id : {200, 201, 202}) {
            Set(plan().LightPoints().emplace_back(), id, 405, L"Lichtpunt", L"K1:A1", L"101_102_");
        }
        Set(plan().Switches().emplace_back(), 103, 476, L"Schakelaar", L"K1:A2", L"11_");
        Set(plan().LightPoints().emplace_back(), 203, 405, L"Lichtpunt", L"K1:A2", L"103_");
        Set(plan().Machines().emplace_back(), 300, 441, L"Machine", L"", L"999_");
        Set(plan().Machines().emplace_back(), 301, 441, L"Machine", L"", L"104_999_");
        Set(plan().Switches().emplace_back(), 104, 476, L"Schakelaar", L"", L"105_");
        Set(plan().Switches().emplace_back(), 105, 476, L"Schakelaar", L"", L"104_");
        Set(plan().LightPoints().emplace_back(), 204, 405, L"Lichtpunt", L"", L"104_");
        Set(plan().LightPoints().emplace_back(), 205, 405, L"Lichtpunt", L"K1:B1", L"30_");
        Set(plan().Machines().emplace_back(), 302, 441, L"Machine", L"", L"32_");
        Set(plan().Switches().emplace_back(), 106, 507, L"Drukknop", L"", L"40_");
        Set(plan().Switches().emplace_back(), 107, 507, L"Drukknop", L"", L"35_");
        Set(plan().Switches().emplace_back(), 108, 507, L"Drukknop", L"", L"");
        Set(plan().Accessories().emplace_back(), 400, 534, L"Tellerkast", L"", L"");
        Set(plan().Accessories().emplace_back(), 401, 796, L"Transfo", L"", L"100_");
        Set(plan().SolarPanels().emplace_back(), 500, -8, L"Zonnepaneel", L"K1:C", L"12_").SetInverter(L"K1:C", L"1");
        Set(plan().SolarPanels().emplace_back(), 501, -8, L"Zonnepaneel", L"K1:C", L"12_").SetInverter(L"K1:C", L"1");
        Set(plan().SolarPanels().emplace_back(), 502, -8, L"Zonnepaneel", L"K1:C", L"12_").SetInverter(L"K1:C", L"2");
        Set(plan().Plugs().emplace_back(), 110, 406, L"Contactdoos", L"K2:A1", L"20_");

        Set(d1().Modules().emplace_back(), 40, 662, L"Gateway", L"D1:1", L"").SetChannelList(L"40_", false);
        Component(d1().Supplies(), 42, 47, 648, L"Voeding", L"D1:V", L"");
        SELVElement& input = Set(d1().Modules().emplace_back(), 41, 656, L"Inputmodule", L"D1:IN", L"108_");
        input.SetChannelList(L"41_", false);
        input.SetInputType(SELVElement::kVoltageFree, false);
        for (std::int32_t id : {44, 45, 46}) {
            Set(d1().Modules().emplace_back(), id, 645, L"Schakelmodule", L"D1:2", L"42_")
                .SetChannelList(L"44_45_46_", false);
        }
        plan().SetPageIndex(0);
        k1().SetPageIndex(0);
        k2().SetPageIndex(1);
        d1().SetPageIndex(0);
    }
    ~ChainFixture() override { ClearCurrentPageIndices(); }

    SituatieSchemaData& plan() { return view.SituatieSchemaPages.front(); }
    BoxData& k1() { return view.BoxPages.front(); }
    BoxData& k2() { return view.BoxPages.back(); }
    SELVData& d1() { return view.SELVPages.front(); }

    // The element of the id as the chains see it (a switching component as its contact).
    CSituatieschemaObject& Element(std::int32_t id) {
        CSituatieschemaObject* found = view.FindChainMember(id);
        if (!found) {
            for (SituatieSchemaData& page : view.SituatieSchemaPages) {
                found = found ? found : page.GetElementById(id);
            }
        }
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }

    // The ids of an element's chain, built without force.
    std::vector<std::int32_t> ChainIds(std::int32_t id) {
        std::vector<CSituatieschemaObject*> chain;
        view.BuildConnectionChain(Element(id), chain, false);
        std::vector<std::int32_t> ids;
        for (const CSituatieschemaObject* entry : chain) {
            ids.push_back(entry->GetId());
        }
        return ids;
    }

    template <typename T>
    static T& Set(T& element, std::int32_t id, std::int32_t kind, const std::wstring& type, const std::wstring& circuit,
                  const std::wstring& switchedBy) {
        element.SetId(id, false);
        element.SetKindId(kind, false, false);
        element.SetTypeName(type, false);
        element.SetCircuitName(circuit, false);
        element.SetSwitchedBy(switchedBy, false);
        return element;
    }
    static CProtectObject& Device(BoxData& box, std::int32_t id, std::int32_t kind, const std::wstring& circuit,
                                  const std::wstring& switchedBy) {
        return Set(box.ProtectionDevices().emplace_back(), id, kind, L"Automatische Schakelaar", circuit, switchedBy);
    }
    // A component and its contact; the contact carries the switched-by text the chains follow.
    static ExternalElement& Component(std::list<ExternalElement>& list, std::int32_t id, std::int32_t contactId,
                                      std::int32_t kind, const std::wstring& type, const std::wstring& circuit,
                                      const std::wstring& switchedBy) {
        ExternalElement& component = Set(list.emplace_back(), id, kind, type, circuit, switchedBy);
        Set(component.GetContact(), contactId, kind, type, circuit, switchedBy);
        return component;
    }

    OpenProjectFixture project;
    CQuorvantelixView view;
};
