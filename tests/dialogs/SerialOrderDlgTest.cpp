/*
 * Exercises a dialog that shows the supply chain of one circuit element and lets the user move,
 * add, remove and rename its parts. SeriesView plays the drawing view: it owns the elements, logs
 * the edit requests as text and carries out some of them. FakeDrawing plays the renderer and
 * leaves the rectangles that clicks are tested against. An edit goes from the dialog to the view,
 * which may hand the element back through SetElement; the tests then compare log, junction paths
 * and selection. The chain and the element must be set before OnInitDialog.
 */
#include "dialogs/SerialOrderDlg.h"

#include "DialogsFixture.h"
#include "dialogs/SerialOrderDrawing.h"
#include "model/Accessory.h"
#include "model/CSituatieschemaObject.h"
#include "model/Machine.h"
#include "model/SELVElement.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/Text.h"

#include <algorithm>
#include <list>
#include <memory>

using D = SerialOrderDlg;
using Items = std::vector<std::wstring>;

namespace {

// Draws as the single-line diagram lays a chain out, from the chain end
// toward the element, left to right: each element's junction boxes (20 x 20,
// in path order) and then the element (40 x 60), and fills each with black.
// A test may make the drawing need a given size.
class FakeDrawing : public SerialOrderDrawing {
public:
    void DrawElement(CSituatieschemaObject& element, platform::Rect& extents, platform::DeviceContext&,
                     platform::DeviceContext& target) override {
        ++draws;
        const auto& chain = element.GetConnectionChain();
        std::int32_t x = extents.left;
        const std::int32_t y = extents.bottom;
        // The last entry, the chain end, is not drawn, hence size - 2. The cast to a signed type
        // comes before the subtraction, so a chain of one element or none gives -1 or -2 and the
        // loop does not run; in size_t it would wrap to a huge index.
        for (std::int32_t i = static_cast<std::int32_t>(chain.size()) - 2; i >= 0; --i) {
            CSituatieschemaObject* e = chain[static_cast<std::size_t>(i)];
            // The list carries both question and answer: it goes in holding the element and comes
            // back holding the boxes of its path. A box named twice is in it twice and gets two
            // rectangles, in drawing order.
            std::vector<CSituatieschemaObject*> boxes{e};
            platform::View()->OnResolveJunctionPath(boxes);
            for (CSituatieschemaObject* box :
                 e->GetJunctionPath().empty() ? std::vector<CSituatieschemaObject*>{} : boxes) {
                box->AddPositionRect({x, y - 40, x + 20, y - 20});
                target.FillRect({x, y - 40, x + 20, y - 20}, platform::Brush::Solid(platform::kBlack));
                x += 30;
            }
            e->AddPositionRect({x, y - 60, x + 40, y});
            target.FillRect({x, y - 60, x + 40, y}, platform::Brush::Solid(platform::kBlack));
            x += 50;
        }
        // The needed size goes back through extents, whose edges move outward only. x stands 10
        // past the last element drawn; width and height, when a test sets them, push the right and
        // top edges further, measured from the left and the bottom.
        extents.right = std::max({extents.right, x, extents.left + width});
        extents.top = std::min({extents.top, y - 60, extents.bottom - height});
    }
    void FlushTexts(bool a, bool b, bool c, platform::DeviceContext&) override { flags = {a, b, c}; }

    std::int32_t draws = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::array<bool, 3> flags{};
};

// The drawing view as the dialog meets it: it holds a small project of
// elements, resolves junction paths, records every request, takes undo
// snapshots and applies undo steps, and hands its selected element back to
// the dialog on 0x41.
class SeriesView : public platform::ViewMessages {
public:
    // switchedBy uses the notation of the junction paths, each id followed by an underscore, so
    // "11_" names element 11. The view owns each element through its own pointer, so the returned
    // reference stays valid when the vector grows.
    template <typename T = CSituatieschemaObject>
    T& Add(std::int32_t id, std::int32_t kind, const std::wstring& switchedBy = L"", const std::wstring& label = L"") {
        auto owned = std::make_unique<T>();
        T& e = *owned;
        e.SetKindId(kind, false, false);
        e.SetId(id, false);
        e.SetPageIndex(0);
        e.SetCircuitName(L"A:1", false);
        e.SetSwitchedBy(switchedBy, false);
        e.SetLabel(label, false);
        elements.push_back(std::move(owned));
        return e;
    }
    CSituatieschemaObject* Find(std::int32_t id) {
        for (auto& e : elements) {
            if (e->GetId() == id) {
                return e.get();
            }
        }
        return nullptr;
    }

