/*
 * Checks how the view turns switched-by texts, ids closed by underscores, into chains of pointers
 * that climb from an element towards its supply, and how it caches, counts, compares and rewrites
 * those chains. The fixture tests start from a fresh project, change a text or a list, and look at
 * the chain and at whether the cache still stands. The index test runs a table of edits, one new
 * project per edit, and holds the indexed answers against plain walks over the pages. There the
 * order counts: the indexes are made first, the edit follows, the look-ups come straight after it,
 * and the chains are compared only after a rebuild.
 */
#include "model/AtomicUndo.h"
#include "model/Machine.h"
#include "model/UndoManager.h"
#include "model/UndoRecording.h"
#include "view/ChainFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>

namespace {

using Ids = std::vector<std::int32_t>;
using Chain = std::vector<CSituatieschemaObject*>;

class ViewChainsTest : public ChainFixture {};

// A fixture's project of its own, for a table of cases that each change it.
struct FreshChainProject : ChainFixture {
    // gtest leaves TestBody pure virtual, so it needs a body before this struct can be created as
    // a local variable. On such an object gtest calls neither SetUp nor TearDown, so only the
    // constructor and destructor do work here. The using lines below make the fixture's members
    // public for the edits, which are plain functions outside the class.
    void TestBody() override {}
    using ChainFixture::d1;
    using ChainFixture::k1;
    using ChainFixture::k2;
    using ChainFixture::plan;
    using ChainFixture::Set;
    using ChainFixture::view;
};

TEST_F(ViewChainsTest, ChainsFollowTheSwitchedByTextsUpstream) {
    struct Case {
        const char* name;
        std::int32_t id;
        Ids expected;
    };
    // An expected list begins with the element itself. A plug or breaker met on the way up ends
    // the chain, yet as a starting point it climbs further: 200 stops at plug 100, while 100
    // itself goes on to breaker 10, and 10 in turn to 13. In a group, the members are listed in
    // the order of the text and only the last one is followed.
    const Case cases[] = {
        {"empty text: the element alone", 400, {400}},
        {"plug on its breaker", 100, {100, 10}},
        {"grouped switches: the walk goes on from the last one to the socket", 200, {200, 101, 102, 100}},
        {"switch on a breaker", 203, {203, 103, 11}},
        {"an impulse switch stands as its contact", 205, {205, 31, 11}},
        {"a controller stands as itself", 302, {302, 32}},
        {"push button on an internal dimmer", 107, {107, 35}},
        {"an id found nowhere adds nothing", 300, {300}},
        {"a last token found nowhere ends the walk", 301, {301, 104}},
        {"a cycle stops where an element comes up again", 204, {204, 104, 105}},
        {"a plug fed from the other box", 110, {110, 20}},
        {"a breaker climbs to the device above it", 10, {10, 13}},
        {"a module part on its supply", 46, {46, 42}},
        {"a box switch", 36, {36, 10}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ChainIds(c.id), c.expected) << c.name;
        EXPECT_EQ(Ids(ChainIds(c.id)), c.expected) << c.name << " (again, from the cache or rebuilt)";
    }
}

TEST_F(ViewChainsTest, TheCacheHoldsUntilATextAlongTheChainChanges) {
    // This reference is kept through the whole test, because validity is judged against the texts
    // as they are at the moment of the question and not as they were at the build.
    CSituatieschemaObject& light = Element(200);
    EXPECT_FALSE(view.IsChainCacheValid(light)) << "nothing built yet";
    ChainIds(200);
    // Element 400 has an empty text, so its chain is just itself. It is built here for the check
    // on one-entry chains at the end of the test.
    ChainIds(400);
    EXPECT_TRUE(view.IsChainCacheValid(light));
    EXPECT_TRUE(view.IsChainCacheValid(Element(400))) << "a one-entry chain with an empty text";

    // One switch of the group on another text: the count check fails, and
    // keeps failing while the group's texts differ.
    Element(102).SetSwitchedBy(L"11_", false);
    EXPECT_FALSE(view.IsChainCacheValid(light));
    // Switch 101 still names plug 100 here while 102 names breaker 11. The walk follows the last
    // token of 101_102_, so the chain ends at 11, correct for 102 but not backed by 101, and a
    // fresh build alone does not make it valid.
    EXPECT_EQ(ChainIds(200), (Ids{200, 101, 102, 11}));
    EXPECT_FALSE(view.IsChainCacheValid(light));
    // The group on the breaker together: valid again.
    Element(101).SetSwitchedBy(L"11_", false);
    // The chain is the same as before the last change. Only the agreement between 101 and 102 is
    // new, and that is what turns the cache valid.
    EXPECT_EQ(ChainIds(200), (Ids{200, 101, 102, 11}));
    EXPECT_TRUE(view.IsChainCacheValid(light));

    // Same number of tokens, another id: the id check fails.
    Element(101).SetSwitchedBy(L"12_", false);
    Element(102).SetSwitchedBy(L"12_", false);
    // The stored chain still ends at 11 while both switches name 12, so the lengths match and only
    // the comparison of ids can notice it.
    EXPECT_FALSE(view.IsChainCacheValid(light));
    EXPECT_EQ(ChainIds(200), (Ids{200, 101, 102, 12}));

    // A one-entry chain stays valid only while the text stays empty.
    CSituatieschemaObject& cabinet = Element(400);
    cabinet.SetSwitchedBy(L"10_", false);
    EXPECT_FALSE(view.IsChainCacheValid(cabinet));
}

TEST_F(ViewChainsTest, IncompleteChainsAreNeverTakenFromTheCache) {
    // Three ways to stay incomplete: 300 names an id that does not exist, 301 gets as far as 104
    // and then meets one, and 204 runs into a cycle.
    for (std::int32_t id : {300, 301, 204}) {
        // The chain is built first, so that a negative answer below comes from the incomplete
        // chain and not from one that was never made.
        ChainIds(id);
        EXPECT_FALSE(view.IsChainComplete(Element(id))) << id;
        EXPECT_FALSE(view.IsChainCacheValid(Element(id))) << id;
    }
}

TEST_F(ViewChainsTest, AVoltageFreeInputIsValidOnSwitchingElementsAlone) {
    // The chain of input 41 ends at push button 108 and reaches no supply. That makes it
    // incomplete, yet it counts as valid as long as the input is voltage free.
    EXPECT_EQ(ChainIds(41), (Ids{41, 108}));
    EXPECT_FALSE(view.IsChainComplete(Element(41)));
    EXPECT_TRUE(view.IsChainCacheValid(Element(41)));
    // A 230 V input needs a complete chain.
    dynamic_cast<SELVElement&>(Element(41)).SetInputType(L"230V", false);
    EXPECT_FALSE(view.IsChainCacheValid(Element(41)));
}

TEST_F(ViewChainsTest, APushButtonOnAGatewayIsCompleteUntilAnInputModuleReadsIt) {
    EXPECT_EQ(ChainIds(106), (Ids{106, 40}));
    EXPECT_TRUE(view.IsChainComplete(Element(106)));
    EXPECT_TRUE(view.IsChainCacheValid(Element(106)));
    // The text of 106 is not touched, and its chain stays 106, 40. Completeness also depends on
    // who names the element, so an edit to input module 41 has to undo the validity of 106.
    Element(41).SetSwitchedBy(L"106_", false);
    EXPECT_FALSE(view.IsChainComplete(Element(106)));
    EXPECT_FALSE(view.IsChainCacheValid(Element(106)));
    EXPECT_EQ(ChainIds(106), (Ids{106, 40}));
}

TEST_F(ViewChainsTest, ForcedBuildAndRebuildFollowChangedLists) {
    // Leaves a pointer to switch 102 in the stored chain of 200, which the erase below makes
    // dangling.
    ChainIds(200);
    // The second switch of the group leaves the plan: its stored pointer must not be followed.
    auto& switches = plan().Switches();
    for (auto it = switches.begin(); it != switches.end(); ++it) {
        if (it->GetId() == 102) {
            switches.erase(it);
            // The erase invalidates the iterator, so the loop must end here and not step on.
            break;
        }
    }
    view.RebuildAllConnectionChains();
    const ConnectionChain& stored = Element(200).GetConnectionChain();
    // An assertion and not an expectation, because the next line reads index 1. The text of 200 is
    // still 101_102_; with 102 gone the walk ends after 101, which leaves 200, 101.
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1]->GetId(), 101);
    // Every element carries its chain afterwards, the box contacts too.
    EXPECT_EQ(Element(31).GetConnectionChain().size(), 2u);
    EXPECT_EQ(d1().Modules().back().GetConnectionChain().size(), 2u);

    Chain chain;
    // The last argument forces a build from the texts instead of accepting the stored chain. Plug
    // 100 on breaker 10 gives two entries.
    view.BuildConnectionChain(Element(100), chain, true);
    EXPECT_EQ(chain.size(), 2u);
}

