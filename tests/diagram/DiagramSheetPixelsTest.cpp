#include "DiagramFixture.h"

#include "model/LightPoint.h"
#include "model/Switch.h"
#include "project/ProjectData.h"

#include <cstdint>

namespace {

// A project that fills several sheets of two boxes and a home-automation
// page, with circuits carried by every kind of element the diagram asks
// about: K1:A on the meter cabinet feeding K1:B (a column of socket
// outlets), K1:C (light points, a switch and an accessory) and ten more
// breakers of two outlets each, too many for one sheet; K2:A on the meter cabinet with socket outlets, an
// impulse switch and the supply of panel D1, whose modules include one with
// an extra supply on a K1 circuit and a 230 V input module on another.
class SheetPixelsTest : public DiagramTest {
protected:
    SheetPixelsTest() {
        ProjectData().SetEendraadScale(200);
        BoxData& k1 = boxes.front();
        CProtectObject& a = k1.ProtectionDevices().front();
        CProtectObject& b = Device(k1, 11, L"K1:B");
        b.SetConnectionChain({&b, &a});
        CProtectObject& c = Device(k1, 12, L"K1:C");
        c.SetConnectionChain({&c, &a});
        for (std::int32_t i = 0; i < 14; ++i) {
            AddPlug(100 + i, L"K1:B" + std::to_wstring(i + 1), b).SetPoints({300, 300}, {300, 300}, false, false);
        }
        for (std::int32_t i = 0; i < 3; ++i) {
            LightPoint& light = Set(plans.front().LightPoints().emplace_back(), 200 + i, 405, L"Lichtpunt", L"K1:C1");
            light.SetConnectionChain({&light, &c});
        }
        Switch& wallSwitch = Set(plans.front().Switches().emplace_back(), 300, 476, L"Schakelaar", L"K1:C2");
        wallSwitch.SetConnectionChain({&wallSwitch, &c});
        Accessory& bell = Set(plans.front().Accessories().emplace_back(), 310, 531, L"Deurbel", L"K1:C3");
        bell.SetConnectionChain({&bell, &c});
        for (std::int32_t d = 0; d < 10; ++d) {
            const std::wstring name = L"K1:" + std::wstring(1, static_cast<wchar_t>(L'D' + d));
            CProtectObject& device = Device(k1, 30 + d, name);
            device.SetConnectionChain({&device, &a});
            for (std::int32_t i = 0; i < 2; ++i) {
                AddPlug(120 + d * 2 + i, name + std::to_wstring(i + 1), device)
                    .SetPoints({300, 300}, {300, 300}, false, false);
            }
        }

        BoxData& k2 = AddBox(L"K2");
        CProtectObject& feeder = Device(k2, 20, L"K2:A");
        feeder.SetConnectionChain({&feeder, &Meter()});
        for (std::int32_t i = 0; i < 6; ++i) {
            AddPlug(400 + i, L"K2:A" + std::to_wstring(i + 1), feeder).SetPoints({300, 300}, {300, 300}, false, false);
        }
        ExternalElement& impulse = Set(k2.OtherComponents().emplace_back(), 410, 630, L"Teleruptor", L"K2:A7");
        impulse.SetConnectionChain({&impulse, &feeder});
        ExternalElement& supply = Set(k2.OtherComponents().emplace_back(), 420, 540, L"Voeding", L"K2:A8");
        supply.SetConnectionChain({&supply, &feeder});

        selvPages.emplace_back();
        SELVData& panel = selvPages.back();
        panel.Load(frame.name, L"D1");
        panel.SetPageIndex(0);
        for (std::int32_t i = 0; i < 4; ++i) {
            SELVElement& module =
                Set(panel.Modules().emplace_back(), 500 + i, 645, L"Schakelmodule", L"D1:" + std::to_wstring(i + 1));
            module.SetChannelList(module.GetIdPrefix(), false);
            module.SetConnectedTo(L"K2:A8", false);
            module.SetPageIndex(0);
            module.SetConnectionChain({&module});
        }
        panel.Modules().front().SetExtraSupplyCircuit(L"K1:B15", false);
        SELVElement& input = Set(panel.Modules().emplace_back(), 510, 656, L"Inputmodule", L"D1:IN");
        input.SetInputType(L"230V", false);
        input.SetInputSupply(L"K1:C4");
        input.SetPageIndex(0);
        input.SetConnectionChain({&input});
    }