    // The path "51_50_" of the first list entry becomes boxes 51 and 50, in that order. Ids that
    // are unknown or belong to a kind other than 845 are dropped. std::stoi throws on text that is
    // no number, so a path must hold numeric ids.
    void OnResolveJunctionPath(std::vector<CSituatieschemaObject*>& list) override {
        const std::wstring path = list.empty() ? L"" : list.front()->GetJunctionPath();
        list.clear();
        for (const auto& token : platform::SplitItems(path, L'_')) {
            CSituatieschemaObject* box = Find(std::stoi(token));
            if (box != nullptr && box->GetKindId() == 845) {
                list.push_back(box);
            }
        }
    }
    void OnUndoSnapshot(const CQuorvantelixDraw& element) override {
        const auto& e = dynamic_cast<const CSituatieschemaObject&>(element);
        // The snapshot is a plain CSituatieschemaObject even when the element is of a subclass, so
        // whatever an Accessory or Machine adds is not in it.
        UndoManager::Instance()->RecordChange(std::make_unique<CSituatieschemaObject>(e), AtomicUndo::kChanged, true);
    }
    void OnApplyUndoStep(AtomicUndo& step) override {
        const bool recording = UndoRecordingEnabled;
        // Copying into the elements must not be recorded as new changes, so recording is off
        // during the loop and then returns to its former state.
        UndoRecordingEnabled = false;
        for (std::int32_t i = step.Size(); i-- > 0;) {
            auto& copy = dynamic_cast<CSituatieschemaObject&>(step.CopyAt(i));
            if (CSituatieschemaObject* e = Find(copy.GetId())) {
                // Contents are exchanged, not just overwritten: the element takes the snapshot and
                // the snapshot takes the element's former state, so applying the same step again
                // is the redo. Ids without an element are skipped.
                CSituatieschemaObject previous(*e);
                e->CopyFrom(copy);
                copy.CopyFrom(previous);
            }
        }
        UndoRecordingEnabled = recording;
    }
    void OnMoveInSeries(std::int32_t direction, CSituatieschemaObject& chosen) override {
        // Logs the request but leaves the chain as it is: a test sees the direction, -1 for left,
        // and the id, but no new order.
        calls.push_back(L"0x71 " + std::to_wstring(direction) + L" " + std::to_wstring(chosen.GetId()));
    }
    std::int32_t OnEditLightPointChain(std::int32_t code, const std::wstring& text) override {
        calls.push_back(L"0x1c " + std::to_wstring(code) + L" " + text);
        return linkedId;
    }
    std::int32_t OnEditSupplyChain(std::int32_t code, const std::wstring& text) override {
        calls.push_back(L"0x6b " + std::to_wstring(code) + L" " + text);
        // The hook plays the view's change to the chain. It runs before the return, so the
        // elements are already relinked when the dialog receives linkedId.
        if (whenEdited) {
            whenEdited(code, text);
        }
        return linkedId;
    }
    void OnLinkSwitchToElement(std::int32_t switchId, CSituatieschemaObject& element) override {
        calls.push_back(L"0x29 " + std::to_wstring(switchId) + L" " + std::to_wstring(element.GetId()));
    }
    std::int32_t OnAddJunctionBox(std::int32_t elementId, const std::wstring& label) override {
        calls.push_back(L"0x84 " + std::to_wstring(elementId) + L" " + label);
        CSituatieschemaObject* e = Find(elementId);
        for (auto& box : elements) {
            if (e != nullptr && box->GetKindId() == 845 && box->GetLabel() == label) {
                // The box goes to the end of the path, so "50_" would become "50_51_", and the
                // view itself commits the undo step. An unknown element or label changes nothing,
                // and the answer is 0 all the same.
                e->SetJunctionPath(e->GetJunctionPath() + box->GetIdPrefix());
                UndoManager::Instance()->Commit(true);
            }
        }
        return 0;
    }
    void OnQueryJunctionBoxes(std::int32_t mode, std::wstring& text) override {
        text = mode == 1 ? junctionBoxLabels : L"";
    }
    std::int32_t OnRetargetSerialOrder() override {
        calls.push_back(L"0x41");
        if (dialog != nullptr) {
            // Calls back into the dialog while the dialog's own request is still running, so its
            // element is set again before that request returns.
            dialog->SetElement(selectedElement);
        }
        return 0;
    }
    void OnQueryTransformers(std::int32_t mode, std::wstring& text) override {
        // The text goes both ways: it arrives with the query and leaves with the list. It is
        // logged first because the assignment overwrites it.
        calls.push_back(L"0x64 " + std::to_wstring(mode) + L" " + text);
        text = transformers;
    }
    void OnQueryKwhMeters(std::int32_t mode, std::wstring& text) override {
        calls.push_back(L"0x65 " + std::to_wstring(mode) + L" " + text);
        text = meters;
    }
    void OnQueryFeedingElements(std::int32_t mode, std::wstring& text) override {
        text = mode == 1 ? L"Kast:Q1;" : L"";
    }
    void OnQueryModulesOfKind(std::int32_t kind, std::wstring& text) override {
        text = kind == 662 ? L"GW1;" : kind == 659 ? L"DALI1;" : L"";
    }

    std::int32_t OnQueryFeedingSocketId(const CSituatieschemaObject&) override { return feedingSocket; }