// The view looks chain members, elements and plan symbols up in an id index
// that it keeps while the lists stay as they were, and asks what switches
// through an element from an index of the chains that it keeps while the
// lists and texts do; the walks over the pages are what the indexes must
// answer. After every kind of change, made straight after the indexes were
// (no rebuild between), and also where two elements share an id, the
// look-ups, the switching answers, the questions the drawn elements ask, the
// rebuilt chains and the input modules' answers are the walks'.
TEST(ViewChainsIndexTest, TheIndexAnswersWhatTheWalkAnswersAfterEveryChange) {
    using Edit = void (*)(FreshChainProject&);
    // The first entry changes nothing and is the baseline. The lambdas capture nothing, so that
    // they convert to the plain function pointer Edit; whatever an edit needs has to come through
    // its project argument. Several edits create duplicate ids on purpose, because the element met
    // first in the walk must also be the one the index returns.
    const std::pair<const char*, Edit> edits[] = {
        {"as loaded", [](FreshChainProject&) {}},
        {"a plan switch takes a breaker's id",
         [](FreshChainProject& t) {
             // Id 10 now belongs to both a breaker and a plan switch. The new light point 206
             // names 10, so its chain shows which of the two was picked.
             FreshChainProject::Set(t.plan().Switches().emplace_back(), 10, 476, L"Schakelaar", L"", L"11_");
             FreshChainProject::Set(t.plan().LightPoints().emplace_back(), 206, 405, L"Lichtpunt", L"", L"10_");
         }},
        {"an accessory takes a plug's id",
         [](FreshChainProject& t) {
             FreshChainProject::Set(t.plan().Accessories().emplace_back(), 100, 529, L"Accessoire", L"", L"12_");
         }},
        {"a second plan repeats the first plan's ids",
         [](FreshChainProject& t) {
             // On the second plan 101 is a plug and 103 an accessory, while on the first both are
             // switches. Light point 207 names the two ids, so it depends on the order in which
             // the pages are searched.
             SituatieSchemaData& second = t.view.SituatieSchemaPages.emplace_back();
             FreshChainProject::Set(second.Plugs().emplace_back(), 101, 406, L"Contactdoos", L"", L"20_");
             FreshChainProject::Set(second.Accessories().emplace_back(), 103, 529, L"Accessoire", L"", L"20_");
             FreshChainProject::Set(second.LightPoints().emplace_back(), 207, 405, L"Lichtpunt", L"", L"101_103_");
         }},
        {"a box switch takes a contact's id, a module a breaker's",
         [](FreshChainProject& t) {
             FreshChainProject::Set(t.k2().Switches().emplace_back(), 31, 476, L"Schakelaar", L"", L"20_");
             FreshChainProject::Set(t.k2().Switches().emplace_back(), 22, 476, L"Schakelaar", L"", L"20_");
             FreshChainProject::Set(t.d1().Modules().emplace_back(), 20, 645, L"Schakelmodule", L"", L"42_");
         }},
        {"a group switch is deleted",
         [](FreshChainProject& t) { t.plan().Switches().remove_if([](const Switch& s) { return s.GetId() == 102; }); }},
        {"a breaker gets another id",
         [](FreshChainProject& t) {
             // The list keeps its length and the device its address; only the id differs. Texts
             // such as that of switch 103 still name 11, which the index must no longer find.
             for (CProtectObject& device : t.k1().ProtectionDevices()) {
                 if (device.GetId() == 11) {
                     device.SetId(14, false);
                 }
             }
         }},
        {"the plan's elements are pasted again",
         [](FreshChainProject& t) {
             // Copies are taken first, because a list may not insert a range of its own elements.
             // Afterwards the ids of these switches and plugs occur twice on the plan.
             const std::list<Switch> switches = t.plan().Switches();
             const std::list<Plug> plugs = t.plan().Plugs();
             t.plan().Switches().insert(t.plan().Switches().end(), switches.begin(), switches.end());
             t.plan().Plugs().insert(t.plan().Plugs().end(), plugs.begin(), plugs.end());
         }},
        {"a plug is added through the page",
         [](FreshChainProject& t) {
             Plug plug;
             FreshChainProject::Set(plug, -1, 406, L"Contactdoos", L"K1:A2", L"10_");
             // A failed assertion in an edit returns from the lambda only. The comparisons in the
             // loop below still run on the project as the edit left it.
             ASSERT_NE(t.plan().AddSymbol(plug, true), -1);
         }},
        {"a group switch is deleted through the page",
         [](FreshChainProject& t) {
             // DeleteSymbol is given the element together with its position in the list, so both
             // are looked up before anything is removed.
             t.plan().DeleteSymbol(*t.plan().GetElementById(102), t.plan().FindSwitchById(102));
             ASSERT_EQ(t.plan().FindSwitchById(102), -1);
         }},
        {"a deleted switch comes back by undo and goes again by redo",
         [](FreshChainProject& t) {
             // Deleted, then brought back at the end of its list: after the
             // other switches, so that a switch of its id met before answers.
             FreshChainProject::Set(t.plan().Switches().emplace_back(), 101, 476, L"Schakelaar", L"", L"11_");
             AtomicUndo step;
             // The copy has to be made before DeleteSymbol removes the original, since the undo
             // entry needs a switch of its own to bring back. The entry takes over ownership
             // through the move below.
             auto removed = std::make_unique<Switch>(*dynamic_cast<Switch*>(t.plan().GetElementById(101)));
             removed->SetPageIndex(0);
             t.plan().DeleteSymbol(*t.plan().GetElementById(101), t.plan().FindSwitchById(101));
             step.AddEntry(std::move(removed), AtomicUndo::kRemoved);
             t.view.OnApplyUndoStep(step);
             // Rebuilt while the switch is back, so that the indexes know it when the second
             // application of the same step takes it out again.
             t.view.RebuildAllConnectionChains();
             t.view.OnApplyUndoStep(step);
         }},
        {"a breaker is pasted into its box",
         [](FreshChainProject& t) {
             // The paste goes to the current box, which is chosen through this global index; 0 is
             // the box k1 returns. The size is compared afterwards because a paste that did
             // nothing would make this edit worthless.
             CurrentPageIndices[kCurrentBox] = 0;
             t.view.CopiedDevice = t.k1().ProtectionDevices().front();
             t.view.CopiedDevice.SetPageIndex(0);
             const std::size_t before = t.k1().ProtectionDevices().size();
             t.view.OnPasteCommand();
             ASSERT_EQ(t.k1().ProtectionDevices().size(), before + 1);
         }},
        {"a box's devices are put in order of their names",
         [](FreshChainProject& t) {
             FreshChainProject::Set(t.k1().ProtectionDevices().emplace_back(), 11, 432, L"Automatische Schakelaar",
                                    L"K1:0", L"20_");
             // The indexes are made while the new device with id 11 still stands last, behind the
             // breaker that had the id already. Sorting by name changes the order without adding
             // or removing anything, and with it possibly which device answers for 11.
             t.view.RebuildAllConnectionChains();
             t.k1().SortProtectionDevices();
         }},
        {"an impulse switch becomes a supply",
         [](FreshChainProject& t) { t.k1().OtherComponents().front().SetKindId(540, false, false); }},
        {"a box is removed", [](FreshChainProject& t) { t.view.BoxPages.erase(t.view.BoxPages.begin()); }},
        {"an input module moves to another panel",
         [](FreshChainProject& t) {
             SELVData& second = t.view.SELVPages.emplace_back();
             auto& modules = t.d1().Modules();
             const auto input =
                 std::find_if(modules.begin(), modules.end(), [](const SELVElement& m) { return m.GetId() == 41; });
             // The module is copied to the new page before the erase destroys the original. Id 41
             // then exists once again, but at another address on another page.
             second.Modules().push_back(*input);
             modules.erase(input);
         }},
        {"a panel moved before another answers first for a shared id",
         [](FreshChainProject& t) {
             SELVData& second = t.view.SELVPages.emplace_back();
             SELVElement& input =
                 FreshChainProject::Set(second.Modules().emplace_back(), 44, 656, L"Inputmodule", L"D2:IN", L"106_");
             input.SetInputType(SELVElement::kVoltageFree, false);
             // The indexes must see the panels in their old order first. Otherwise the move would
             // precede them and there would be nothing out of date to detect.
             t.view.RebuildAllConnectionChains();
             t.view.MoveSELVPage(0, 1);
         }},
        {"a pasted breaker is undone",
         [](FreshChainProject& t) {
             // Undo is called on the history object and not on the view, so the view is made the
             // receiver of view messages until this lambda ends.
             const platform::ScopedReceiver<platform::ViewMessages> receiver(&t.view);
             UndoManager::Instance()->ClearHistory();
             UndoRecordingEnabled = true;
             CurrentPageIndices[kCurrentBox] = 0;
             t.view.CopiedDevice = t.k1().ProtectionDevices().front();
             t.view.CopiedDevice.SetPageIndex(0);
             const std::size_t before = t.k1().ProtectionDevices().size();
             t.view.OnPasteCommand();
             ASSERT_EQ(t.k1().ProtectionDevices().size(), before + 1);
             UndoManager::Instance()->Undo(false);
             // The recording flag and the history are global and outlive this project, so both are
             // put back before the next edit starts with another one.
             UndoRecordingEnabled = false;
             UndoManager::Instance()->ClearHistory();
             ASSERT_EQ(t.k1().ProtectionDevices().size(), before);
         }},
        {"appliances are plugged into the plug, one of them twice over by id",
         [](FreshChainProject& t) {
             // Id 303 stands for two machines, one on plug 100 and one on plug 110, so the id
             // alone cannot tell which plug feeds a machine.
             FreshChainProject::Set(t.plan().Machines().emplace_back(), 303, 441, L"Machine", L"", L"100_");
             FreshChainProject::Set(t.plan().Machines().emplace_back(), 304, 441, L"Machine", L"", L"110_");
             FreshChainProject::Set(t.plan().Machines().emplace_back(), 303, 441, L"Machine", L"", L"110_");
         }},
        // Texts, types and input types changed with no rebuild of the chains.
        {"a light point is switched by another switch",
         [](FreshChainProject& t) { t.plan().GetElementById(203)->SetSwitchedBy(L"104_", false); }},
        {"a switch becomes a push button on the gateway",
         [](FreshChainProject& t) {
             // Switch 103 changes both its type and its text, from 11_ to 40_. Light point 203
             // names 103 as before, so what has changed lies one step up its chain.
             CSituatieschemaObject* pushButton = t.plan().GetElementById(103);
             pushButton->SetTypeName(L"Drukknop", false);
             pushButton->SetSwitchedBy(L"40_", false);
         }},
        {"the input module takes a 230 V input",
         [](FreshChainProject& t) {
             for (SELVElement& module : t.d1().Modules()) {
                 if (module.GetId() == 41) {
                     module.SetInputType(L"230V", false);
                 }
             }
         }},
        {"the project is closed", [](FreshChainProject& t) { t.view.ClearProject(false); }},
    };
    for (const auto& [name, edit] : edits) {
        // A new project per edit keeps the changes from adding up and lets a failure be traced to
        // the one edit named in the message.
        FreshChainProject t;
        // The index is made from the lists as loaded, and the change follows it.
        t.view.RebuildAllConnectionChains();
        edit(t);
        // Twice over: the first look-ups after a change walk, the later ones ask the index made anew.
        for (int round = 0; round < 2; ++round) {
            // The range takes in -1 and many unused ids, because the index and the walk must also
            // agree when there is nothing to find.
            for (std::int32_t id = -1; id < 600; ++id) {
                // These compare pointers and not ids, so the wrong one of two elements that share
                // an id is a failure.
                EXPECT_EQ(t.view.FindChainMember(id), t.view.WalkForChainMember(id)) << name << ": id " << id;
                EXPECT_EQ(t.view.FindElementById(id), t.view.WalkForElementById(id)) << name << ": id " << id;
                EXPECT_EQ(t.view.FindPlanElementById(id), t.view.WalkForPlanElementById(id)) << name << ": id " << id;
            }
        }
        // What switches through each element, as every asker asks it: the
        // index, made for the first question after the change, and the walk;
        // the view answers the appliances whether they are plugged in.
        const platform::ScopedReceiver<platform::ViewMessages> receiver(&t.view);
        using Answer = std::tuple<CSituatieschemaObject*, std::wstring, std::int32_t, std::int32_t>;
        // Text and kind go in with values that stand out, and they are returned along with the
        // pointer. A path that leaves an argument alone while the other clears it therefore gives
        // a different tuple.
        auto ask = [&](bool indexed, std::int32_t id, bool firstOnly, bool namesOnly, std::int32_t reference) {
            std::wstring text = L"asked";
            std::int32_t kind = 1;
            CSituatieschemaObject* found =
                indexed ? t.view.FindSwitchingModule(id, text, firstOnly, namesOnly, kind, reference)
                        : t.view.WalkForSwitchingModule(id, text, firstOnly, namesOnly, kind, reference);
            return Answer{found, text, kind, reference};
        };
        for (std::int32_t id = -1; id < 600; ++id) {
            for (const bool firstOnly : {false, true}) {
                for (const bool namesOnly : {false, true}) {
                    for (const std::int32_t reference : {0, 101, 200}) {
                        // With 601 ids, two flags and three references this makes 601 x 2 x 2 x 3
                        // = 7212 comparisons for one edit.
                        EXPECT_EQ(ask(true, id, firstOnly, namesOnly, reference),
                                  ask(false, id, firstOnly, namesOnly, reference))
                            << name << ": id " << id << (firstOnly ? ", first only" : "")
                            << (namesOnly ? ", names only" : "") << ", reference " << reference;
                    }
                }
            }
        }
        // The questions the drawn elements ask, with the indexes and the paint's answers and without.
        auto questions = [&] {
            std::vector<std::wstring> answers;
            for (std::int32_t id = -1; id < 600; ++id) {
                for (const wchar_t* asked : {L"", L"false"}) {
                    std::wstring text = asked;
                    // The text is passed by reference and changed by the query. The last plus
                    // reads it only after its left side has run, so the answer holds the returned
                    // number and the text as the query left it.
                    answers.push_back(std::to_wstring(t.view.OnQueryDirectSupply(id, text)) + L" " + text);
                }
                std::wstring names;
                answers.push_back(std::to_wstring(t.view.OnQuerySwitchingElements(id, names)) + L" " + names);
            }
            for (SituatieSchemaData& page : t.view.SituatieSchemaPages) {
                for (const Machine& machine : page.Machines()) {
                    // Asked with the machine itself and not its id, since two machines may carry
                    // the same one.
                    answers.push_back(std::to_wstring(t.view.OnQueryFeedingSocketId(machine)));
                }
            }
            return answers;
        };
        // The indexed answers have to be collected before the switch-off on the next line; the
        // same lambda then gives the answers without indexes.
        const std::vector<std::wstring> indexed = questions();
        t.view.UseIndexesAndShortcuts(false);
        EXPECT_EQ(indexed, questions()) << name;
        t.view.UseIndexesAndShortcuts(true);
        // The chains stored here are made with the indexes on. They and the input modules gathered
        // next are compared further down, after the indexes are off again.
        t.view.RebuildAllConnectionChains();
        std::vector<SELVElement*> inputs;
        for (std::int32_t id = -1; id < 600; ++id) {
            inputs.push_back(t.view.FindInputModuleOfElement(id));
        }
        // Holds raw pointers into the lists, so nothing may add or remove elements until the
        // comparison below is done.
        std::vector<CSituatieschemaObject*> elements;
        auto add = [&](auto& list) {
            for (auto& e : list) {
                elements.push_back(&e);
            }
        };
        for (SituatieSchemaData& page : t.view.SituatieSchemaPages) {
            add(page.Plugs());
            add(page.LightPoints());
            add(page.Machines());
            add(page.Switches());
            add(page.Accessories());
            add(page.SolarPanels());
        }
        for (BoxData& box : t.view.BoxPages) {
            add(box.ProtectionDevices());
            add(box.Switches());
            for (ExternalElement& e : box.OtherComponents()) {
                // For these components the contact carries the chain, as with id 31 in the chain
                // of light point 205, so the contact is collected and not the component.
                elements.push_back(&e.GetContact());
            }
        }
        for (SELVData& page : t.view.SELVPages) {
            add(page.Modules());
        }
        t.view.UseIndexesAndShortcuts(false);
        for (CSituatieschemaObject* element : elements) {
            // Copied before the forced build, so that the comparison holds even if that build
            // replaces the stored chain. The copy also gives both sides the same vector type.
            const Chain rebuilt(element->GetConnectionChain().begin(), element->GetConnectionChain().end());
            Chain walked;
            t.view.BuildConnectionChain(*element, walked, true);
            EXPECT_EQ(rebuilt, walked) << name << ": element " << element->GetId();
        }
        for (std::int32_t id = -1; id < 600; ++id) {
            // The answers were gathered from id -1 onwards, so id -1 sits at position 0 and id 41
            // at position 42.
            EXPECT_EQ(inputs[static_cast<std::size_t>(id + 1)], t.view.FindInputModuleOfElement(id))
                << name << ": input module of " << id;
        }
    }
}

