#pragma once

// A small project in memory for the single-line diagram: a situation plan
// "Gelijkvloers" holding the meter cabinet element (40, unplaced), a box "K1"
// whose breaker K1:A (10) hangs on the meter cabinet and feeds circuit K1:A1,
// an optional second box "K2" fed from the meter cabinet too, and a
// home-automation page "D1". Chains are set by hand, texts are measured with
// fixed metrics, and the manager works on the view's page rectangles.

#include "common/DeferredText.h"
#include "common/SymbolResources.h"
#include "diagram/EendraadschemaManager.h"
#include "model/Accessory.h"
#include "model/CProtectObject.h"
#include "model/Plug.h"
#include "platform/Picture.h"
#include "platform/TextMeasurer.h"
#include "platform/WindowMessages.h"
#include "project/InstallationData.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <string>
#include <tuple>
#include <vector>

class DiagramFrame : public OpenProjectFixture {
public:
    void FillSheetMenu(const std::vector<std::wstring>& names) override { sheetMenus.push_back(names); }
    void OnDiagramScaleRange(std::int32_t current, std::int32_t maximum) override {
        scaleReports.emplace_back(current, maximum);
    }
    void ActivateRibbonCategory(std::int32_t category) override { categories.push_back(category); }
    void OnViewCommand(std::int32_t command) override { commands.push_back(command); }

    std::vector<std::vector<std::wstring>> sheetMenus;
    std::vector<std::pair<std::int32_t, std::int32_t>> scaleReports;
    std::vector<std::int32_t> categories;
    std::vector<std::int32_t> commands;
};

class DiagramView : public platform::ViewMessages {
public:
    std::int32_t OnQueryAllModulesSupplied() override { return allSupplied; }
    void OnListDirectlySwitched(std::int32_t id, std::vector<CSituatieschemaObject*>& list) override {
        list.clear();
        for (auto& [owner, element] : switched) {
            if (owner == id) {
                list.push_back(element);
            }
        }
    }
    // The designation through which an element is fed, as the view gives it for a home-automation sheet.
    void OnListFedThrough(std::int32_t id, std::wstring& circuits) override {
        fedThroughAsked.push_back(id);
        circuits = fedThrough;
    }
    std::int32_t allSupplied = 1;
    std::vector<std::pair<std::int32_t, CSituatieschemaObject*>> switched;
    std::wstring fedThrough;
    std::vector<std::int32_t> fedThroughAsked;
};

// What a generation leaves behind: the sheets, their pixels, the queued
// texts and the diagram positions filed on the components.
struct GeneratedSheets {
    std::vector<std::wstring> names;
    std::vector<std::vector<std::uint8_t>> pixels;
    std::vector<platform::Size> sizes;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::wstring, bool, double>> texts;
    std::vector<std::tuple<std::int32_t, std::vector<platform::Rect>, std::vector<std::wstring>>> positions;
    bool operator==(const GeneratedSheets&) const = default;
};

class DiagramTest : public ::testing::Test {
protected:
    DiagramTest() {
        ProjectData().SetFormat(100);
        SetDeferredTextPageKind(DeferredTextPageKind::Eendraad);
        DeferredTexts().clear();
        plans.emplace_back();
        plans.back().Load(frame.name, L"Gelijkvloers", false);
        Accessory& meter = plans.back().Accessories().emplace_back();
        Set(meter, 40, 534, L"Tellerkast", L"");
        meter.SetLabel(L"Tellerkast", false);
        meter.SetPoints({-1, -1}, {-1, -1}, false, false);
        K1();
        manager.SetTextMeasurer(&measurer);
        manager.SetupPageSurface(plans, boxes, selvPages, {15, 15, 1415, 815}, {0, 0, 1430, 830});
    }
    ~DiagramTest() override { DeferredTexts().clear(); }

    Accessory& Meter() { return plans.front().Accessories().front(); }

    BoxData& AddBox(const std::wstring& name) {
        boxes.emplace_back();
        boxes.back().Load(frame.name, name, name);
        boxes.back().SetPageIndex(static_cast<std::int32_t>(boxes.size()) - 1);
        return boxes.back();
    }
    // Box K1 with breaker K1:A (10) on the meter cabinet.
    BoxData& K1() {
        BoxData& box = AddBox(L"K1");
        CProtectObject& device = Device(box, 10, L"K1:A");
        device.SetConnectionChain({&device, &Meter()});
        return box;
    }
    CProtectObject& Device(BoxData& box, std::int32_t id, const std::wstring& circuit) {
        return Set(box.ProtectionDevices().emplace_back(), id, 432, L"Automatische Schakelaar", circuit);
    }
    Plug& AddPlug(std::int32_t id, const std::wstring& circuit, CSituatieschemaObject& feeder) {
        Plug& plug = Set(plans.front().Plugs().emplace_back(), id, 406, L"Contactdoos", circuit);
        plug.SetConnectionChain({&plug, &feeder});
        return plug;
    }

    template <typename T>
    static T& Set(T& element, std::int32_t id, std::int32_t kind, const std::wstring& type,
                  const std::wstring& circuit) {
        element.SetId(id, false);
        element.SetKindId(kind, false, false);
        element.SetTypeName(type, false);
        element.SetCircuitName(circuit, false);
        return element;
    }