    std::vector<std::unique_ptr<CSituatieschemaObject>> elements;
    std::int32_t feedingSocket = -1;
    std::vector<std::wstring> calls;
    std::wstring junctionBoxLabels = L"AD2;AD1;AD3;";
    std::wstring transformers;
    std::wstring meters;
    std::int32_t linkedId = -1;
    std::function<void(std::int32_t, const std::wstring&)> whenEdited;
    SerialOrderDlg* dialog = nullptr;
    CSituatieschemaObject* selectedElement = nullptr;
};

// A socket outlet (10) switched by switch 11, switched by switch 12, fed by
// the circuit breaker 13; three junction boxes 50, 51 and 52 lie about.
class SerialOrderDlgTest : public DialogsTest {
protected:
    SerialOrderDlgTest() {
        // Drops the steps of an earlier test and turns recording on before any element exists.
        // SetElement comes last, once the chain, the drawing and the preview surface are in place.
        UndoManager::DestroyInstance();
        UndoRecordingEnabled = true;
        e0 = &view.Add(10, 406, L"11_");
        c1 = &view.Add(11, 476, L"12_");
        c2 = &view.Add(12, 476, L"13_");
        end = &view.Add(13, 432);
        for (std::int32_t i = 0; i < 3; ++i) {
            view.Add<Accessory>(50 + i, 845, L"", L"AD" + std::to_wstring(i + 1));
        }
        view.dialog = &dlg;
        view.selectedElement = e0;
        Chain({e0, c1, c2, end});
        dlg.SetDrawing(&drawing);
        dlg.CreatePreviewSurface(textDC);
        dlg.SetElement(e0);
    }
    ~SerialOrderDlgTest() override {
        UndoRecordingEnabled = false;
        UndoManager::DestroyInstance();
    }
    void Chain(std::vector<CSituatieschemaObject*> chain) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            // Each element gets the part of the chain that starts at itself: with 10, 11, 12, 13,
            // element 11 receives 11, 12, 13 and the end receives just itself.
            chain[i]->SetConnectionChain(std::vector<CSituatieschemaObject*>(chain.begin() + i, chain.end()));
        }
    }
    // Box n has id 50 + n and label "AD" followed by n + 1, so Box(1) is 51, "AD2".
    CSituatieschemaObject* Box(std::int32_t n) { return view.Find(50 + n); }
    // Opens the dialog, then sets the selection as a click would leave it.
    void SelectBox(std::int32_t n, CSituatieschemaObject* boxOwner, std::int32_t index) {
        dlg.selected = Box(n);
        dlg.owner = boxOwner;
        dlg.positionIndex = index;
        dlg.ShowSelection();
    }
    std::int32_t Steps() { return UndoManager::Instance()->StepCount(); }

    SeriesView view;
    // Members are destroyed in reverse order: dlg goes before the drawing and the device context
    // it was given, and the receiver goes before the view it points to. Moving dlg above them
    // would turn that order round.
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
    platform::Bitmap textBitmap{10, 10};
    platform::DeviceContext textDC{textBitmap};
    FakeDrawing drawing;
    D dlg;
    CSituatieschemaObject* e0 = nullptr;
    CSituatieschemaObject* c1 = nullptr;
    CSituatieschemaObject* c2 = nullptr;
    CSituatieschemaObject* end = nullptr;
};

} // namespace

TEST_F(SerialOrderDlgTest, OpeningShowsTheCircuitTheLiteralsAndTheSortedJunctionBoxes) {
    SetLanguage(L"EN");
    // A step made before the dialog opened cannot be undone from it.
    c1->SetLabel(L"S1", false);
    // Gives the manager one step to undo. Opening then puts the undo floor one above the current
    // step, so the button is disabled although CanUndo was true before.
    UndoManager::Instance()->Commit(true);
    ASSERT_TRUE(UndoManager::Instance()->CanUndo());
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.Text(D::kCaption), L"A:1");
    EXPECT_EQ(dlg.Text(D::kAddGroup), L"Add");
    EXPECT_EQ(dlg.Text(D::kSelectionGroup), L"Select Element");
    EXPECT_EQ(dlg.Text(D::kNameLabel), L"Name");
    EXPECT_EQ(dlg.Text(D::kJunctionBoxLabel), L"Junction Box");
    EXPECT_EQ(dlg.Items(D::kJunctionBoxCombo), (Items{L"AD1", L"AD2", L"AD3"}));
    EXPECT_TRUE(dlg.IsEnabled(D::kAddKwhMeterButton));
    EXPECT_FALSE(dlg.IsEnabled(D::kUndoButton));
    EXPECT_FALSE(dlg.IsEnabled(D::kRedoButton));
    EXPECT_FALSE(dlg.IsVisible(D::kMeterConnectionCombo));
    EXPECT_EQ(UndoManager::Instance()->UndoFloor(), UndoManager::Instance()->CurrentStep() + 1);
    EXPECT_EQ(drawing.draws, 1);
}

TEST_F(SerialOrderDlgTest, AddButtonsAndJunctionBoxesFollowTheElementsKind) {
    // add covers both the meter and the transformer button. For kind 656 the input type decides:
    // at 230V everything can be added, voltage-free just junction boxes.
    struct Case {
        const char* name;
        std::int32_t kind;
        const wchar_t* inputType;
        bool add;
        bool junctionBoxes;
    } cases[] = {
        {"solar panel", CQuorvantelixDraw::kKindSolarPanel, L"", false, false},
        {"input module on 230V", 656, L"230V", true, true},
        {"voltage-free input module", 656, L"Spanningsloos", false, true},
        {"socket outlet", 406, L"", true, true},
    };
    for (const Case& c : cases) {
        SELVElement& module = view.Add<SELVElement>(90, c.kind, L"13_");
        module.SetInputType(c.inputType, false);
        Chain({&module, end});
        D form;
        form.SetDrawing(&drawing);
        form.SetElement(&module);
        form.OnInitDialog();
        EXPECT_EQ(form.IsEnabled(D::kAddKwhMeterButton), c.add) << c.name;
        EXPECT_EQ(form.IsEnabled(D::kAddTransformerButton), c.add) << c.name;
        EXPECT_EQ(form.IsEnabled(D::kJunctionBoxCombo), c.junctionBoxes) << c.name;
        EXPECT_EQ(form.Items(D::kJunctionBoxCombo).empty(), !c.junctionBoxes) << c.name;
        // The next row uses id 90 again and Find returns the first match, so this module has to
        // leave the view.
        view.elements.pop_back();
    }
}