TEST_F(ViewChainsTest, CountElementsFedByCountsPerCircuitAndPerStringAndStops) {
    struct Case {
        const char* name;
        std::int32_t id;
        // With this set the count ends at the first hit, for callers that only ask whether
        // anything is fed: plug 100 gives 1 instead of 2.
        bool stopAtOne;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"three light points of one circuit count once", 101, false, 1},
        {"the plug feeds two switches (the transformer is not counted)", 100, false, 2},
        {"with stop at one", 100, true, 1},
        {"panels: two of one string, one of another", 12, false, 2},
        {"a switch and a light point through the impulse switch", 11, false, 2},
        {"box device and plug of another box", 20, false, 2},
        {"a push button read by an input module", 108, false, 1},
        {"module parts on a supply are not counted", 42, false, 0},
        {"light points only through a switch", 103, false, 1},
        {"nothing fed", 999, false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(view.CountElementsFedBy(c.id, c.stopAtOne), c.expected) << c.name;
    }
    // All three panels in one string count once.
    plan().SolarPanels().back().SetInverter(L"K1:C", L"1");
    EXPECT_EQ(view.CountElementsFedBy(12, false), 1);
}

TEST_F(ViewChainsTest, SetChainLinksRewritesTheGroupButNeverTheLastEntry) {
    Chain chain;
    view.BuildConnectionChain(Element(200), chain, false);
    // Index 1 is switch 101 with the text 100_. Switch 102 has the same text and is rewritten with
    // it, whereas 200 before the group and plug 100 at the end keep theirs.
    view.SetChainLinks(chain, 1, L"11_");
    EXPECT_EQ(Element(101).GetSwitchedBy(), L"11_");
    EXPECT_EQ(Element(102).GetSwitchedBy(), L"11_");
    EXPECT_EQ(Element(200).GetSwitchedBy(), L"101_102_");
    EXPECT_EQ(Element(100).GetSwitchedBy(), L"10_");
    EXPECT_EQ(Element(10).GetSwitchedBy(), L"13_");

    // The last entry keeps its text even when it equals the old one.
    Chain pair{&Element(203), &Element(103)};
    // Gives the last entry the same text as 203, so a rewrite that went by equal texts alone would
    // change it too.
    Element(103).SetSwitchedBy(L"103_", false);
    view.SetChainLinks(pair, 0, L"7_");
    EXPECT_EQ(Element(203).GetSwitchedBy(), L"7_");
    EXPECT_EQ(Element(103).GetSwitchedBy(), L"103_");

    // An entry on an empty text just takes the new one.
    Chain alone{&Element(400)};
    view.SetChainLinks(alone, 0, L"10_");
    EXPECT_EQ(Element(400).GetSwitchedBy(), L"10_");
}

