// An edit touches only what it changes, with every result a full rebuild
// gives: a table of edits applied to the Demo in a window that paints when
// the view asks, once by the view as the program runs it (the chains and
// indexes told of what each edit changed, the screen drawn again only where
// it differs) and once by a view that builds every chain anew after every
// change and after every edit, walks every look-up and draws every paint in
// full. After each edit the texts and chains every element stores and the
// pictures the window shows are the same in both, the indexes answer as the
// walks do, and an edit of a symbol on a plan built a few chains, never all
// of them.

#include "view/view/CQuorvantelixView.h"

#include "common/CurrentPageIndices.h"
#include "common/QuestionDlg.h"
#include "model/LightPoint.h"
#include "model/Plug.h"
#include "model/Switch.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "project/ComponentNames.h"
#include "project/ProjectFolders.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <iterator>
#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// One size serves the bitmap, the view's first layout and the paints, so pictures of different
// runs can be compared byte for byte.
constexpr std::int32_t kClientWidth = 1450;
constexpr std::int32_t kClientHeight = 850;
constexpr std::int32_t kDeleteKey = 0x2E;

// The canvas: every repaint the view asks for is painted before the call returns.
class PaintingWindow : public ViewWindow {
public:
    explicit PaintingWindow(CQuorvantelixView& view) : view_(view) {}
    // A request has three outcomes: dropped, painted into a scratch bitmap, or painted into the
    // screen bitmap. The first two leave the picture that tests compare as it was.
    void RepaintNow() override {
        // A held request is forgotten, not queued. Whoever clears the flag has to ask for a paint
        // again to see the changes.
        if (held) {
            return;
        }
        // Here the view does get its paint call, but with 4 by 4 pixels to draw in, and the result
        // is thrown away with the bitmap.
        if (tiny) {
            platform::Bitmap small(4, 4);
            platform::DeviceContext dc(small);
            view_.OnPaint(dc, 4, 4);
            return;
        }
        // The same bitmap is painted over again and again. A partial paint therefore relies on the
        // pixels left by earlier paints, and a region it wrongly skips stays visible as an old
        // picture.
        platform::DeviceContext dc(screen);
        view_.OnPaint(dc, kClientWidth, kClientHeight);
    }
    platform::Bitmap screen{kClientWidth, kClientHeight};
    bool held = false;
    bool tiny = false;

private:
    CQuorvantelixView& view_;
};

// What an edit left: the chain every element stores, by ids, and the picture shown.
struct Outcome {
    std::vector<std::string> chains;
    std::vector<std::uint8_t> picture;
};

// The fixture's parts are public: the table of edits below reaches them.
class EditUpkeepTest : public ::testing::Test {
public:
    // The view gets its client size before any project is loaded, and a blank start page that the
    // fixture owns.
    EditUpkeepTest() {
        view.OnInitialUpdate(kClientWidth, kClientHeight);
        view.Home = &blankStartPage;
    }
    // The window is detached first, so that nothing the clearing does can reach it. Recording and
    // the current page indices are global and would otherwise leak into the next test.
    ~EditUpkeepTest() override {
        view.SetWindow(nullptr);
        view.ClearProject(false);
        UndoRecordingEnabled = false;
        ClearCurrentPageIndices();
    }

    // Can be called again within one test: it closes the project, puts the Demo files back and
    // loads them anew, so both runs start from equal content. The flag picks the view that uses
    // indexes and partial paints, or the one that rebuilds and walks.
    void Open(bool indexed) {
        // Each run answers its own questions.
        ui.answers.clear();
        view.SetWindow(nullptr);
        view.ClearProject(false);
        ASSERT_TRUE(InstallDemoVersion());
        ASSERT_TRUE(PrepareDemoFiles());
        ASSERT_TRUE(view.LoadProjectPages(L"Demo"));
        // The mode is set before the window is attached, so the pictures are painted in the chosen
        // mode from the start.
        view.UseIndexesAndShortcuts(indexed);
        view.SetWindow(&window);
        // Emptied before recording is switched on, so an undo in the tests cannot reach back past
        // the opening.
        UndoManager::Instance()->ClearHistory();
        UndoRecordingEnabled = true;
        ShowPlan(L"Gelijkvloers_Verlichting");
    }

    // Gives the position in the page list, or -1 when no plan has the name.
    std::int32_t PlanNamed(const std::wstring& name) const {
        std::int32_t index = 0;
        for (const SituatieSchemaData& page : view.SituatieSchemaPages) {
            if (page.GetName() == name) {
                return index;
            }
            ++index;
        }
        return -1;
    }
    // Looks the page up by its position at the time of the call. Deleting a plan page can shift
    // positions, so ShowPlan has to run again before this is used after such a deletion.
    SituatieSchemaData& Plan() { return *std::next(view.SituatieSchemaPages.begin(), plan); }
    // The plan shown over its floor plan, as its tab shows it.
    void ShowPlan(const std::wstring& name) {
        plan = PlanNamed(name);
        ASSERT_NE(plan, -1);
        // The floor is the part before the underscore: "Gelijkvloers_Verlichting" is shown over
        // the floor plan "Gelijkvloers".
        const std::wstring floor = name.substr(0, name.find(L'_'));
        std::int32_t floorIndex = 0;
        for (const FloorplanData& page : view.FloorplanPages) {
            if (page.GetName() == floor) {
                break;
            }
            ++floorIndex;
        }
        view.SelectPlanPage(floorIndex, plan);
    }
    // The element selected as a click selects it: its index in its list and its kind.
    template <typename List> void Select(List& list, std::size_t index) {
        ASSERT_LT(index, list.size());
        // A multiple selection left by an earlier edit is dropped, so that the command which
        // follows acts on this one element.
        view.MultiSelection.clear();
        // The view's selected id is a position in the list, not the element's own id. The kind is
        // read from the element now, because an earlier edit may have altered it.
        view.SelectedId = static_cast<std::int32_t>(index);
        view.SelectedType = std::next(list.begin(), static_cast<std::ptrdiff_t>(index))->GetKindId();
    }
    // The element dragged by the offset and dropped, as the mouse drops it; it stays selected.
    template <typename List> void Move(List& list, std::size_t index, platform::Point by) {
        Select(list, index);
        const platform::Point start = std::next(list.begin(), static_cast<std::ptrdiff_t>(index))->GetStart();
        // No mouse moves are sent. The release handler works from these three values: a drag under
        // way, where it began, and where it is now. The flag is cleared afterwards so that the
        // next edit does not count as a drag.
        view.Dragging = true;
        view.PressPoint = start;
        view.CurrentPoint = {start.x + by.x, start.y + by.y};
        ASSERT_TRUE(view.OnLButtonUpSituationPlan());
        view.Dragging = false;
    }
    // A click of the tool at a page point of the shown plan.
    void Place(std::int32_t tool, std::int32_t cursor, platform::Point at) {
        view.StartSymbolPlacement(tool, cursor, -1);
        // With nothing selected and both points equal, the release is a plain click that puts down
        // the tool's symbol instead of moving an element. Ending the tool afterwards keeps it from
        // acting in later edits.
        view.SelectedId = -1;
        view.SelectedType = -100;
        view.Dragging = false;
        view.PressPoint = view.CurrentPoint = at;
        ASSERT_TRUE(view.OnLButtonUpSituationPlan());
        view.FinishDrawingTool(false);
    }