TEST_F(SerialOrderDlgTest, MoveButtonsOfChainElementsAndJunctionBoxes) {
    c1->SetJunctionPath(L"50_");
    c2->SetJunctionPath(L"51_50_");
    e0->SetJunctionPath(L"52_");
    dlg.OnInitDialog();
    // Left is toward the chain end, right toward the element. positionIndex counts the rectangles
    // of one box over the whole drawing: box 50 lies on c2 and on c1, and c2 is drawn first, so
    // its index is 0 on c2 and 1 on c1. A chain element has no owner and the index -1.
    struct Case {
        const char* name;
        CSituatieschemaObject* selected;
        CSituatieschemaObject* owner;
        std::int32_t positionIndex;
        bool left;
        bool right;
    } cases[] = {
        // 11 is fed by 12 and feeds the element: only toward the chain end.
        {"switch feeding the element", c1, nullptr, -1, true, false},
        // 12 is fed by the chain end.
        {"switch fed by the chain end", c2, nullptr, -1, false, true},
        // Box 51 leads the path of the owner drawn first after the chain end.
        {"first box after the chain end", Box(1), c2, 0, false, true},
        {"box after another on the first owner", Box(0), c2, 0, true, true},
        {"box last on the element", Box(2), e0, 0, true, false},
        {"box between owners", Box(0), c1, 1, true, true},
    };
    for (const Case& c : cases) {
        dlg.selected = c.selected;
        dlg.owner = c.owner;
        dlg.positionIndex = c.positionIndex;
        dlg.ShowSelection();
        EXPECT_EQ(dlg.IsEnabled(D::kMoveLeftButton), c.left) << c.name;
        EXPECT_EQ(dlg.IsEnabled(D::kMoveRightButton), c.right) << c.name;
        EXPECT_TRUE(dlg.IsEnabled(D::kRemoveButton)) << c.name;
    }
}

TEST_F(SerialOrderDlgTest, VoltageFreeInputModuleMovesBoxesOnlyWithinItsOwnPath) {
    SELVElement& module = view.Add<SELVElement>(90, 656, L"12_");
    module.SetInputType(L"Spanningsloos", false);
    Chain({&module, c2, end});
    dlg.SetElement(&module);
    struct Case {
        const char* name;
        const wchar_t* path;
        std::int32_t positionIndex;
        bool left;
        bool right;
    } cases[] = {
        {"one box", L"50_", 0, false, false},
        {"first of two", L"50_51_", 0, false, true},
        {"last of two", L"51_50_", 0, true, false},
    };
    for (const Case& c : cases) {
        module.SetJunctionPath(c.path);
        dlg.OnInitDialog();
        SelectBox(0, &module, c.positionIndex);
        EXPECT_EQ(dlg.IsEnabled(D::kMoveLeftButton), c.left) << c.name;
        EXPECT_EQ(dlg.IsEnabled(D::kMoveRightButton), c.right) << c.name;
    }
    // A voltage-free module takes boxes on itself alone, so selecting the switch that feeds it
    // turns the box list off.
    dlg.selected = c2;
    dlg.ShowSelection();
    EXPECT_FALSE(dlg.IsEnabled(D::kJunctionBoxCombo));
}

TEST_F(SerialOrderDlgTest, JunctionBoxMovesSwapCrossOwnersAndUndoBringsThePathBack) {
    e0->SetJunctionPath(L"50_51_");
    c1->SetJunctionPath(L"52_");
    dlg.OnInitDialog();
    const std::int32_t before = Steps();

    // 51 swaps with 50 inside the element's path.
    SelectBox(1, e0, 1);
    dlg.OnMoveLeft();
    EXPECT_EQ(e0->GetJunctionPath(), L"51_50_");
    EXPECT_EQ(dlg.selected, Box(1));
    EXPECT_EQ(Steps(), before + 1);

    // Now first: it crosses to the end of the next owner toward the chain end.
    dlg.OnMoveLeft();
    EXPECT_EQ(e0->GetJunctionPath(), L"50_");
    EXPECT_EQ(c1->GetJunctionPath(), L"52_51_");
    EXPECT_EQ(dlg.owner, c1);
    // The crossing changes the paths of two elements yet counts as one step, which is why a single
    // undo restores both.
    EXPECT_EQ(Steps(), before + 2);

    // Last on c1: ">>>" brings it to the front of the element's path.
    dlg.OnMoveRight();
    EXPECT_EQ(c1->GetJunctionPath(), L"52_");
    EXPECT_EQ(e0->GetJunctionPath(), L"51_50_");
    EXPECT_EQ(dlg.owner, e0);

    // One undo puts the crossing back, with the box still selected.
    dlg.OnUndo();
    EXPECT_EQ(c1->GetJunctionPath(), L"52_51_");
    EXPECT_EQ(e0->GetJunctionPath(), L"50_");
    EXPECT_EQ(view.calls.back(), L"0x41");
    EXPECT_TRUE(dlg.IsEnabled(D::kUndoButton));
    EXPECT_TRUE(dlg.IsEnabled(D::kRedoButton));
}

TEST_F(SerialOrderDlgTest, AMoveWithNoOwnerBeyondTheLastChainElementChangesNothing) {
    c2->SetJunctionPath(L"50_");
    dlg.OnInitDialog();
    const std::int32_t before = Steps();
    SelectBox(0, c2, 0);
    // c2 is the last owner before the chain end, and the end takes no boxes. The path stays as it
    // was and no empty undo step is made.
    dlg.OnMoveLeft();
    EXPECT_EQ(c2->GetJunctionPath(), L"50_");
    EXPECT_EQ(Steps(), before);
}