TEST_F(ViewChainsTest, SetChainLinksClearsAnEntryWithTheNewTextOnlyWhenItFeedsNothing) {
    // Light point 203 goes straight to breaker 11, which its switch 103 already names.
    Chain chain;
    view.BuildConnectionChain(Element(203), chain, false);
    // A second light point on switch 103, so that 103 still has something to feed once 203 has
    // left it.
    Element(205).SetSwitchedBy(L"103_", false);
    view.SetChainLinks(chain, 0, L"11_");
    EXPECT_EQ(Element(203).GetSwitchedBy(), L"11_");
    EXPECT_EQ(Element(103).GetSwitchedBy(), L"11_") << "still switches light point 205";

    // Takes the second light point away again, and the next line puts 203 back on 103. When 203
    // now moves to breaker 11, nothing names 103 any more and its text is emptied.
    Element(205).SetSwitchedBy(L"30_", false);
    Element(203).SetSwitchedBy(L"103_", false);
    view.BuildConnectionChain(Element(203), chain, false);
    view.SetChainLinks(chain, 0, L"11_");
    EXPECT_EQ(Element(103).GetSwitchedBy(), L"") << "feeds nothing any more";
    // Breaker 11 is the last entry of the chain and keeps its own feed.
    EXPECT_EQ(Element(11).GetSwitchedBy(), L"13_");
}