    // Every element with a chain, by where it stands (ids differ from one
    // open to the next: new elements take the next free one): its designation,
    // its switched-by text and the places of the elements of its chain.
    Outcome Now() {
        // A vector, because the rows must come out in the same order in both runs; the maps below
        // serve for look-ups alone.
        std::vector<std::pair<const CSituatieschemaObject*, std::string>> places;
        // Builds names such as "Gelijkvloers_Verlichting light#0". Numbering starts at 0 for each
        // list, so a name depends on order within the list and not on ids.
        const auto placesOf = [&](const std::string& where, const auto& list) {
            std::int32_t i = 0;
            for (const auto& element : list) {
                places.emplace_back(&element, where + "#" + std::to_string(i++));
            }
        };
        for (const SituatieSchemaData& page : view.SituatieSchemaPages) {
            const std::wstring name = page.GetName();
            // Wide characters are narrowed one by one. The rows need to be equal between runs, not
            // to be exact text.
            const std::string where(name.begin(), name.end());
            placesOf(where + " outlet", page.Plugs());
            placesOf(where + " light", page.LightPoints());
            placesOf(where + " appliance", page.Machines());
            placesOf(where + " switch", page.Switches());
            placesOf(where + " accessory", page.Accessories());
            placesOf(where + " inverter", page.Inverters());
            placesOf(where + " alarm", page.Alarms());
            placesOf(where + " panel", page.SolarPanels());
        }
        std::int32_t b = 0;
        for (const BoxData& box : view.BoxPages) {
            const std::string where = "box" + std::to_string(b++);
            placesOf(where + " device", box.ProtectionDevices());
            std::int32_t c = 0;
            for (const ExternalElement& component : box.OtherComponents()) {
                // A component and its contact both carry chains and share a number, component#0
                // with contact#0, so the counter goes up on the second of the two lines only.
                places.emplace_back(&component, where + " component#" + std::to_string(c));
                places.emplace_back(&component.GetContact(), where + " contact#" + std::to_string(c++));
            }
            placesOf(where + " switch", box.Switches());
        }
        std::int32_t h = 0;
        for (const SELVData& page : view.SELVPages) {
            const std::string where = "home automation" + std::to_string(h++);
            placesOf(where + " module", page.Modules());
            placesOf(where + " supply", page.Supplies());
        }
        // Two look-ups are needed: chains hold pointers, while the switched-by text holds ids.
        std::unordered_map<const CSituatieschemaObject*, std::string> placeOf(places.begin(), places.end());
        std::unordered_map<std::int32_t, std::string> placeOfId;
        for (const auto& [element, place] : places) {
            placeOfId.emplace(element->GetId(), place);
        }
        Outcome outcome;
        for (const auto& [element, place] : places) {
            const std::wstring circuit = element->GetCircuitName();
            std::string row = place + " " + std::string(circuit.begin(), circuit.end()) + " [";
            // The switched-by text, each id told by where its element stands.
            const std::wstring& text = element->GetSwitchedBy();
            // Takes the ids apart at the underscores. With "32_41_" the first token is "32" and
            // the next start is 3; the second is "41" and the next start is 6, the length, which
            // ends the loop. A last id without an underscore is cut at the end of the text.
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = std::min(text.find(L'_', at), text.size());
                const std::wstring token = text.substr(at, end - at);
                const auto named = placeOfId.find(static_cast<std::int32_t>(std::wcstol(token.c_str(), nullptr, 10)));
                // An id that no listed element bears stays in the row as its digits, so a leftover
                // reference still shows up in the comparison.
                row += (named == placeOfId.end() ? std::string(token.begin(), token.end()) : named->second) + "_";
                at = end + 1;
            }
            row += "]:";
            for (const CSituatieschemaObject* entry : element->GetConnectionChain()) {
                // The pointer is only looked up, not followed. A chain entry whose element has
                // ended is therefore reported as "gone" instead of being read.
                const auto it = placeOf.find(entry);
                row += " " + (it == placeOf.end() ? std::string("gone") : it->second);
            }
            outcome.chains.push_back(row);
        }
        // No paint is asked for here. The picture is what the edit itself brought onto the screen,
        // so an edit that forgets to repaint is caught.
        outcome.picture = window.screen.ToRgb();
        return outcome;
    }

    // The answer of the view that walks every look-up.
    template <typename F> std::int32_t Walked(F&& f) {
        // Meant for the view in indexed mode, because it switches that mode back on at the end
        // whatever it was before.
        view.UseIndexesAndShortcuts(false);
        const std::int32_t answer = f();
        view.UseIndexesAndShortcuts(true);
        return answer;
    }

    // Every id of the project looked up through the indexes and by the walks.
    void ExpectTheIndexesToAnswerAsTheWalks(const std::string& when) {
        // The ids come from the pages themselves and not from an index, so an element missing from
        // an index is still asked for.
        std::vector<std::int32_t> ids;
        const auto idsOf = [&](auto& list) {
            for (auto& element : list) {
                ids.push_back(element.GetId());
            }
        };
        for (SituatieSchemaData& page : view.SituatieSchemaPages) {
            idsOf(page.Plugs());
            idsOf(page.LightPoints());
            idsOf(page.Machines());
            idsOf(page.Switches());
            idsOf(page.Accessories());
            idsOf(page.Inverters());
            idsOf(page.Alarms());
            idsOf(page.SolarPanels());
        }
        for (BoxData& box : view.BoxPages) {
            idsOf(box.ProtectionDevices());
            idsOf(box.OtherComponents());
            for (ExternalElement& component : box.OtherComponents()) {
                ids.push_back(component.GetContact().GetId());
            }
            idsOf(box.Switches());
        }
        for (SELVData& page : view.SELVPages) {
            idsOf(page.Modules());
            idsOf(page.Supplies());
        }
        // An id meant to match no element, so that both ways must also agree on finding nothing.
        ids.push_back(999999);
        for (const std::int32_t id : ids) {
            // Addresses are compared: both ways must give the very same object, or both null.
            EXPECT_EQ(view.FindChainMember(id), view.WalkForChainMember(id)) << when << ": chain member " << id;
            EXPECT_EQ(view.FindElementById(id), view.WalkForElementById(id)) << when << ": element " << id;
            EXPECT_EQ(view.FindPlanElementById(id), view.WalkForPlanElementById(id)) << when << ": plan element " << id;
            // Listing all and stopping at the first are separate answers: the first one found need
            // not be the first of the sorted list, so the order in which the index yields elements
            // matters too.
            for (const bool firstOnly : {false, true}) {
                std::wstring indexedText;
                std::wstring walkedText;
                std::int32_t indexedKind = 0;
                std::int32_t walkedKind = 0;
                // Both start from the same value, because the reference is read as well as written
                // by the look-up.
                std::int32_t indexedReference = 2;
                std::int32_t walkedReference = 2;
                const CSituatieschemaObject* indexed =
                    view.FindSwitchingModule(id, indexedText, firstOnly, false, indexedKind, indexedReference);
                const CSituatieschemaObject* walked =
                    view.WalkForSwitchingModule(id, walkedText, firstOnly, false, walkedKind, walkedReference);
                EXPECT_EQ(indexed, walked) << when << ": what switches through " << id;
                EXPECT_EQ(indexedText, walkedText) << when << ": what switches through " << id;
                EXPECT_EQ(indexedKind, walkedKind) << when << ": what switches through " << id;
                EXPECT_EQ(indexedReference, walkedReference) << when << ": what switches through " << id;
            }
            // This count has no walking twin to call, so the same method is run a second time with
            // the indexes off.
            EXPECT_EQ(view.CountElementsFedBy(id, false), Walked([&] { return view.CountElementsFedBy(id, false); }))
                << when << ": fed by " << id;
        }
    }

    // The order of these members matters. They end from the bottom up, so the window and the
    // receiver, which both refer to the view, go before it, and the start page and the scripted
    // answers outlast it.
    OpenProjectFixture project{L"Demo"};
    testing_support::ScriptedUi ui;
    CQuorvantelixView::StartPage blankStartPage;
    CQuorvantelixView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver{&view};
    PaintingWindow window{view};
    std::int32_t plan = -1;
};