TEST_F(SerialOrderDlgTest, RepeatedOccurrencesMoveAndGoByTheClickedOne) {
    e0->SetJunctionPath(L"50_51_50_");
    dlg.OnInitDialog();
    // The second occurrence of 50 (drawn second) moves; the first stays.
    SelectBox(0, e0, 1);
    // The path "50_51_50_" holds 50 twice; index 1 means the second one, which swaps with 51. A
    // search by id alone would stop at the first.
    dlg.OnMoveLeft();
    EXPECT_EQ(e0->GetJunctionPath(), L"50_50_51_");
    // A rank the path does not hold changes nothing.
    SelectBox(0, e0, 5);
    const std::int32_t before = Steps();
    dlg.OnMoveRight();
    EXPECT_EQ(e0->GetJunctionPath(), L"50_50_51_");
    EXPECT_EQ(Steps(), before);
}

TEST_F(SerialOrderDlgTest, RemovingAnOccurrenceJoinsTheTokensWithOneUnderscore) {
    // box is a number for Box(), not an id, so 1 stands for 51 in the path. A token is cut
    // together with one underscore: "50_51_52_" becomes "50_52_", with no doubled underscore and
    // the last one kept.
    struct Case {
        const char* name;
        const wchar_t* path;
        std::int32_t box;
        std::int32_t positionIndex;
        const wchar_t* left;
    } cases[] = {
        {"middle token", L"50_51_52_", 1, 0, L"50_52_"},
        {"first token", L"51_50_52_", 1, 0, L"50_52_"},
        {"second of two occurrences", L"50_51_50_", 0, 1, L"50_51_"},
        {"first of two occurrences", L"50_51_50_", 0, 0, L"51_50_"},
    };
    for (const Case& c : cases) {
        e0->SetJunctionPath(c.path);
        dlg.OnInitDialog();
        SelectBox(c.box, e0, c.positionIndex);
        dlg.OnRemove();
        EXPECT_EQ(e0->GetJunctionPath(), c.left) << c.name;
        EXPECT_EQ(dlg.selected, nullptr) << c.name;
    }
}

TEST_F(SerialOrderDlgTest, ChainEditsGoToTheViewAndReselectById) {
    dlg.OnInitDialog();
    dlg.selected = c1;
    dlg.ShowSelection();
    dlg.OnMoveLeft();
    EXPECT_EQ(view.calls.back(), L"0x71 -1 11");
    EXPECT_EQ(dlg.selected, c1);

    view.calls.clear();
    dlg.OnRemove();
    // The removal reaches the view as a request to link switch 11 to element 10, followed by the
    // request to set the element again. The view here leaves the chain alone, so the empty
    // selection is the dialog's own doing.
    EXPECT_EQ(view.calls, (Items{L"0x29 11 10", L"0x41"}));
    EXPECT_EQ(dlg.selected, nullptr);

    // A time switch goes by its type.
    auto& timer = view.Add(14, 641, L"13_");
    timer.SetTypeName(L"Schakelklok", false);
    c2->SetSwitchedBy(L"14_", false);
    Chain({e0, c1, c2, &timer, end});
    dlg.selected = &timer;
    view.calls.clear();
    dlg.OnRemove();
    // There are two blanks after -4: the log puts one between code and text, and the text itself
    // starts with the other.
    EXPECT_EQ(view.calls.front(), L"0x6b -4  TheType:Schakelklok");
}

TEST_F(SerialOrderDlgTest, AddingAJunctionBoxWithNothingSelectedGoesOnTheElement) {
    dlg.OnInitDialog();
    // The index counts in the sorted list AD1, AD2, AD3, not in the order AD2, AD1, AD3 that the
    // view delivered.
    dlg.OnJunctionBoxChange(1); // "AD2", box 51
    EXPECT_EQ(view.calls.back(), L"0x84 10 AD2");
    EXPECT_EQ(e0->GetJunctionPath(), L"51_");
    EXPECT_EQ(dlg.selected, Box(1));
    EXPECT_EQ(dlg.owner, e0);
    EXPECT_EQ(dlg.positionIndex, 0);
    EXPECT_EQ(dlg.Text(D::kSelectionGroup), L"Aftakdoos");
}

TEST_F(SerialOrderDlgTest, AddingAMeterLinksANewOneAndSelectsIt) {
    auto& meter = view.Add<Accessory>(60, 534, L"13_", L"kWh1");
    view.linkedId = 60;
    // Plays the view putting the meter between switch 12 and the chain end: 12 is now switched by
    // 60, and 60 already by 13. The dialog gets id 60 as the answer and has to find the meter in
    // the changed chain.
    view.whenEdited = [&](std::int32_t, const std::wstring&) {
        c2->SetSwitchedBy(L"60_", false);
        Chain({e0, c1, c2, &meter, end});
    };
    dlg.OnInitDialog();
    dlg.OnAddKwhMeter();
    EXPECT_EQ(view.calls.front(), L"0x6b -3 ->");
    EXPECT_EQ(dlg.selected, &meter);
    EXPECT_EQ(dlg.Text(D::kSelectionGroup), L"kWh Teller");
    EXPECT_EQ(dlg.Text(D::kTypeLabel), L"Aangesloten Op");
    EXPECT_TRUE(dlg.IsVisible(D::kMeterConnectionCombo));
    EXPECT_FALSE(dlg.IsVisible(D::kTypeCombo));
    // The entries come from separate queries, DALI1 and GW1 from the modules and Kast:Q1 from the
    // feeding elements, and are sorted together behind an empty one.
    EXPECT_EQ(dlg.Items(D::kMeterConnectionCombo), (Items{L"", L"DALI1", L"GW1", L"Kast:Q1"}));
    EXPECT_EQ(dlg.Text(D::kNameCombo), L"kWh1");
}