TEST_F(ViewChainsTest, ChainTailsAndGroupIndexes) {
    Chain light;
    Chain other;
    Chain breaker;
    view.BuildConnectionChain(Element(200), light, false);
    view.BuildConnectionChain(Element(203), other, false);
    view.BuildConnectionChain(Element(11), breaker, false);
    // The count runs from the end towards the front and stops at the first difference. The chain
    // of 200 ends in plug 100 and that of 203 in breaker 11, so these two have nothing in common.
    EXPECT_EQ(CQuorvantelixView::CountCommonChainTail(light, light), 4);
    EXPECT_EQ(CQuorvantelixView::CountCommonChainTail(light, other), 0);
    // [11, 13] against [10, 13] and against [13]: never past the shorter one.
    EXPECT_EQ(CQuorvantelixView::CountCommonChainTail(Chain{&Element(10), &Element(13)}, breaker), 1);
    EXPECT_EQ(CQuorvantelixView::CountCommonChainTail(breaker, Chain{&Element(13)}), 1);
    EXPECT_EQ(CQuorvantelixView::CountCommonChainTail(light, {}), 0);

    // The result is the index of the entry just before the group that holds the given one, or -1
    // if there is none. In 200, 101, 102, 100, index 2 skips its partner at 1 and gives 0, while
    // index 3 gives 2, the last of the group.
    EXPECT_EQ(CQuorvantelixView::FindPreviousGroupIndex(light, 0), -1);
    EXPECT_EQ(CQuorvantelixView::FindPreviousGroupIndex(light, 1), 0);
    EXPECT_EQ(CQuorvantelixView::FindPreviousGroupIndex(light, 2), 0) << "101 and 102 share their text";
    EXPECT_EQ(CQuorvantelixView::FindPreviousGroupIndex(light, 3), 2);
}

