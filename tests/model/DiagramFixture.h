#pragma once

// A sheet to draw the single-line diagram on: a memory device context whose
// texts are 6 units a character at the default height (12 with no page
// shown), symbol bitmaps of known sizes, and the deferred-text list emptied
// before and after each test.

#include "common/DeferredText.h"
#include "common/SymbolResources.h"
#include "model/PlacedSymbolFixture.h"
#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"

#include <map>
#include <string>
#include <vector>

// A queued text as the tests compare it.
struct QueuedText {
    std::int32_t x;
    std::int32_t y;
    std::wstring text;
    friend bool operator==(const QueuedText&, const QueuedText&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const QueuedText& t) {
    return out << "(" << t.x << ", " << t.y << ", " << testing::PrintToString(t.text) << ")";
}

class DiagramTest : public PlacedSymbolTest {
protected:
    DiagramTest() {
        dc.SetTextMeasurer(&measurer);
        SetDeferredTextPageKind(DeferredTextPageKind::None);
        DeferredTexts().clear();
    }
    ~DiagramTest() override { DeferredTexts().clear(); }

    std::vector<QueuedText> Texts() const {
        std::vector<QueuedText> texts;
        for (const DeferredText& t : DeferredTexts()) {
            texts.push_back({t.x, t.y, t.text});
        }
        return texts;
    }

    static std::map<std::int32_t, platform::Bitmap> KnownSymbols() {
        std::map<std::int32_t, platform::Bitmap> table;
        for (std::int32_t id : {631, 638, 639, 640, 784, 673, 674, 797, 675, 679, 644, 803, 802, 804, 814}) {
            table[id] = platform::Bitmap(20, 16);
        }
        return table;
    }

    platform::FixedTextMeasurer measurer{0.5};
    platform::Bitmap sheet{600, 400};
    platform::DeviceContext dc{sheet};
    ScopedSymbolResources knownSymbols{KnownSymbols()};
};
