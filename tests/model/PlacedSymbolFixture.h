/*
 * Runs the code of a placed symbol's base class against answers a test has laid down beforehand.
 * The fixture at the end registers the view and the pane as receivers, so questions raised by a
 * symbol reach the view, which looks them up by element id or by text and logs what was asked. A
 * test fills the public tables first, makes its call, then reads the logs. The tables and the
 * symbol hold plain pointers to other elements and own none of them, so the test must keep those
 * elements alive.
 */
#pragma once

// Stand-ins for the placed-symbol tests: a symbol that plays the concrete
// classes (switch, accessory, module part, external component) through the
// calls the base makes of them, a view that answers the project-wide
// questions from tables and records what it is told, and an attribute pane
// that records the listed ids.

#include "model/CSituatieschemaObject.h"
#include "model/ConcreteSymbolCalls.h"
#include "model/ModelFixture.h"
#include "platform/DeviceContext.h"
#include "platform/Text.h"

#include <map>
#include <string>
#include <vector>

// A placed symbol standing in for every concrete class. Its drawing calls
// record where they were made and draw nothing but the pen advance asked for.
class TestSymbol : public CSituatieschemaObject, public ConcreteSymbolCalls {
public:
    TestSymbol() = default;
    // Takes over only what a concrete class would store. The contact, the counters, the pen
    // settings and the recorded calls start afresh, so an undo copy carries no call log. A new
    // data member has to be added here, or undo copies silently lose it.
    TestSymbol(const TestSymbol& other)
        : CSituatieschemaObject(other), ConcreteSymbolCalls(other), twoWay(other.twoWay), inputType(other.inputType),
          supplyText(other.supplyText), channelNumber(other.channelNumber), channelCount(other.channelCount),
          colourName(other.colourName) {}
    TestSymbol& operator=(const TestSymbol&) = delete;

    // An element of a kind with an id, on page 0, nothing recorded.
    static void Make(TestSymbol& e, std::int32_t kind, std::int32_t id) {
        e.SetKindId(kind, false, false);
        e.SetId(id, false);
        e.SetPageIndex(0);
    }

    // Only counts, so the symbol has no bitmap from this call, and a test can tell how often
    // loading was asked for.
    void LoadSymbolBitmap() override { ++loads; }

    bool IsTwoWaySwitch() const override { return twoWay; }
    // With the default sizes and the pen at (100, 50), the call is logged at 100, the pen moves to
    // 112, the right bound becomes at least 122, and (122, 50) is returned. A switchRise of 5
    // would return a height of 45 and leave the pen's own height alone.
    platform::Point DrawSwitchInDiagram(platform::Point& pen, platform::Rect& bounds, bool centreLabel, bool countOnly,
                                        platform::DeviceContext& dc, bool junctionBoxesAfter) override {
        (void)countOnly;
        (void)dc;
        // Logged before the pen moves, so the entry holds the place where drawing began.
        calls.push_back({L"switch", pen, centreLabel, junctionBoxesAfter});
        pen.x += switchPenAdvance;
        // The bound only ever grows; what was drawn further right earlier stays inside.
        bounds.right = std::max(bounds.right, pen.x + switchWidth);
        return {pen.x + switchWidth, pen.y - switchRise};
    }
    void DrawAccessoryInSupplyChain(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc,
                                    bool junctionBoxesAfter) override {
        (void)dc;
        calls.push_back({L"supply", pen, false, junctionBoxesAfter});
        // The advance of 30 differs from the 20 of a junction box, so the pen's final place also
        // shows which calls were made: one of each moves it by 50.
        pen.x += 30;
        bounds.right = std::max(bounds.right, pen.x);
    }
    void DrawAccessoryJunctionBox(platform::Point& pen, platform::Rect& bounds, platform::DeviceContext& dc) override {
        (void)dc;
        calls.push_back({L"box", pen, false, false});
        pen.x += 20;
        bounds.right = std::max(bounds.right, pen.x);
    }
    std::wstring GetModuleSupplyText() const override { return supplyText; }
    std::wstring GetModuleInputType() const override { return inputType; }
    std::wstring GetModuleChannelNumber() const override { return channelNumber; }
    std::int32_t GetModuleChannelCount() const override { return channelCount; }
    CSituatieschemaObject* GetEmbeddedContact() override { return contact; }

    // A setter of a concrete class: its own copy goes into the undo step.
    void SetColourName(const std::wstring& name) {
        // Must come before the assignment, so that the copy holds the old name for undo to bring
        // back.
        RecordConcreteSnapshot(*this);
        colourName = name;
    }

    struct Call {
        std::wstring what;
        platform::Point at;
        bool centreLabel;
        bool junctionBoxesAfter;
    };

    bool twoWay = false;
    std::wstring inputType;
    std::wstring supplyText;
    std::wstring channelNumber = L"1";
    std::int32_t channelCount = 1;
    std::wstring colourName;
    // Null unless a test sets it; the symbol neither owns nor deletes it.
    CSituatieschemaObject* contact = nullptr;
    std::int32_t loads = 0;
    std::int32_t switchWidth = 10;
    std::int32_t switchPenAdvance = 12;
    std::int32_t switchRise = 0;
    std::vector<Call> calls;
};

// Answers the placed symbols' questions from its tables.
class SymbolView : public RecordingView {
public:
    void OnUndoSnapshot(const CQuorvantelixDraw& element) override {
        snapshots.push_back(element.GetId());
        std::unique_ptr<CQuorvantelixDraw> copy;
        // The most derived class is tried first. A TestSymbol is also a CSituatieschemaObject, so
        // with the tests the other way round its copy would lose the twoWay flag, the texts and
        // the colour name.
        if (auto* symbol = dynamic_cast<const TestSymbol*>(&element)) {
            copy = std::make_unique<TestSymbol>(*symbol);
        } else if (auto* placed = dynamic_cast<const CSituatieschemaObject*>(&element)) {
            copy = std::make_unique<CSituatieschemaObject>(*placed);
        } else {
            copy = std::make_unique<CQuorvantelixDraw>(element);
        }
        // The copy is handed over to the undo manager, which owns it from here on.
        UndoManager::Instance()->RecordChange(std::move(copy), AtomicUndo::kChanged, true);
    }