    void SaveInstallation(std::initializer_list<std::pair<std::int32_t, std::wstring>> fields) {
        InstallationDataRecord record;
        for (auto& [field, value] : fields) {
            record[field] = value;
        }
        InstallationData().Save(record, false);
    }

    std::vector<std::wstring> SheetNames() const {
        std::vector<std::wstring> names;
        for (std::int32_t i = 0; i < manager.PageCount(); ++i) {
            names.push_back(manager.GetPageName(i));
        }
        return names;
    }
    // The texts queued on a sheet, in order.
    static std::vector<std::wstring> TextsOn(std::int32_t sheet) {
        std::vector<std::wstring> texts;
        for (const DeferredText& t : DeferredTexts()) {
            if (t.pageNumber == sheet) {
                texts.push_back(t.text);
            }
        }
        return texts;
    }
    static const DeferredText* FindText(const std::wstring& text) {
        for (const DeferredText& t : DeferredTexts()) {
            if (t.text == text) {
                return &t;
            }
        }
        return nullptr;
    }
    // What the manager's last generation left on its sheets and the page lists.
    GeneratedSheets Capture(const EendraadschemaManager& from) {
        GeneratedSheets g;
        for (std::int32_t i = 0; i < from.PageCount(); ++i) {
            g.names.push_back(from.GetPageName(i));
            g.pixels.push_back(from.GetPageBitmap(i)->ToRgb());
            g.sizes.push_back({from.GetPageWidth(i), from.GetPageHeight(i)});
        }
        for (const DeferredText& t : DeferredTexts()) {
            g.texts.emplace_back(t.x, t.y, t.pageNumber, t.text, t.bold, t.angle);
        }
        auto file = [&g](const auto& list) {
            for (const auto& element : list) {
                g.positions.emplace_back(element.GetId(), element.GetPositionRects(), element.GetPositionSheets());
            }
        };
        for (const SituatieSchemaData& plan : plans) {
            file(plan.Plugs());
            file(plan.LightPoints());
            file(plan.Machines());
            file(plan.Switches());
            file(plan.Accessories());
        }
        for (const BoxData& box : boxes) {
            file(box.ProtectionDevices());
            file(box.OtherComponents());
        }
        for (const SELVData& page : selvPages) {
            file(page.Modules());
            file(page.Supplies());
        }
        return g;
    }
    // The positions a manager files stay on the model until its sheets are
    // dropped: a manager that never generated before starts from none.
    void ClearFiledPositions() {
        for (SituatieSchemaData& plan : plans) {
            plan.ClearDiagramPositions();
        }
        for (BoxData& box : boxes) {
            box.ClearDiagramPositions();
        }
        for (SELVData& page : selvPages) {
            page.ClearElementPositions();
        }
    }

    // The diagram's messages shown, by number (the log-only ones are shown nowhere).
    std::vector<std::int32_t> Notices() const {
        const std::pair<std::int32_t, std::wstring> starts[] = {{1, L"Er kan geen"},
                                                                {2, L"Het e\u00e9ndraadschema kan maximaal"},
                                                                {3, L"LET OP: Het gecre"},
                                                                {4, L"LET OP: Er zijn domotica"}};
        std::vector<std::int32_t> numbers;
        for (const testing_support::ScriptedUi::Shown& shown : ui.shown) {
            for (const auto& [number, start] : starts) {
                if (shown.text.starts_with(start)) {
                    numbers.push_back(number);
                }
            }
        }
        return numbers;
    }

    // With QV_DIAGRAM_PNG set, every sheet goes to <that folder>/<sheet name>.png, its texts drawn in.
    void SaveSheets() {
        const char* folder = std::getenv("QV_DIAGRAM_PNG");
        if (!folder) {
            return;
        }
        for (std::int32_t i = 0; i < manager.PageCount(); ++i) {
            platform::Bitmap copy = *manager.GetPageBitmap(i);
            platform::DeviceContext dc(copy);
            for (const DeferredText& t : DeferredTexts()) {
                if (t.pageNumber == i) {
                    SelectTextFont(dc, 10, t.bold, t.angle);
                    dc.TextOut(t.x, t.y, t.text);
                }
            }
            std::string base(folder);
            platform::SavePicture(copy,
                                  std::wstring(base.begin(), base.end()) + L"/" + manager.GetPageName(i) + L".png",
                                  platform::PictureFormat::Png);
        }
    }

    // Symbols of known size, as the element drawings' tests use them.
    static std::map<std::int32_t, platform::Bitmap> KnownSymbols() {
        std::map<std::int32_t, platform::Bitmap> table;
        for (std::int32_t id : {534, 631, 638, 639, 640, 784, 673, 674, 797, 675, 679, 644, 803, 802, 804, 814}) {
            platform::Bitmap symbol(20, 16);
            platform::DeviceContext dc(symbol);
            dc.Rectangle({0, 0, 20, 16});
            table[id] = symbol;
        }
        return table;
    }

    ScopedSymbolResources knownSymbols{KnownSymbols()};
    DiagramFrame frame;
    testing_support::ScriptedUi ui;
    DiagramView viewDouble;
    platform::ScopedReceiver<platform::ViewMessages> viewReceiver{&viewDouble};
    platform::FixedTextMeasurer measurer{0.5};
    std::list<SituatieSchemaData> plans;
    std::list<BoxData> boxes;
    std::list<SELVData> selvPages;
    EendraadschemaManager manager;
};