void ExpectTheSameRows(const std::vector<std::string>& indexed, const std::vector<std::string>& rebuilt,
                       const char* when) {
    // A difference in length is reported once, then the rows both lists have are compared.
    EXPECT_EQ(indexed.size(), rebuilt.size()) << when;
    // Stops after eight differing rows, since one misplaced element can alter a great many of
    // them.
    std::int32_t shown = 0;
    for (std::size_t i = 0; i < std::min(indexed.size(), rebuilt.size()) && shown < 8; ++i) {
        if (indexed[i] != rebuilt[i]) {
            ADD_FAILURE() << when << "\n  indexed: " << indexed[i] << "\n  rebuilt: " << rebuilt[i];
            ++shown;
        }
    }
}

struct Edit {
    // Named in the failure messages, as the edits run in one long sequence.
    const char* name;
    // Whether the edit changes symbols of a plan only, so that it builds a few chains.
    bool onPlan;
    // Whether it adds or removes elements: then every chain ends as a rebuild of all builds it.
    bool changesLists;
    // Assertions inside these functions leave only the function, not the test, so the caller has
    // to ask for a fatal failure after each one.
    std::function<void(EditUpkeepTest&)> apply;
};

// The edits form one sequence on one open project: each starts from what those before it left. An
// undo row takes back the latest step still standing, and many rows pick "the last element" put
// there by an earlier row. Adding, moving or dropping a row therefore changes what later rows do.
std::vector<Edit> Edits() {
    return {
        {"a light point placed", true, true,
         [](EditUpkeepTest& t) {
             // The count is taken first and checked after the edit. Without that, an edit that did
             // nothing in either run would pass the comparison.
             const std::size_t before = t.Plan().LightPoints().size();
             t.Place(405, 404, {300, 720});
             ASSERT_EQ(t.Plan().LightPoints().size(), before + 1);
         }},
        {"the light point put on a circuit", true, false,
         [](EditUpkeepTest& t) {
             // New elements go to the end of their list, so the last one is the light point just
             // placed.
             t.Select(t.Plan().LightPoints(), t.Plan().LightPoints().size() - 1);
             std::wstring circuit = t.Plan().LightPoints().front().GetCircuitName();
             t.view.OnSetSharedCircuit(2, circuit);
         }},
        {"a switch placed and made to switch it", true, true,
         [](EditUpkeepTest& t) {
             t.Place(476, 419, {360, 720});
             // No selection is made in between: the setting acts on the selection that placing the
             // switch left. The text joins a group name and the light point's circuit name with a
             // semicolon.
             t.view.OnSetSwitchedElement(-1, L"Verlichtingspunten;" + t.Plan().LightPoints().back().GetCircuitName());
         }},
        {"a linked group: two two-way switches on one light point", true, true,
         [](EditUpkeepTest& t) {
             const std::wstring circuit = t.Plan().LightPoints().front().GetCircuitName();
             // Both switches are given the same circuit, which is what ties them into one group;
             // they stand 60 apart.
             for (const std::int32_t x : {420, 480}) {
                 t.Place(480, 511, {x, 720});
                 t.view.OnSetSwitchedElement(-1, L"Verlichtingspunten;" + circuit);
             }
         }},
        {"a light point's label", true, false,
         [](EditUpkeepTest& t) {
             t.Select(t.Plan().LightPoints(), 1);
             t.view.OnSetSymbolAttribute(-10, L"L9");
         }},
        {"a switch's label", true, false,
         [](EditUpkeepTest& t) {
             t.Select(t.Plan().Switches(), 0);
             t.view.OnSetSymbolAttribute(-10, L"S9");
         }},
        {"a switch made a push button", true, false,
         [](EditUpkeepTest& t) {
             t.Select(t.Plan().Switches(), t.Plan().Switches().size() - 1);
             std::wstring type = L"Drukknop";
             t.view.OnSetSwitchAttribute(0, type);
         }},
        {"a light point moved", true, false,
         [](EditUpkeepTest& t) {
             t.Select(t.Plan().LightPoints(), 2);
             const platform::Point from = t.Plan().LightPoints().begin()->GetStart();
             const platform::Point start = std::next(t.Plan().LightPoints().begin(), 2)->GetStart();
             (void)from;
             t.view.Dragging = true;
             t.view.PressPoint = start;
             t.view.CurrentPoint = {start.x + 20, start.y + 10};
             ASSERT_TRUE(t.view.OnLButtonUpSituationPlan());
             t.view.Dragging = false;
             // Makes sure the drop really moved the light point, so that the two rows after this
             // one have a move to undo and redo.
             ASSERT_EQ(std::next(t.Plan().LightPoints().begin(), 2)->GetStart().x, start.x + 20);
         }},
        {"the move undone", true, false, [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"and redone", true, false, [](EditUpkeepTest&) { UndoManager::Instance()->Redo(); }},
        {"a switch deleted with the Delete key", true, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.Plan().Switches().size();
             t.Select(t.Plan().Switches(), 0);
             t.view.OnKeyDown(kDeleteKey, {});
             ASSERT_EQ(t.Plan().Switches().size(), before - 1);
         }},
        {"the deletion undone", true, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.Plan().Switches().size();
             UndoManager::Instance()->Undo(false);
             ASSERT_EQ(t.Plan().Switches().size(), before + 1);
         }},
        {"the deletion redone", true, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.Plan().Switches().size();
             UndoManager::Instance()->Redo();
             ASSERT_EQ(t.Plan().Switches().size(), before - 1);
         }},
        {"a light point deleted", true, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.Plan().LightPoints().size();
             t.Select(t.Plan().LightPoints(), 0);
             t.view.OnKeyDown(kDeleteKey, {});
             ASSERT_EQ(t.Plan().LightPoints().size(), before - 1);
         }},
        {"a socket outlet placed on the other plan and put on a circuit", true, true,
         [](EditUpkeepTest& t) {
             t.ShowPlan(L"Gelijkvloers_Stopcontacten");
             const std::wstring circuit = t.Plan().Plugs().front().GetCircuitName();
             t.Place(406, 401, {300, 740});
             // The last character is cut off to get from a circuit to the device that feeds it:
             // "K1:A1" becomes "K1:A". This holds while the circuit number has one digit.
             t.view.OnSetModuleSupply(0, circuit.substr(0, circuit.size() - 1));
         }},
        {"an appliance plugged into it", true, true,
         [](EditUpkeepTest& t) {
             // The reference stays good while the appliance is placed, because that goes into a
             // different list.
             const Plug& outlet = t.Plan().Plugs().back();
             t.Place(457, 474, {outlet.GetStart().x + 60, outlet.GetStart().y + 40});
             t.view.OnSetApplianceConnection(0, outlet.GetCircuitName());
             ASSERT_TRUE(t.Plan().Machines().back().IsPluggedInto(&outlet));
         }},
        {"a socket outlet's label", true, false,
         [](EditUpkeepTest& t) {
             t.Select(t.Plan().Plugs(), 0);
             t.view.OnSetSymbolAttribute(-10, L"P9");
         }},
        {"the outlet with its appliance deleted", true, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.Plan().Plugs().size();
             // The last outlet is the one placed a few rows earlier, with the appliance plugged
             // into it; the label row in between touched outlet 0.
             t.Select(t.Plan().Plugs(), before - 1);
             t.view.OnKeyDown(kDeleteKey, {});
             ASSERT_EQ(t.Plan().Plugs().size(), before - 1);
         }},
        {"that undone", true, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.Plan().Plugs().size();
             UndoManager::Instance()->Undo(false);
             ASSERT_EQ(t.Plan().Plugs().size(), before + 1);
         }},
        {"an appliance's power", true, false,
         [](EditUpkeepTest& t) {
             t.Select(t.Plan().Machines(), 0);
             std::wstring power = L"3000";
             ASSERT_EQ(t.view.OnSetApplianceAttribute(0, power), 1);
         }},
        {"an accessory placed, its power set", true, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.Plan().Accessories().size();
             t.Place(524, 525, {560, 740});
             ASSERT_EQ(t.Plan().Accessories().size(), before + 1);
             // The old count is the position of the element just added.
             t.Select(t.Plan().Accessories(), before);
             t.view.OnSetAccessoryField(1, L"100");
         }},
        {"a telecom outlet placed, its label set", true, true,
         [](EditUpkeepTest& t) {
             t.Place(521, 522, {620, 740});
             // A size of exactly 1 also shows that the plan had none before, so position 0 is the
             // new one. The detector, inverter and solar panel rows rely on the same.
             ASSERT_EQ(t.Plan().Telecoms().size(), 1u);
             t.Select(t.Plan().Telecoms(), 0);
             std::wstring label = L"T1";
             ASSERT_EQ(t.view.OnSetTelecomAttribute(2, label), 1);
         }},
        {"a detector placed, its sound level set", true, true,
         [](EditUpkeepTest& t) {
             t.Place(745, 733, {680, 740});
             ASSERT_EQ(t.Plan().Alarms().size(), 1u);
             t.Select(t.Plan().Alarms(), 0);
             t.view.OnSetAlarmField(1, L"85");
         }},
        {"the detector copied and pasted", true, true,
         [](EditUpkeepTest& t) {
             t.Select(t.Plan().Alarms(), 0);
             t.view.OnCopy();
             t.view.OnPasteCommand();
             ASSERT_EQ(t.Plan().Alarms().size(), 2u);
         }},
        {"an inverter placed and earthed", true, true,
         [](EditUpkeepTest& t) {
             t.Place(613, 844, {740, 740});
             ASSERT_EQ(t.Plan().Inverters().size(), 1u);
             t.Select(t.Plan().Inverters(), 0);
             std::wstring none;
             t.view.OnSetInverterAttribute(0, none);
         }},
        {"a solar panel drawn, its width set", true, true,
         [](EditUpkeepTest& t) {
             // Panels are drawn by dragging, so the click helper does not serve here: the drag
             // runs 30 to the right from (800, 740).
             t.view.StartSymbolPlacement(-8, 843, -1);
             t.view.SelectedId = -1;
             t.view.SelectedType = -100;
             t.view.Dragging = true;
             t.view.PressPoint = {800, 740};
             t.view.CurrentPoint = {830, 740};
             // A row of one panel.
             t.ui.dialogs["QuestionDlg"] = [](platform::DialogForm& form) {
                 // The dialog opens from within the release handler, so this answer must be in
                 // place before the button goes up. It is taken out afterwards, so that it cannot
                 // answer for a later edit.
                 static_cast<QuestionDlg&>(form).OnOK(L"1");
                 return platform::DialogResult::Ok;
             };
             ASSERT_TRUE(t.view.OnLButtonUpSituationPlan());
             t.ui.dialogs.erase("QuestionDlg");
             t.view.Dragging = false;
             t.view.FinishDrawingTool(false);
             ASSERT_EQ(t.Plan().SolarPanels().size(), 1u);
             t.Select(t.Plan().SolarPanels(), 0);
             std::wstring width = L"1.2";
             t.view.OnSetSolarPanelAttribute(2, width);
         }},
        {"the width undone", true, false, [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"the width redone", true, false, [](EditUpkeepTest&) { UndoManager::Instance()->Redo(); }},
        {"the solar panel copied and pasted", true, true,
         [](EditUpkeepTest& t) {
             t.Select(t.Plan().SolarPanels(), 0);
             t.view.OnCopy();
             t.view.OnPasteCommand();
             ASSERT_EQ(t.Plan().SolarPanels().size(), 2u);
         }},
        {"the paste undone", true, true, [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"a breaker pasted into its box", false, true,
         [](EditUpkeepTest& t) {
             // Paste acts on the page shown, so the box has to be in front before the breaker can
             // go into it.
             t.view.SelectDiagramPage(0, -1, -1);
             BoxData& box = t.view.BoxPages.front();
             // The copied device is filled in directly, as a copy of the box's last breaker,
             // instead of going through the copy command.
             t.view.CopiedDevice = box.ProtectionDevices().back();
             t.view.CopiedDevice.SetPageIndex(0);
             const std::size_t before = box.ProtectionDevices().size();
             t.view.OnPasteCommand();
             ASSERT_EQ(box.ProtectionDevices().size(), before + 1);
         }},
        {"a box device's supply", false, false,
         [](EditUpkeepTest& t) {
             BoxData& box = t.view.BoxPages.front();
             // The last device is the pasted breaker; it is now fed from the box's first one.
             t.Select(box.ProtectionDevices(), box.ProtectionDevices().size() - 1);
             std::wstring upstream = box.ProtectionDevices().front().GetCircuitName();
             t.view.OnSetUpstreamElement(upstream);
         }},
        {"the supply undone", false, false, [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"a breaker's rated current", false, false,
         [](EditUpkeepTest& t) {
             BoxData& box = t.view.BoxPages.front();
             t.Select(box.ProtectionDevices(), box.ProtectionDevices().size() - 1);
             std::wstring current = L"20";
             t.view.OnSetProtectionAttribute(6, current);
         }},

        {"a breaker deleted", false, true,
         [](EditUpkeepTest& t) {
             BoxData& box = t.view.BoxPages.front();
             const std::size_t before = box.ProtectionDevices().size();
             t.Select(box.ProtectionDevices(), before - 1);
             // Deleting a breaker asks for confirmation, so the answer is queued before the key.
             // What is left of the queue is cleared afterwards, or it would answer a question of
             // some later edit.
             t.ui.answers = {platform::Answer::Yes};
             t.view.OnKeyDown(kDeleteKey, {});
             t.ui.answers.clear();
             ASSERT_EQ(box.ProtectionDevices().size(), before - 1);
         }},
        {"the breaker's deletion undone", false, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.view.BoxPages.front().ProtectionDevices().size();
             UndoManager::Instance()->Undo(false);
             ASSERT_EQ(t.view.BoxPages.front().ProtectionDevices().size(), before + 1);
         }},
        {"the breaker's deletion redone", false, true, [](EditUpkeepTest&) { UndoManager::Instance()->Redo(); }},
        {"back on the lighting plan, the group's light deleted", true, true,
         [](EditUpkeepTest& t) {
             t.ShowPlan(L"Gelijkvloers_Verlichting");
             t.Select(t.Plan().LightPoints(), 0);
             t.view.OnKeyDown(kDeleteKey, {});
         }},
        {"and undone", true, true, [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"two light points deleted at once", true, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.Plan().LightPoints().size();
             // The selection holds pointers into the list. With no single element selected, one
             // key press removes both light points as one step, which the next row takes back with
             // one undo.
             t.view.MultiSelection = {&*std::next(t.Plan().LightPoints().begin(), 1),
                                      &*std::next(t.Plan().LightPoints().begin(), 2)};
             t.view.SelectedId = -1;
             t.view.SelectedType = -100;
             t.view.OnKeyDown(kDeleteKey, {});
             ASSERT_EQ(t.Plan().LightPoints().size(), before - 2);
         }},
        {"those undone", true, true, [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"a light point dropped over another and deleted there", true, true,
         [](EditUpkeepTest& t) {
             std::list<LightPoint>& lights = t.Plan().LightPoints();
             ASSERT_GE(lights.size(), 3u);
             const platform::Point from = std::next(lights.begin(), 1)->GetStart();
             const platform::Point onto = std::next(lights.begin(), 2)->GetStart();
             // Puts the light point 4 to the right of and 3 below its neighbour, so the two
             // symbols overlap. Removing the upper one must bring back the part of the other that
             // it covered. The move leaves it selected, so the key follows directly.
             t.Move(lights, 1, {onto.x - from.x + 4, onto.y - from.y + 3});
             const std::size_t before = lights.size();
             t.view.OnKeyDown(kDeleteKey, {});
             ASSERT_EQ(lights.size(), before - 1);
         }},
        {"that deletion undone, over the other", true, true,
         [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"a light point deleted, the circuits numbered after it on its reference numbered down", true, true,
         [](EditUpkeepTest& t) {
             // The first light point with a light point of a higher number on its reference after it.
             std::list<LightPoint>& lights = t.Plan().LightPoints();
             // Reads the digits at the end of a name: "K1:A12" gives 12. A name with no digits at
             // its end, or an empty one, gives -1.
             const auto numberOf = [](const std::wstring& name) {
                 const std::size_t digits = name.find_last_not_of(L"0123456789") + 1;
                 return digits < name.size() ? std::stoi(name.substr(digits)) : -1;
             };
             std::size_t index = 0;
             const LightPoint* later = nullptr;
             // The counters are stepped once more before the loop sees that a match was found, so
             // the match stands at index - 1. For a match on the first light point, index is 1 on
             // leaving.
             for (auto light = lights.begin(); light != lights.end() && !later; ++light, ++index) {
                 const std::wstring name = light->GetCircuitName();
                 for (const LightPoint& other : lights) {
                     const std::wstring otherName = other.GetCircuitName();
                     // The pair must share the part of the name before the number and differ in
                     // the number, as K1:A1 and K1:A3 would; deleting the lower then has a circuit
                     // to number down.
                     if (numberOf(name) > 0 && GetCircuitReference(otherName) == GetCircuitReference(name) &&
                         numberOf(otherName) > numberOf(name) && otherName != name) {
                         later = &other;
                     }
                 }
             }
             ASSERT_NE(later, nullptr);
             const std::wstring laterName = later->GetCircuitName();
             t.Select(lights, index - 1);
             t.view.OnKeyDown(kDeleteKey, {});
             // Reading through the pointer is fine after the deletion, as removing one element of
             // a list leaves the others where they are.
             ASSERT_NE(later->GetCircuitName(), laterName) << "the circuits after it were numbered down";
         }},
        {"and that deletion undone", true, true, [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        // The plan as last drawn no longer stands for the page: the deletion's
        // paint must find it out and draw the plan whole.
        {"a light point shifted with no paint, then another deleted", true, true,
         [](EditUpkeepTest& t) {
             std::list<LightPoint>& lights = t.Plan().LightPoints();
             ASSERT_GE(lights.size(), 4u);
             LightPoint& shifted = *std::next(lights.begin(), 1);
             const platform::Point start = shifted.GetStart();
             const platform::Point end = shifted.GetEnd();
             // Start and end are shifted by the same 40 and 30, so the symbol keeps its size and
             // direction. The points are set on the element directly, bypassing the view.
             shifted.SetPoints({start.x + 40, start.y + 30}, {end.x + 40, end.y + 30}, false, false);
             const std::size_t before = lights.size();
             t.Select(lights, 3);
             t.view.OnKeyDown(kDeleteKey, {});
             ASSERT_EQ(lights.size(), before - 1);
         }},
        {"and that deletion undone, the shifted one left", true, true,
         [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"a relay placed in the box and put on a circuit", false, true,
         [](EditUpkeepTest& t) {
             t.view.SelectDiagramPage(0, -1, -1);
             BoxData& box = t.view.BoxPages.front();
             const std::size_t before = box.OtherComponents().size();
             // The steps of the click helper, written out because a box has a release handler of
             // its own.
             t.view.StartSymbolPlacement(630, -1, -1);
             t.view.SelectedId = -1;
             t.view.SelectedType = -100;
             t.view.Dragging = false;
             t.view.PressPoint = t.view.CurrentPoint = {600, 400};
             ASSERT_TRUE(t.view.OnLButtonUpBox());
             t.view.FinishDrawingTool(false);
             ASSERT_EQ(box.OtherComponents().size(), before + 1);
             t.Select(box.OtherComponents(), before);
             // The name is passed whole, since it is already that of a device and not of a
             // circuit. A switched-by text that is no longer empty proves the relay was connected.
             t.view.OnSetModuleSupply(0, box.ProtectionDevices().front().GetCircuitName());
             ASSERT_FALSE(box.OtherComponents().back().GetSwitchedBy().empty());
         }},
        {"the relay deleted", false, true,
         [](EditUpkeepTest& t) {
             BoxData& box = t.view.BoxPages.front();
             const std::size_t before = box.OtherComponents().size();
             t.Select(box.OtherComponents(), before - 1);
             // Two answers are queued for the relay, against one for the breaker above.
             t.ui.answers = {platform::Answer::Yes, platform::Answer::Yes};
             t.view.OnKeyDown(kDeleteKey, {});
             t.ui.answers.clear();
             ASSERT_EQ(box.OtherComponents().size(), before - 1);
         }},
        {"that undone in the box", false, true, [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"a box taken out of its building", false, false,
         [](EditUpkeepTest& t) {
             t.view.SelectDiagramPage(0, -1, -1);
             t.view.OnSetBoxHeaderField(2, L"");
         }},
        {"a box's room", false, false,
         [](EditUpkeepTest& t) {
             t.view.SelectDiagramPage(0, -1, -1);
             // Setting a box's room leaves no undo step, as the attribute tests check, so the undo
             // in the next row reaches back to an older edit.
             ASSERT_EQ(t.view.OnSetBoxHeaderField(4, L"Garage"), 1);
         }},
        {"a step further back undone, in the box", false, true,
         [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"a situation plan deleted", false, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.view.SituatieSchemaPages.size();
             const std::int32_t index = t.PlanNamed(L"Gelijkvloers_Stopcontacten");
             ASSERT_NE(index, -1);
             // The page is found by name just before, because its position depends on the pages in
             // front of it. Afterwards the lighting plan is shown again, which also renews the
             // position the fixture remembers.
             t.view.DeleteSituatieSchemaPage(index, L"Gelijkvloers_Stopcontacten");
             ASSERT_EQ(t.view.SituatieSchemaPages.size(), before - 1);
             t.ShowPlan(L"Gelijkvloers_Verlichting");
         }},
        {"a light point deleted after it", true, true,
         [](EditUpkeepTest& t) {
             const std::size_t before = t.Plan().LightPoints().size();
             t.Select(t.Plan().LightPoints(), 0);
             t.view.OnKeyDown(kDeleteKey, {});
             ASSERT_EQ(t.Plan().LightPoints().size(), before - 1);
         }},
        {"and that undone", true, true, [](EditUpkeepTest&) { UndoManager::Instance()->Undo(false); }},
        {"at 150 %, a light point moved and its label set", true, false,
         [](EditUpkeepTest& t) {
             // Mouse offsets and symbol sizes now meet a zoom other than the one the earlier rows
             // ran under. The label goes to the light point that the move left selected.
             t.view.SetZoomPercent(150);
             t.Move(t.Plan().LightPoints(), 1, {-15, 25});
             t.view.OnSetSymbolAttribute(-10, L"L7");
         }},
    };
}

TEST_F(EditUpkeepTest, EveryEditLeavesTheChainsIndexesAndPictureOfAFullRebuild) {
    const std::vector<Edit> edits = Edits();
    std::vector<Outcome> rebuilt;
    // The view that rebuilds everything goes first, and its outcomes become the yardstick for the
    // second run. Both use the same list of edits, so outcome i belongs to edit i in either run.
    Open(false);
    for (const Edit& edit : edits) {
        edit.apply(*this);
        ASSERT_FALSE(HasFatalFailure()) << edit.name;
        rebuilt.push_back(Now());
        if (edit.changesLists) {
            // Every chain as a rebuild of all builds it: building them again changes none.
            view.RebuildAllConnectionChains();
            // Taken after the rebuild and compared with the rows from before it. In a failure
            // message the rows called "indexed" are here the ones after the rebuild.
            ExpectTheSameRows(Now().chains, rebuilt.back().chains, edit.name);
        }
    }

    Open(true);
    for (std::size_t i = 0; i < edits.size(); ++i) {
        const Edit& edit = edits[i];
        // The counters are read right before and right after the edit. Taking the outcome and
        // comparing look-ups come later, so any work those cause is not charged to the edit.
        const CQuorvantelixView::Upkeep before = view.UpkeepSoFar();
        edit.apply(*this);
        ASSERT_FALSE(HasFatalFailure()) << edit.name;
        const CQuorvantelixView::Upkeep after = view.UpkeepSoFar();
        const Outcome outcome = Now();
        ExpectTheSameRows(outcome.chains, rebuilt[i].chains, edit.name);
        EXPECT_TRUE(outcome.picture == rebuilt[i].picture) << edit.name;
        // Equal results alone would not show that little work was done. For plan edits both
        // counters must stand still: no rebuild of all chains and no new id index.
        if (edit.onPlan) {
            EXPECT_EQ(after.allChains, before.allChains) << edit.name << ": no chain but those it touched built anew";
            EXPECT_EQ(after.idIndexes, before.idIndexes) << edit.name << ": the id index told, not made anew";
        }
        // Comes last for each edit because it switches the indexes off and on while comparing.
        ExpectTheIndexesToAnswerAsTheWalks(edit.name);
    }
    // Guards the test itself: a view that painted everything in full would also match all the
    // pictures. At least one partial paint and one partial layer must have taken place.
    EXPECT_GT(view.UpkeepSoFar().partialPaints, 0u) << "the screen was drawn again where it changed";
    EXPECT_GT(view.UpkeepSoFar().partialLayers, 0u) << "a deleted light point's plan was drawn again over it only";
}

// A paint asked for and never drawn (repaints held, as the canvas holds them
// during a load, or a window too small for a page) over a colour change of one
// light point, then the deletion of another: the one paint that follows shows
// what a full rebuild shows, the colour change included.
TEST_F(EditUpkeepTest, AnEditWhosePaintWasNeverDrawnIsShownByTheDeletionsPaint) {
    for (const bool tiny : {false, true}) {
        SCOPED_TRACE(tiny ? "window too small for a page" : "repaints held");
        // Entry 0 is the picture of the rebuilding view, entry 1 that of the view with indexes.
        std::vector<std::uint8_t> pictures[2];
        for (int run = 0; run < 2; ++run) {
            Open(run == 1);
            std::list<LightPoint>& lights = Plan().LightPoints();
            ASSERT_GE(lights.size(), 4u);
            if (tiny) {
                view.OnSize(4, 4);
                window.tiny = true;
                // One paint is really carried out at the small size, so the view has painted while
                // the screen bitmap still shows the page as it was.
                window.RepaintNow();
            } else {
                window.held = true;
            }
            Select(lights, 0);
            // Queues red as the colour to be chosen, before the command that asks for it.
            ui.colourChoices = {platform::Rgb(255, 0, 0)};
            view.OnChooseColour();
            // Another light point than the coloured one. A paint limited to the deleted symbol's
            // surroundings could miss the new colour, which is the case tested here.
            Select(lights, 3);
            view.OnKeyDown(kDeleteKey, {});
            // Both flags are lifted before the size is restored, so a paint asked for by the
            // resize already goes to the real screen.
            window.held = false;
            window.tiny = false;
            if (tiny) {
                view.OnSize(kClientWidth, kClientHeight);
            }
            window.RepaintNow();
            pictures[run] = window.screen.ToRgb();
        }
        EXPECT_TRUE(pictures[0] == pictures[1]) << "the picture differs from a full rebuild's";
    }
}

// An object of no kind the view knows, of a light point's size, so that the
// allocator can give it the place a light point left.
struct PlaceTaker : CQuorvantelixDraw {
    // Fills the object up to a light point's size, aligned like one, which leaves room to
    // construct a chain inside it later.
    alignas(LightPoint) unsigned char rest[sizeof(LightPoint) - sizeof(CQuorvantelixDraw)] = {};
};
// Equal sizes give list nodes of equal size, and a freed block is most readily handed out again
// for a request of the same size.
static_assert(sizeof(PlaceTaker) == sizeof(LightPoint));

// The view reads the notes of a change after it: an element that ended may
// have left its place to another object by then, and whatever the notes say
// of the place after the end is that object's. A chain that held a switch
// which ended is built again, but the light point that held it ended too:
// the view neither reads nor writes what now stands where it stood.
TEST_F(EditUpkeepTest, WhatTookAnEndedElementsPlaceBeforeTheViewReadTheNotesIsLeftAlone) {
    Open(true);
    UndoRecordingEnabled = false;
    // Where a chain-carrying element keeps its chain.
    std::ptrdiff_t chainAt = 0;
    {
        const LightPoint sample;
        // Measured in bytes from the drawing base, on a sample that ends with this block. The same
        // distance is later applied to the object that takes the light point's place.
        chainAt = reinterpret_cast<const char*>(&sample.GetConnectionChain()) -
                  reinterpret_cast<const char*>(static_cast<const CQuorvantelixDraw*>(&sample));
    }
    LightPoint* light = nullptr;
    const Switch* held = nullptr;
    for (LightPoint& candidate : Plan().LightPoints()) {
        for (const CSituatieschemaObject* entry : candidate.GetConnectionChain()) {
            const auto* planSwitch = dynamic_cast<const Switch*>(entry);
            // The switch must stand in this plan's own list, because it is removed from that list
            // below. Addresses are compared, so a switch elsewhere does not count.
            if (planSwitch && std::any_of(Plan().Switches().begin(), Plan().Switches().end(),
                                          [&](const Switch& s) { return &s == planSwitch; })) {
                light = &candidate;
                held = planSwitch;
            }
        }
        if (light) {
            break;
        }
    }
    ASSERT_TRUE(light && held) << "a light point switched on its plan";
    // A change told and read: the view knows whose chains hold what.
    light->SetId(light->GetId(), false);
    view.UpdateConnectionChains();

    // The switch goes first, while the light point still holds it, so the light point's chain is
    // due to be built again; then the light point ends too. The view has read neither change yet.
    Plan().Switches().remove_if([&](const Switch& s) { return &s == held; });
    // Kept as a plain address before the removal, as it is only compared afterwards.
    const void* place = static_cast<const CQuorvantelixDraw*>(light);
    Plan().LightPoints().remove_if([&](const LightPoint& l) { return &l == light; });
    std::list<PlaceTaker> takers;
    takers.emplace_back();
    // Whether the freed place is used again is up to the allocator. If it is not, the situation
    // cannot be set up, and the test is skipped instead of passing without having checked
    // anything.
    if (static_cast<const void*>(static_cast<const CQuorvantelixDraw*>(&takers.back())) != place) {
        GTEST_SKIP() << "the allocator gave the light point's place to no other object";
    }
    PlaceTaker& taker = takers.back();
    taker.SetId(999998, false);
    // Where the light point kept its chain, the object now there holds one of its own.
    auto* own = new (reinterpret_cast<char*>(static_cast<CQuorvantelixDraw*>(&taker)) + chainAt) ConnectionChain;
    // One null entry is enough: if the view rebuilt the chain here as the light point's, the size
    // would no longer be 1.
    own->Assign(std::vector<CSituatieschemaObject*>(1, nullptr));
    view.UpdateConnectionChains();
    EXPECT_EQ(own->size(), 1u) << "the object in the ended light point's place was written as that light point";
    // The chain was constructed by hand inside plain bytes, so the surrounding object will not
    // destroy it and it has to be ended here.
    std::destroy_at(own);
}

} // namespace