TEST_F(SerialOrderDlgTest, TransformerTypesStartWithTheFiveBuiltInOnesAndNeverRepeat) {
    auto& transformer = view.Add<Accessory>(61, 796, L"13_", L"TR1");
    transformer.SetOption(L"230VAC/24VDC");
    c2->SetSwitchedBy(L"61_", false);
    Chain({e0, c1, c2, &transformer, end});
    // Each entry reads name, underscore, type. 230VAC/24VDC is built in already and 400V/42V comes
    // twice, so the type list gains one entry: the empty one, five built-in types and 400V/42V.
    view.transformers = L"TR1_230VAC/24VDC;TR2_400V/42V;TR3_400V/42V;";
    dlg.OnInitDialog();
    dlg.selected = &transformer;
    dlg.ShowSelection();
    EXPECT_EQ(dlg.Items(D::kTypeCombo), (Items{L"", L"230VAC/12VDC", L"230VAC/24VAC", L"230VAC/24VDC",
                                               L"3x230V/3x400V+N", L"3x400V+N/3x230V", L"400V/42V"}));
    EXPECT_EQ(dlg.Items(D::kNameCombo), (Items{L"TR1", L"TR2", L"TR3"}));
    EXPECT_EQ(dlg.Text(D::kTypeCombo), L"230VAC/24VDC");
    EXPECT_EQ(dlg.Text(D::kSelectionGroup), L"Transfo");
    EXPECT_EQ(view.calls.back(), L"0x64 2 A:"); // the circuit reference
}

TEST_F(SerialOrderDlgTest, AnAppliancePluggedIntoAnOutletGetsNoNameListButItsOwnName) {
    auto& appliance = view.Add<Machine>(70, 441, L"61_");
    auto& transformer = view.Add<Accessory>(61, 796, L"10_", L"TR1");
    Chain({&appliance, &transformer, e0, c1, c2, end});
    view.transformers = L"TR1_230VAC/24VDC;TR2_400V/42V;";
    // Marks the appliance as plugged into outlet 10. The name list then holds just the
    // transformer's own TR1, although the view also reports TR2.
    view.feedingSocket = 10;
    dlg.SetElement(&appliance);
    dlg.OnInitDialog();
    EXPECT_EQ(drawing.flags, (std::array<bool, 3>{false, false, true}));
    dlg.selected = &transformer;
    dlg.ShowSelection();
    EXPECT_EQ(dlg.Items(D::kNameCombo), (Items{L"TR1"}));
    EXPECT_EQ(dlg.Items(D::kTypeCombo).back(), L"400V/42V"); // the types are still offered
}

TEST_F(SerialOrderDlgTest, FillComboFromListPutsTheEmptyEntryFirstOnlyInTheTypeAndConnectionLists) {
    dlg.FillComboFromList(L"b;A;c", D::kNameCombo);
    EXPECT_EQ(dlg.Items(D::kNameCombo), (Items{L"A", L"b"})); // the text after the last ";" is no entry
    dlg.FillComboFromList(L"x;", D::kTypeCombo);
    // A second call adds to the entries of the first: w is sorted in before x, and the empty entry
    // is not repeated.
    dlg.FillComboFromList(L"w;", D::kTypeCombo);
    EXPECT_EQ(dlg.Items(D::kTypeCombo), (Items{L"", L"w", L"x"}));
    // Even an empty text gives the connection list its empty entry.
    dlg.FillComboFromList(L"", D::kMeterConnectionCombo);
    EXPECT_EQ(dlg.Items(D::kMeterConnectionCombo), (Items{L""}));
}

TEST_F(SerialOrderDlgTest, CommitTypedTextChecksTheNameBeforeRenaming) {
    auto& meter = view.Add<Accessory>(60, 534, L"13_", L"kWh1");
    c2->SetSwitchedBy(L"60_", false);
    Chain({e0, c1, c2, &meter, end});
    const std::wstring seventeen = L"ABCDEFGHIJKLMNOPQ";
    // Blanks around the text do not count in the checks: " false " is refused and " kWh1" is taken
    // as unchanged, though it stays in the field as typed. A refused name puts kWh1 back. Eighteen
    // characters bring a message, but the name is still cut to 17 and sent.
    struct Case {
        const char* name;
        std::wstring typed;
        std::wstring request; // the rename sent, empty for none
        std::wstring message; // the start of the message shown, empty for none
        std::wstring shown;   // the name field afterwards
    } cases[] = {
        {"only blanks", L"   ", L"", L"De waarde mag niet leeg zijn.", L"kWh1"},
        {"true", L"true", L"", L"De waarde mag niet \"true\" of \"false\"", L"kWh1"},
        {"false", L" false ", L"", L"De waarde mag niet \"true\" of \"false\"", L"kWh1"},
        {"the same name", L" kWh1", L"", L"", L" kWh1"},
        {"seventeen characters", seventeen, L"0x6b 60 " + seventeen, L"", seventeen},
        {"eighteen characters", seventeen + L"R", L"0x6b 60 " + seventeen,
         L"De maximale lengte van deze waarde is 17 karakters.", seventeen},
    };
    // The view does not carry out the rename here, so the meter is kWh1 again for each row. The
    // selection is set anew because a rename whose new name is found on no element clears it.
    for (const Case& c : cases) {
        dlg.OnInitDialog();
        dlg.selected = &meter;
        dlg.ShowSelection();
        view.calls.clear();
        ui.shown.clear();
        dlg.OnEditText(D::kNameCombo, c.typed);
        const std::int32_t focus = dlg.FocusOkRequests();
        EXPECT_TRUE(dlg.PreTranslateMessage(D::Input::EnterKey)) << c.name;
        const auto rename = std::find_if(view.calls.begin(), view.calls.end(),
                                         [](const std::wstring& s) { return s.rfind(L"0x6b 60", 0) == 0; });
        EXPECT_EQ(rename == view.calls.end() ? L"" : *rename, c.request) << c.name;
        const auto messages = ui.Messages();
        EXPECT_EQ(messages.empty() ? L"" : messages.front().substr(0, c.message.size()), c.message) << c.name;
        // Without a request the commit is finished at once and asks for the focus on OK, one more
        // than the running count taken before. With a request the row checks the armed timer
        // instead, and the shown text is not compared.
        if (c.request.empty()) {
            EXPECT_EQ(dlg.Text(D::kNameCombo), c.shown) << c.name;
            EXPECT_EQ(dlg.FocusOkRequests(), focus + 1) << c.name;
        } else {
            EXPECT_TRUE(dlg.IsTimerArmed()) << c.name;
        }
    }
    // Escape never closes the dialog, and a click elsewhere commits first.
    EXPECT_TRUE(dlg.PreTranslateMessage(D::Input::EscapeKey));
    EXPECT_FALSE(dlg.PreTranslateMessage(D::Input::Other));
}

