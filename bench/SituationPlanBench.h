/*
 * Builds one repeatable page of symbols for other benchmarks to work on. FillPlan walks a running
 * index that decides everything about a symbol: its remainder by nine picks the family, and the
 * index also gives the place on a grid, the id, the circuit and the texts. Place sets what most
 * families have in common; telecom outlets and solar panels set their own. Nothing is random, so
 * two fills of the same count give the same input.
 */
#pragma once

// The situation plan the benchmarks work on: 2,000 symbols over the nine
// families at the default symbol size of 70 %: outlets, light points,
// appliances, switches in linked pairs, telecom outlets, accessories,
// inverters with two PV strings each, alarm elements and solar panels, each
// with a designation and a label, all on page 0.

#include "pages/SituatieSchemaData.h"
#include "project/ProjectData.h"

#include <cstdint>
#include <string>

namespace situation_plan_bench {

constexpr std::int32_t kSymbols = 2000;
constexpr std::int32_t kSymbolSize = 70;

// Ids are the index plus one, so they start at 1. Circuit names cycle through A:B1 to A:B40: index
// 0 and index 40 both get A:B1.
inline void Place(CSituatieschemaObject& e, std::int32_t i, platform::Point start, platform::Point end) {
    e.SetId(i + 1, false);
    e.SetPoints(start, end, false, false);
    e.SetCircuitName(L"A:B" + std::to_wstring(i % 40 + 1), false);
    e.SetLabel(L"L" + std::to_wstring(i), false);
    e.SetPageIndex(0);
}

// Appends the symbols (kSymbols unless fewer are asked for) to the page's lists.
inline void FillPlan(SituatieSchemaData& page, std::int32_t count = kSymbols) {
    // Set before the first symbol is made. The object is a temporary, so the size counts only
    // where ProjectData keeps it outside the object.
    ProjectData().SetFormat(kSymbolSize);
    for (std::int32_t i = 0; i < count; ++i) {
        // A grid of 50 columns, filled row by row. Index 1999 lands in column 49 of row 39, at
        // (1363, 781).
        const platform::Point start{40 + (i % 50) * 27, 40 + (i / 50) * 19};
        const bool upright = i % 4 == 3;
        const platform::Point end =
            upright ? platform::Point{start.x, start.y - 25} : platform::Point{start.x + 25, start.y};
        switch (i % 9) {
        case 0: {
            Plug& p = page.Plugs().emplace_back();
            Place(p, i, start, end);
            p.SetSocketCount(1 + i % 3, false);
            // The kind is worked out from the attributes, so the socket count has to be set first.
            p.SetKindId(p.GetKindFromAttributes(), true, false);
            break;
        }
        case 1: {
            LightPoint& l = page.LightPoints().emplace_back();
            Place(l, i, start, end);
            l.SetTypeName(L"Aansluitpunt", false);
            l.UpdateKindFromType();
            break;
        }
        case 2: {
            Machine& m = page.Machines().emplace_back();
            Place(m, i, start, end);
            m.SetTypeName(L"Boiler", false);
            m.UpdateKindFromType();
            break;
        }
        case 3:
        case 4: {
            // A linked pair: this switch and the one made next.
            Switch& s = page.Switches().emplace_back();
            Place(s, i, start, end);
            s.SetTypeName(L"Wissel", false);
            // Both halves must carry the same text, built from ids and not indexes. Indexes 3 and
            // 4 both get first = 4 and so "4_5_". A count that stops between them, such as 4,
            // leaves a switch linked to an id that no symbol has.
            const std::int32_t first = i % 9 == 3 ? i + 1 : i;
            s.SetLinks(std::to_wstring(first) + L"_" + std::to_wstring(first + 1) + L"_", false);
            s.UpdateKind();
            break;
        }
        case 5: {
            Telecom& t = page.Telecoms().emplace_back();
            t.SetKindId(Telecom::kKind, false, false);
            t.SetId(i + 1, false);
            t.SetPoints(start, end, true, false);
            t.SetTypeName(L"UTP", false);
            t.SetLabel(L"T" + std::to_wstring(i));
            break;
        }
        case 6: {
            Accessory& a = page.Accessories().emplace_back();
            Place(a, i, start, end);
            a.SetTypeName(i % 2 == 0 ? L"Deurbel" : L"Klok", false);
            a.UpdateKindFromType();
            break;
        }
        case 7: {
            // Indexes with remainder 7 alternate between odd and even: 7 makes an alarm, 16 an
            // inverter.
            if (i % 2 == 0) {
                Omvormer& inverter = page.Inverters().emplace_back();
                Place(inverter, i, start, end);
                inverter.SetKindId(613, true, false);
                for (const wchar_t* label : {L"Zuid", L"West"}) {
                    PvStringRecord string;
                    string.label = label;
                    string.panelCount = L"10";
                    string.panelPower = L"400";
                    inverter.AddString(string);
                }
            } else {
                Alarm& alarm = page.Alarms().emplace_back();
                Place(alarm, i, start, end);
                alarm.SetTypeName(L"Detector", false);
                alarm.SetOption(L"Rook");
                alarm.UpdateKindFromType();
            }
            break;
        }
        default: {
            SolarPanel& panel = page.SolarPanels().emplace_back();
            panel.SetId(i + 1, false);
            panel.SetCorners(start, {start.x + 20, start.y}, 8, 0);
            // Names a circuit and string that the inverter at index 160 carries: 160 % 40 + 1
            // gives A:B1, and its first string is Zuid.
            panel.SetInverter(L"A:B1", L"Zuid");
            panel.SetPageIndex(0);
            break;
        }
        }
    }
    page.SetPageIndex(0);
}

} // namespace situation_plan_bench
