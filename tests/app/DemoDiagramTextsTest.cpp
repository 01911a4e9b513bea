// The single-line diagram of the Demo as a new installer prints it: no text,
// measured in the font it is drawn in, covers the drawn outline of a symbol or
// of a home-automation module's frame, but for the few places where the
// diagram's fixed offsets put a text against a symbol.
#include "app/AppFixture.h"
#include "app/CMainFrame.h"
#include "app/FrameViewAdapter.h"
#include "app/RealViewFrame.h"
#include "app/RibbonResource.h"
#include "attributes/AttributeView.h"
#include "common/DeferredText.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>

namespace app_tests {
namespace {

// A text that lies on a symbol: the sheet, the text and the element drawn there.
using Overlap = std::tuple<std::wstring, std::wstring, std::wstring>;

class DemoDiagramTextsTest : public AppTest, protected RealViewFrame {
protected:
    // The box a text covers on its sheet: its width and cell height in its
    // font, turned with it (upwards from its point for a quarter turn left,
    // downwards for a quarter turn right).
    platform::Rect TextBox(const DeferredText& t) {
        const std::int32_t width = MeasureTextWidth(t.text, t.angle, t.bold, measuring, t.height);
        const std::int32_t cell = measuring.GetTextExtent(t.text).cy;
        if (std::abs(t.angle) < 0.1) {
            return {t.x, t.y, t.x + width, t.y + cell};
        }
        return t.angle > 0 ? platform::Rect{t.x, t.y - width, t.x + cell, t.y}
                           : platform::Rect{t.x - cell, t.y, t.x, t.y + width};
    }

    // Every text of the sheet that covers a drawn pixel of a symbol or a
    // module frame (the places the diagram files for a click on them).
    std::set<Overlap> OverlapsOn(std::int32_t sheet) {
        const std::wstring name = view.DiagramManager.GetPageName(sheet);
        const platform::Bitmap& pixels = *view.DiagramManager.GetPageBitmap(sheet);
        std::vector<std::pair<std::wstring, platform::Rect>> outlines;
        auto collect = [&](const auto& elements) {
            for (const CSituatieschemaObject& element : elements) {
                const auto& rects = element.GetPositionRects();
                const auto& sheets = element.GetPositionSheets();
                for (std::size_t i = 0; i < rects.size() && i < sheets.size(); ++i) {
                    if (sheets[i] == name) {
                        outlines.emplace_back(element.GetTypeName() + L" " + element.GetCircuitName(), rects[i]);
                    }
                }
            }
        };
        for (SituatieSchemaData& plan : view.SituatieSchemaPages) {
            collect(plan.LightPoints());
            collect(plan.Switches());
            collect(plan.Plugs());
            collect(plan.Accessories());
            collect(plan.Machines());
        }
        for (BoxData& box : view.BoxPages) {
            collect(box.ProtectionDevices());
            collect(box.OtherComponents());
        }
        for (SELVData& panel : view.SELVPages) {
            collect(panel.Modules());
            collect(panel.Supplies());
        }
        std::set<Overlap> found;
        for (const DeferredText& t : DeferredTexts()) {
            if (t.label != L"Eendraad" || t.pageNumber != sheet || t.text.empty()) {
                continue;
            }
            const platform::Rect box = TextBox(t);
            for (const auto& [element, outline] : outlines) {
                const platform::Rect shared = box.Intersected(outline);
                bool inked = false;
                for (std::int32_t y = shared.top; y < shared.bottom && !inked; ++y) {
                    for (std::int32_t x = shared.left; x < shared.right && !inked; ++x) {
                        inked = pixels.GetPixel(x, y) != platform::kWhite;
                    }
                }
                if (inked) {
                    found.emplace(name, t.text, element);
                }
            }
        }
        return found;
    }

    platform::Bitmap measuringSurface{10, 10};
    platform::DeviceContext measuring{measuringSurface};
};

TEST_F(DemoDiagramTextsTest, NoTextCoversASymbolOrAModuleFrameButWhereTheDiagramsOffsetsPutIt) {
    ASSERT_EQ(frame.OnOpenDemoProject(), 0);
    frame.ActivateRibbonCategory(ribbon_categories::kSingleLine);
    {
        // The diagram is generated as the view first paints it.
        platform::Bitmap screen(1450, 850);
        platform::DeviceContext dc(screen);
        view.OnPaint(dc, 1450, 850);
    }
    ASSERT_EQ(view.DiagramManager.PageCount(), 2);
    EXPECT_EQ(view.DiagramManager.GetPageName(0), L"HVK_1") << "the box's sheet, with its lighting circuit";
    EXPECT_EQ(view.DiagramManager.GetPageName(1), L"Domotica_1") << "the home-automation panel's sheet";
    std::set<Overlap> found;
    for (std::int32_t sheet = 0; sheet < view.DiagramManager.PageCount(); ++sheet) {
        found.merge(OverlapsOn(sheet));
    }
    // What the diagram's fixed offsets place against a symbol, and nothing else:
    const std::set<Overlap> fixed = {
        // a switch's label starts 4 right of its symbol, within the column a light point follows 12 units
        // after: a label wider than 11 units reaches the light point's symbol;
        {L"HVK_1", L"S1", L"Aansluitpunt HVK:A1"},
        {L"HVK_1", L"S3", L"Aansluitpunt HVK:A5"},
        {L"HVK_1", L"S4", L"Aansluitpunt HVK:E1"},
        // a switching module's designation starts half its symbol's height below its middle, on the last row
        // of a symbol of odd height;
        {L"HVK_1", L"Domotica:1", L"Relaismodule Domotica:1"},
        // a channel's number stands left of where its line leaves the frame, inside the frame, over the
        // module's type picture.
        {L"Domotica_1", L"1", L"Relaismodule Domotica:1"},
        {L"Domotica_1", L"1", L"Dimmermodule Domotica:2"},
    };
    EXPECT_EQ(found, fixed);
}

} // namespace
} // namespace app_tests