// The message box runs a nested loop in which a click commits again: that
// nested commit returns at once.
TEST_F(SerialOrderDlgTest, ACommitWhileOneRunsReturnsAtOnce) {
    class ReentrantUi : public testing_support::ScriptedUi {
    public:
        void ShowMessageBox(const std::wstring& caption, const std::wstring& text,
                            platform::MessageIcon icon) override {
            ScriptedUi::ShowMessageBox(caption, text, icon);
            if (during) {
                // The action is moved out and cleared before it runs, so a message box opened from
                // inside it cannot start it again without end. The explicit nullptr is needed
                // because a moved-from std::function has no specified state.
                auto nested = std::move(during);
                during = nullptr;
                nested();
            }
        }
        std::function<void()> during;
    } reentrant;
    auto& meter = view.Add<Accessory>(60, 534, L"13_", L"kWh1");
    c2->SetSwitchedBy(L"60_", false);
    Chain({e0, c1, c2, &meter, end});
    dlg.OnInitDialog();
    dlg.selected = &meter;
    dlg.ShowSelection();
    dlg.OnEditText(D::kNameCombo, L"");
    // The empty name brings up the first message. While that is open, the nested commit finds the
    // text "true", which would bring up a second, so a single message at the end proves that it
    // returned early.
    reentrant.during = [&] {
        dlg.OnEditText(D::kNameCombo, L"true");
        dlg.PreTranslateMessage(D::Input::LeftButtonDown);
    };
    dlg.CommitTypedText();
    EXPECT_EQ(reentrant.Messages().size(), 1u);
}

TEST_F(SerialOrderDlgTest, RenamingReselectsTheTransformerUnderItsNewName) {
    auto& transformer = view.Add<Accessory>(61, 796, L"13_", L"TR1");
    c2->SetSwitchedBy(L"61_", false);
    Chain({e0, c1, c2, &transformer, end});
    // A rename carries the element's id as the code and the new name as the text, here 61 and TR9.
    // Setting the label at once lets the dialog find the transformer under its new name
    // afterwards.
    view.whenEdited = [&](std::int32_t code, const std::wstring& text) {
        if (code == 61) {
            transformer.SetLabel(text, false);
        }
    };
    dlg.OnInitDialog();
    dlg.selected = &transformer;
    dlg.ShowSelection();
    dlg.ApplyMeterTransformerEdit(true, L"TR9", 796);
    EXPECT_EQ(dlg.selected, &transformer);
    EXPECT_EQ(view.calls[view.calls.size() - 2], L"0x6b 61 TR9");
    EXPECT_EQ(view.calls.back(), L"0x41");

    view.whenEdited = nullptr; // the view refuses: no element bears the name
    // The label is still TR9, so nothing is found under TR7 and the selection is dropped. The
    // timer then shows the group text for an empty selection.
    dlg.ApplyMeterTransformerEdit(true, L"TR7", 796);
    EXPECT_EQ(dlg.selected, nullptr);
    dlg.OnTimer();
    EXPECT_FALSE(dlg.IsTimerArmed());
    EXPECT_EQ(dlg.Text(D::kSelectionGroup), L"Selecteer Element");
}

TEST_F(SerialOrderDlgTest, PreviewPlacesRectanglesInDisplayCoordinatesAndHitTestsThem) {
    e0->SetJunctionPath(L"50_");
    dlg.OnInitDialog();
    // Drawn at (50, 390) upward: c2 at x 50, c1 at 100, box 50 at 150, e0 at 180.
    // dy centres the 60-high drawing: (440 + 330 - 390) / 2 - 330 = -140.
    EXPECT_EQ(c2->GetPositionRects().front(), (platform::Rect{50, 190, 90, 250}));
    EXPECT_EQ(c1->GetPositionRects().front(), (platform::Rect{100, 190, 140, 250}));
    EXPECT_EQ(Box(0)->GetPositionRects().front(), (platform::Rect{150, 210, 170, 230}));
    EXPECT_EQ(Box(0)->GetPositionSheets(), (Items{L"0"}));

    // Clicks are tested in display coordinates: (110, 200) lies in c1's rectangle, x 100 to 140
    // and y 190 to 250. A chain element is selected without an owner; a box needs one to tell
    // whose path it is on.
    dlg.OnLButtonDown({110, 200});
    EXPECT_EQ(dlg.selected, c1);
    EXPECT_EQ(dlg.owner, nullptr);
    dlg.OnLButtonDown({160, 220});
    EXPECT_EQ(dlg.selected, Box(0));
    EXPECT_EQ(dlg.positionIndex, 0);
    EXPECT_EQ(dlg.owner, e0); // the nearest chain element to its right
    dlg.OnLButtonDown({400, 50});
    EXPECT_EQ(dlg.selected, nullptr);
    EXPECT_FALSE(dlg.IsEnabled(D::kRemoveButton));
}