    GeneratedSheets Generation(EendraadschemaManager& by) {
        DeferredTexts().clear();
        by.Generate(true);
        return Capture(by);
    }

    // FNV-1a over everything a generation leaves behind.
    static std::uint64_t Digest(const GeneratedSheets& g) {
        std::uint64_t hash = 14695981039346656037ull;
        const auto mix = [&hash](std::uint64_t value) {
            for (std::int32_t byte = 0; byte < 8; ++byte) {
                hash = (hash ^ ((value >> (8 * byte)) & 0xff)) * 1099511628211ull;
            }
        };
        const auto text = [&mix](const std::wstring& s) {
            mix(s.size());
            for (wchar_t ch : s) {
                mix(static_cast<std::uint64_t>(ch));
            }
        };
        for (std::size_t i = 0; i < g.names.size(); ++i) {
            text(g.names[i]);
            mix(static_cast<std::uint64_t>(g.sizes[i].cx) << 32 | static_cast<std::uint32_t>(g.sizes[i].cy));
            for (std::uint8_t value : g.pixels[i]) {
                mix(value);
            }
        }
        for (const auto& [x, y, page, shown, bold, angle] : g.texts) {
            mix(static_cast<std::uint32_t>(x));
            mix(static_cast<std::uint32_t>(y));
            mix(static_cast<std::uint32_t>(page));
            text(shown);
            mix(bold);
            mix(static_cast<std::uint64_t>(angle * 1e6));
        }
        for (const auto& [id, rects, sheets] : g.positions) {
            mix(static_cast<std::uint32_t>(id));
            for (const platform::Rect& r : rects) {
                mix(static_cast<std::uint32_t>(r.left));
                mix(static_cast<std::uint32_t>(r.top));
                mix(static_cast<std::uint32_t>(r.right));
                mix(static_cast<std::uint32_t>(r.bottom));
            }
            for (const std::wstring& sheet : sheets) {
                text(sheet);
            }
        }
        return hash;
    }
};

// The manager keeps the extents pango measured: a generation with a cold
// and with a warm cache draws what measuring every text afresh draws.
TEST_F(SheetPixelsTest, TextsMeasuredThroughTheCacheLayTheSheetsOutAsPangoDoes) {
    manager.SetTextMeasurer(nullptr);
    const GeneratedSheets cold = Generation(manager);
    manager.ClearPages(true);
    const GeneratedSheets warm = Generation(manager);
    ClearFiledPositions();
    EendraadschemaManager afresh;
    platform::PangoTextMeasurer pango;
    afresh.SetTextMeasurer(&pango);
    afresh.SetupPageSurface(plans, boxes, selvPages, {15, 15, 1415, 815}, {0, 0, 1430, 830});
    const GeneratedSheets measured = Generation(afresh);
    ASSERT_GE(measured.names.size(), 4u);
    ASSERT_FALSE(measured.texts.empty());
    EXPECT_EQ(cold.names, measured.names);
    EXPECT_TRUE(cold == measured);
    EXPECT_TRUE(warm == measured);
}

// The sheets, texts and filed positions of the project with fixed metrics,
// as the generation made them before it kept the circuits in use and the
// measured texts: any change to them shows here.
TEST_F(SheetPixelsTest, TheProjectDrawsTheSheetsItAlwaysDrew) {
    const GeneratedSheets first = Generation(manager);
    SaveSheets();
    EXPECT_EQ(first.names, (std::vector<std::wstring>{L"K1_1", L"K1_2", L"K2_1", L"D1_1"}));
    EXPECT_EQ(Digest(first), 13406374892983484818u);
    manager.ClearPages(true);
    EXPECT_EQ(Digest(Generation(manager)), Digest(first));
}

} // namespace