TEST_F(ViewChainsTest, LightPointChainSplit) {
    auto light = [&](std::int32_t id) -> LightPoint& { return dynamic_cast<LightPoint&>(Element(id)); };
    // Its circuit mates 201 and 202 share everything but themselves.
    light(200).SetChainSplitIndex(7);
    view.SetLightPointChainSplit(&light(200));
    EXPECT_EQ(light(200).GetChainSplitIndex(), 0);
    // A light point alone on its circuit.
    light(203).SetChainSplitIndex(7);
    view.SetLightPointChainSplit(&light(203));
    EXPECT_EQ(light(203).GetChainSplitIndex(), 0);
    // The multi-selection: 205 [205, 31, 11] and 203 [203, 103, 11] share the breaker.
    view.MultiSelection = {&light(205), &light(203)};
    // Without a light point the call works on the multi-selection. The two chains share one entry
    // of three, so the last entry of 205 that is its own is at 3 - 1 - 1 = 1, contact 31.
    view.SetLightPointChainSplit(nullptr);
    EXPECT_EQ(light(205).GetChainSplitIndex(), 1);
    view.MultiSelection.clear();
    view.SetLightPointChainSplit(nullptr);
    EXPECT_EQ(light(205).GetChainSplitIndex(), 1) << "an empty selection changes nothing";
}

} // namespace
