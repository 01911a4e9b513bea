#pragma once

// The socket-outlet, light-point, appliance and telecom-outlet tests: the
// switch tests' sheet and settings (English, symbol size 100 %, texts 6
// units a character at height 12, 5 at height 10), and a view that copies
// these symbols as their own classes when asked for a snapshot, records the
// outlets whose appliances it is asked to reposition (and repositions the
// appliances it was given as plugged in), and answers which outlet feeds an
// appliance from a table.

#include "model/LightPoint.h"
#include "model/Machine.h"
#include "model/Plug.h"
#include "model/SwitchFixture.h"
#include "model/Telecom.h"

#include <map>
#include <vector>

class OutletView : public SwitchView {
public:
    void OnUndoSnapshot(const CQuorvantelixDraw& element) override {
        std::unique_ptr<CQuorvantelixDraw> copy;
        if (auto* plug = dynamic_cast<const Plug*>(&element)) {
            copy = std::make_unique<Plug>(*plug);
        } else if (auto* light = dynamic_cast<const LightPoint*>(&element)) {
            copy = std::make_unique<LightPoint>(*light);
        } else if (auto* machine = dynamic_cast<const Machine*>(&element)) {
            copy = std::make_unique<Machine>(*machine);
        } else if (auto* telecom = dynamic_cast<const Telecom*>(&element)) {
            copy = std::make_unique<Telecom>(*telecom);
        } else {
            SwitchView::OnUndoSnapshot(element);
            return;
        }
        snapshots.push_back(element.GetId());
        UndoManager::Instance()->RecordChange(std::move(copy), AtomicUndo::kChanged, true);
    }

    void OnRepositionPlugAppliances(Plug& outlet) override {
        repositioned.push_back(outlet.GetId());
        for (Machine* machine : plugged[outlet.GetId()]) {
            machine->Reposition(&outlet, page);
        }
    }

    std::int32_t OnQueryFeedingSocketId(const CSituatieschemaObject& appliance) override {
        ++feedingAsked;
        auto it = feedingOutlet.find(appliance.GetId());
        return it == feedingOutlet.end() ? -1 : it->second;
    }

    std::vector<std::int32_t> repositioned;
    // Outlet id -> the appliances plugged into it.
    std::map<std::int32_t, std::vector<Machine*>> plugged;
    // Appliance id -> the id of the outlet feeding it.
    std::map<std::int32_t, std::int32_t> feedingOutlet;
    std::int32_t feedingAsked = 0;
    platform::Rect page{0, 0, 1400, 800};
};

// Gives a test the protected bitmaps and measures of a symbol class.
template <typename Symbol> class Probe : public Symbol {
public:
    using Symbol::Symbol;
    const CDisplayedBitmap& Displayed() const { return this->GetDisplayedBitmap(); }
    const CDisplayedBitmap& Icon() const { return this->GetIconBitmap(); }
    double BitmapHeight() const { return this->bitmapHeight_; }
    double BitmapWidth() const { return this->bitmapWidth_; }
    bool Mirrored() const { return this->mirrored_; }
};

class OutletTest : public SwitchTest {
protected:
    // The symbols at the sizes the tests count with: outlets 25 wide, the
    // plain sockets 15 high, those with a switch or transformer 25; light
    // points 25 by 25 (the wall light 25 by 30, the fluorescent fitting 40 by
    // 10, the LED fitting 25 by 20); appliances 25 by 25; the telecom outlet
    // 40 by 20.
    static std::map<std::int32_t, platform::Bitmap> PlanSymbols() {
        std::map<std::int32_t, platform::Bitmap> table;
        auto put = [&](std::int32_t id, std::int32_t w, std::int32_t h) {
            platform::Bitmap b(w, h);
            b.SetPixel(w / 2, h / 2, platform::kBlack);
            table[id] = b;
        };
        for (std::int32_t id : {406, 433, 434, 435}) {
            put(id, 25, 15);
        }
        for (std::int32_t id : {436, 437, 438, 439, 440}) {
            put(id, 25, 25);
        }
        put(475, 15, 20);
        put(523, 25, 20);
        put(521, 40, 20);
        for (std::int32_t id : {407, 412, 420, 421, 422}) {
            put(id, 25, 25);
        }
        put(405, 25, 30);
        put(414, 40, 10);
        put(721, 25, 20);
        for (std::int32_t id :
             {441, 442, 443, 444, 445, 446, 447, 449, 450, 451, 452, 453, 454, 455, 456, 457, 458, 617}) {
            put(id, 25, 25);
        }
        return table;
    }

    // Reads a line as a page loader does: recording off, a default element.
    template <typename Symbol> static void Load(Symbol& s, const std::wstring& line) {
        const bool recording = UndoRecordingEnabled;
        UndoRecordingEnabled = false;
        std::wstring_view rest = line;
        s.ReadLine(rest);
        UndoRecordingEnabled = recording;
    }

    template <typename Symbol> static std::wstring LineOf(const Symbol& s) {
        std::wstring line;
        s.WriteLine(line);
        return line;
    }

    OutletView plan;
    platform::ScopedReceiver<platform::ViewMessages> planReceiver{&plan};
    ScopedSymbolResources planSymbols{PlanSymbols()};
};