    // The list is both question and answer: its first element's id is looked up, then the list is
    // replaced by the boxes found. An id without an entry gives an empty list.
    void OnResolveJunctionPath(std::vector<CSituatieschemaObject*>& elements) override {
        ++junctionQueries;
        // Has to be read before the list is cleared; an empty list asks for id -1.
        const std::int32_t id = elements.empty() ? -1 : elements.front()->GetId();
        elements.clear();
        if (auto it = junctionBoxes.find(id); it != junctionBoxes.end()) {
            elements = it->second;
        }
    }
    // The text comes in as part of the question and goes out as the answer, so it is logged before
    // it is overwritten. An id not in the table gives an empty text and the result 4.
    std::int32_t OnQuerySwitchingElements(std::int32_t elementId, std::wstring& text) override {
        switchingAsked.push_back(text);
        auto it = switching.find(elementId);
        if (it == switching.end()) {
            text.clear();
            return 4;
        }
        text = it->second.first;
        return it->second.second;
    }
    void OnQueryCommonLabel(std::int32_t code, std::wstring& names) override {
        // Code and names share one entry: code 3 with the names S1 is logged as 3:S1.
        commonLabelAsked.push_back(platform::Format(L"%i:", code) + names);
        names = commonLabel;
    }
    // Renames as the view does, over the elements it was given as its pages.
    void OnRenameSwitchedBy(const std::wstring& renaming) override {
        renames.push_back(renaming);
        // In A->B the arrow is at 1, so the old name is the 1 character before it and the new name
        // starts at 1 + 2 = 3.
        const std::int32_t arrow = platform::Find(renaming, L"->");
        const std::wstring from = platform::Left(renaming, arrow);
        const std::wstring to = platform::Mid(renaming, arrow + 2);
        // The renames are part of a change the symbol is already making, so they must not each
        // record a step of their own.
        UndoRecordingSuspended = true;
        for (CSituatieschemaObject* e : pageElements) {
            // Only a whole match is renamed; a longer text that merely contains the old name
            // stays.
            if (e->GetSwitchedBy() == from) {
                e->SetSwitchedBy(to, false);
            }
        }
        UndoRecordingSuspended = false;
    }
    std::int32_t OnQueryDirectSupply(std::int32_t elementId, std::wstring& text) override {
        directSupplyAsked.push_back(text);
        // The id is counted first because the map's square brackets would add an entry for an
        // unknown one. The text is logged but left as it came.
        return directSupply.count(elementId) ? directSupply[elementId] : 0;
    }
    void OnQueryLabelByName(std::int32_t pageKinds, std::wstring& name) override {
        labelKinds = pageKinds;
        auto it = labels.find(name);
        // An unknown name is emptied, unlike an unknown rating below, which keeps its text and
        // answers 0.
        name = it == labels.end() ? std::wstring() : it->second;
    }
    std::int32_t OnQuerySwitchingDeviceRating(std::wstring& designation) override {
        auto it = ratings.find(designation);
        if (it == ratings.end()) {
            return 0;
        }
        designation = it->second;
        return 1;
    }
    std::int32_t OnQueryPushButtonLabelWidth(std::int32_t elementId) override {
        (void)elementId;
        return pushButtonWidth;
    }
    std::int32_t OnQueryCanBeControlled(std::int32_t elementId) override {
        controlAsked.push_back(elementId);
        return canBeControlled;
    }

    std::map<std::int32_t, std::vector<CSituatieschemaObject*>> junctionBoxes;
    std::int32_t junctionQueries = 0;
    // Element id to the text handed back and the number returned with it.
    std::map<std::int32_t, std::pair<std::wstring, std::int32_t>> switching;
    std::vector<std::wstring> switchingAsked;
    std::wstring commonLabel;
    std::vector<std::wstring> commonLabelAsked;
    std::vector<std::wstring> renames;
    // The elements a rename goes through; one that is not listed here keeps its old name.
    std::vector<CSituatieschemaObject*> pageElements;
    std::map<std::int32_t, std::int32_t> directSupply;
    std::vector<std::wstring> directSupplyAsked;
    std::map<std::wstring, std::wstring> labels;
    // Holds the kinds of the latest question only, and stays -1 until one is asked.
    std::int32_t labelKinds = -1;
    std::map<std::wstring, std::wstring> ratings;
    std::int32_t pushButtonWidth = 50;
    std::int32_t canBeControlled = 1;
    std::vector<std::int32_t> controlAsked;
};

class ListingPane : public platform::AttributePaneMessages {
public:
    void AddListedElementId(std::int32_t elementId) override { listed.push_back(elementId); }
    // Goes in at the front: listing 1 and 2 and then a leading 3 gives 3, 1, 2.
    void AddLeadingListedElementId(std::int32_t elementId) override { listed.insert(listed.begin(), elementId); }
    std::vector<std::int32_t> listed;
};

class PlacedSymbolTest : public ModelTest {
protected:
    // Declared before its receiver, and the pane likewise. Members are destroyed in reverse order,
    // so each registration ends while the object it points to still exists.
    SymbolView symbols;
    platform::ScopedReceiver<platform::ViewMessages> symbolReceiver{&symbols};
    ListingPane pane;
    platform::ScopedReceiver<platform::AttributePaneMessages> paneReceiver{&pane};
};