TEST_F(SerialOrderDlgTest, PreviewFramesTheSelectionInRedAndItsGroupInGreen) {
    dlg.OnInitDialog();
    dlg.OnLButtonDown({110, 200});
    // The unusual starting colour makes sure that the white checked at (600, 50) was painted and
    // is not left over.
    platform::Bitmap shown(D::kDisplayWidth, D::kDisplayHeight, platform::Rgb(1, 2, 3));
    platform::DeviceContext target(shown);
    dlg.OnDrawItem(target);
    // c1's rectangle (100, 190, 140, 250): its frame in red, the group frame
    // 5 to the left, 20 above; the drawing's black elsewhere.
    EXPECT_EQ(shown.GetPixel(100, 220), platform::Rgb(225, 0, 0));
    EXPECT_EQ(shown.GetPixel(95, 220), platform::Rgb(0, 255, 0));
    EXPECT_EQ(shown.GetPixel(120, 170), platform::Rgb(0, 255, 0));
    EXPECT_EQ(shown.GetPixel(60, 220), platform::kBlack);
    EXPECT_EQ(shown.GetPixel(600, 50), platform::kWhite);

    // A position the last drawing did not make frames nothing.
    dlg.selected = Box(0);
    // Box 50 is on no path in this test, so it has no rectangle to frame. c1's edge is black again
    // after the redraw, which shows that the earlier frame did not stay in the stored preview.
    dlg.positionIndex = 3;
    dlg.OnDrawItem(target);
    EXPECT_EQ(shown.GetPixel(100, 220), platform::kBlack);
}

TEST_F(SerialOrderDlgTest, ALargeDrawingGrowsTheBitmapIsShownReducedAndResetsAfterClosing) {
    // The drawing starts at x 50 and asks for 1740 more, so it ends at 1790; with 50 to spare on
    // the right that makes 1840.
    drawing.width = 1740; // needs 1840 x 440: twice the display
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.previewWidth, 1840);
    EXPECT_EQ(dlg.previewHeight, 440);
    EXPECT_EQ(dlg.PreviewBitmap().Width(), 1840);
    // The first pass finds the bitmap too small, and the second draws again on the enlarged one.
    EXPECT_EQ(drawing.draws, 2);
    // c1 was drawn at (100, 190) in the bitmap: at half its x on the display.
    EXPECT_EQ(c1->GetPositionRects().front(), (platform::Rect{50, 190, 70, 250}));
    // Clicks go by the reduced rectangles: x 60 lies in c1's 50 to 70, whereas unreduced it would
    // fall on c2, drawn from 50 to 90.
    dlg.OnLButtonDown({60, 200});
    EXPECT_EQ(dlg.selected, c1);

    // It never shrinks while open, and a drawing that keeps growing is kept after one growth.
    drawing.width = 100;
    dlg.BuildPreview();
    EXPECT_EQ(dlg.previewWidth, 1840);
    drawing.draws = 0;
    drawing.width = 5000;
    dlg.BuildPreview();
    EXPECT_EQ(drawing.draws, 2);

    dlg.ResetPreviewSurface();
    EXPECT_EQ(dlg.previewWidth, D::kDisplayWidth);
    EXPECT_EQ(dlg.PreviewBitmap().Width(), D::kDisplayWidth);
    EXPECT_EQ(dlg.PreviewBitmap().Height(), D::kDisplayHeight);
    EXPECT_EQ(dlg.PreviewBitmap().GetPixel(60, 220), platform::kWhite);
    EXPECT_TRUE(c1->GetPositionRects().empty());
}

// The view may put new objects in place of the chain's elements while it
// links a meter: the box's owner is the new object afterwards, never the old.
TEST_F(SerialOrderDlgTest, AnOwnerTheViewReplacesIsFoundAgainById) {
    c1->SetJunctionPath(L"50_");
    auto& meter = view.Add<Accessory>(60, 534, L"13_", L"kWh1");
    view.linkedId = 60;
    CSituatieschemaObject* replaced = nullptr;
    view.whenEdited = [&](std::int32_t, const std::wstring&) {
        // The copy keeps id 11 and the path "50_". Storing it in the view destroys the old c1, so
        // the owner the dialog holds is a dangling pointer until it is looked up again by id.
        auto fresh = std::make_unique<CSituatieschemaObject>(*c1);
        replaced = fresh.get();
        for (auto& e : view.elements) {
            if (e.get() == c1) {
                e = std::move(fresh);
                break;
            }
        }
        // This has to come before Chain, which writes through c1; the old pointer no longer leads
        // to an object.
        c1 = replaced;
        c2->SetSwitchedBy(L"60_", false);
        Chain({e0, c1, c2, &meter, end});
    };
    dlg.OnInitDialog();
    SelectBox(0, c1, 0);
    dlg.OnAddKwhMeter();
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(dlg.owner, replaced);
    EXPECT_EQ(dlg.selected, &meter);
}
