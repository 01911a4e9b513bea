/*
 * Checks the page's rules for modules made of several parts and for the names that tie elements
 * together. Parts are separate list entries sharing a designation, and a part's number is the
 * place of its id in the channel list, not its place on the page. Values are usually set silently
 * with a false last argument and the history cleared where recording matters, after which one page
 * call or notifying setter does the work under test. Renames and renumbering then have to reach
 * each matching entry by its text, in modules and, where they apply, in supplies.
 */
#include "pages/SELVData.h"

#include "pages/SelvPageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Point;

class SELVDataModulesTest : public SelvPageTest {
protected:
    // The three-part module with the labels of parts 31, 32 and 33 (channel order).
    void LabelParts(const std::vector<std::wstring>& labels) {
        // Ids 31 to 33 follow the channel order, while the page stores them as 32, 31, 33. Three
        // labels must be passed, since the index is not checked.
        for (std::int32_t i = 0; i < 3; ++i) {
            Part(31 + i).SetLabel(labels[static_cast<std::size_t>(i)], false);
        }
    }
};

} // namespace

TEST_F(SELVDataModulesTest, TheModuleLabelIsTheFirstLabelMarkedWhereOthersStand) {
    AddThreePartModule();
    struct Case {
        std::vector<std::wstring> labels;
        std::wstring channels;
        std::wstring label;
    };
    // Dots in front mean the label is not from the first token, dots behind mean a later part has
    // a label too. With "", "Hall", "Bath" both hold, which gives "...Hall...". Token 99 still
    // takes up a place, so Hall keeps its leading dots there. A last token without an underscore
    // counts as well.
    for (const Case& c : std::vector<Case>{{{L"Kitchen", L"", L"Hall"}, L"31_32_33_", L"Kitchen..."},
                                           {{L"", L"Hall", L"Bath"}, L"31_32_33_", L"...Hall..."},
                                           {{L"", L"", L"Bath"}, L"31_32_33_", L"...Bath"},
                                           {{L"Kitchen", L"", L""}, L"31_32_33_", L"Kitchen"},
                                           {{L"", L"", L""}, L"31_32_33_", L""},
                                           // A token of no part of the page adds nothing.
                                           {{L"Kitchen", L"Hall", L"Bath"}, L"99_32_33_", L"...Hall..."},
                                           {{L"", L"", L"Bath"}, L"31_99_33", L"...Bath"}}) {
        LabelParts(c.labels);
        // Only part 33 gets the list, because the label is asked for through that part and its
        // list sets which parts are read and in what order.
        Part(33).SetChannelList(c.channels, false);
        EXPECT_EQ(page.GetPartsLabel(Part(33)), c.label) << platform::ToUtf8(c.channels);
    }
}

TEST_F(SELVDataModulesTest, TheNthPartIsTheNthTokenOfTheChannelList) {
    AddThreePartModule(); // stored 32, 31, 33
    // The last token has no closing underscore and must still count as part two.
    page.Modules().push_back(Module(653, 34, L"Kelder:2", L"34_35"));
    page.Modules().push_back(Module(653, 35, L"Kelder:2", L"34_35"));
    struct Case {
        std::int32_t from;
        std::int32_t n;
        std::int32_t index;
    };
    // Numbers start at 1, and the result is a page index: token 1 is 31, stored at index 1. Number
    // 0 gives the first part as well, and a number past the last token gives -1, as 4 does for a
    // list of three.
    for (const Case& c :
         std::vector<Case>{{32, 1, 1}, {32, 2, 0}, {31, 3, 2}, {33, 4, -1}, {33, 0, 1}, {34, 2, 4}, {35, 3, -1}}) {
        EXPECT_EQ(page.FindModulePart(Part(c.from), c.n), c.index) << c.from << " part " << c.n;
    }
}

TEST_F(SELVDataModulesTest, AChangedMiddlePartCarriesTheSharedDataToEveryPartOfItsDesignation) {
    AddThreePartModule();
    // A part of the designation outside the list follows too; a listed part of
    // another designation does not.
    page.Modules().push_back(Module(656, 35, L"Kelder:1", L"35_", {900, 300}));
    // This part names all three ids but has another designation, so it shows that the designation,
    // not the channel list, chooses who follows.
    page.Modules().push_back(Module(656, 36, L"Kelder:5", L"31_32_33_", {900, 600}));
    std::int32_t i = 0;
    for (std::int32_t id : {31, 32, 33}) {
        SELVElement& part = Part(id);
        // Parts 31, 32 and 33 start at x 100, 200 and 300, so the shared position checked later,
        // (200, 300), can only come from the middle part.
        part.SetPoints({100 + 100 * i, 300}, {-1, -1}, false, false);
        part.SetLabel(L"Label" + std::to_wstring(id), false);
        part.SetBusType(L"Bus" + std::to_wstring(id));
        part.SetExternalContact(L"Contact" + std::to_wstring(id));
        part.SetInputType(L"230V", false);
        part.SetInputSupply(L"Bord:C" + std::to_wstring(id));
        ++i;
    }
    // The address is kept to show that synchronising writes into the existing entries. Replacing
    // or reordering them would also break references such as the one to the middle part.
    const SELVElement* first = &page.Modules().front();
    // The setters above recorded their changes even without notifying, so the history is emptied
    // to let the undo below cover this change alone.
    History().ClearHistory();

    SELVElement& middle = Part(32);
    // The false arguments keep these values on the middle part for now. The manufacturer, set last
    // with true, starts the synchronising, which then carries over the earlier values too.
    middle.SetModel(L"IM4", false);
    middle.SetInputType(L"24V", false);
    middle.SetMaxCurrent(L"20", false);
    middle.SetExtraSupplyCircuit(L"Bord:D1", false);
    middle.SetConnectedTo(L"Bord:A1", false);
    middle.SetDesignName(L"Kast", false);
    middle.SetDesignRow(2, false);
    middle.SetDesignColumn(5, false);
    middle.SetDesignWidth(3, false);
    middle.SetManufacturer(L"Niko", true);

    for (std::int32_t id : {31, 32, 33, 35}) {
        const SELVElement& part = Part(id);
        EXPECT_EQ(part.GetManufacturer(), L"Niko") << id;
        EXPECT_EQ(part.GetModel(), L"IM4") << id;
        EXPECT_EQ(part.GetInputType(), L"24V") << id;
        EXPECT_EQ(part.GetMaxCurrent(), L"20") << id;
        // Part 35 came in with "35_" and now has the list of the module it shares its designation
        // with.
        EXPECT_EQ(part.GetChannelList(), L"31_32_33_") << id;
        EXPECT_EQ(part.GetStart(), (Point{200, 300})) << id;
        EXPECT_TRUE(part.HitTest({200, 280})) << "the region moves with the points: " << id;
        EXPECT_EQ(part.GetExtraSupplyCircuit(), L"Bord:D1") << id;
        EXPECT_EQ(part.GetConnectedTo(), L"Bord:A1") << id;
        EXPECT_EQ(part.GetDesignName(), L"Kast") << id;
        EXPECT_EQ(part.GetDesignRow(), 2) << id;
        EXPECT_EQ(part.GetDesignColumn(), 5) << id;
        EXPECT_EQ(part.GetDesignWidth(), 3) << id;
    }
    // Label, bus type, external contact and input supply describe a single channel, so copying
    // them along with the shared data would wipe out what each part has of its own.
    for (std::int32_t id : {31, 33}) {
        const SELVElement& part = Part(id);
        EXPECT_EQ(part.GetLabel(), L"Label" + std::to_wstring(id));
        EXPECT_EQ(part.GetBusType(), L"Bus" + std::to_wstring(id));
        EXPECT_EQ(part.GetExternalContact(), L"Contact" + std::to_wstring(id));
        EXPECT_EQ(part.GetInputSupply(), L"Bord:C" + std::to_wstring(id));
        EXPECT_EQ(part.GetKindId(), 656);
    }
    EXPECT_EQ(Part(36).GetManufacturer(), L"");
    EXPECT_EQ(Part(36).GetStart(), (Point{900, 600}));
    EXPECT_EQ(ModuleIds(), (std::vector<std::int32_t>{32, 31, 33, 35, 36}));
    EXPECT_EQ(&page.Modules().front(), first) << "only values change, never the entries";

    // Every part's change was recorded: undone, the other parts are back where they were.
    History().Commit(true);
    History().Undo(false);
    EXPECT_EQ(Part(31).GetManufacturer(), L"");
    // Part 31 returns to x 100, its own place before the change, not to the middle part's place.
    EXPECT_EQ(Part(31).GetStart(), (Point{100, 300}));
    EXPECT_EQ(Part(33).GetDesignRow(), -1);

    // A one-part module is not synchronised, even with a namesake on the page.
    page.Modules().push_back(Module(653, 37, L"Kelder:2", L"37_"));
    page.Modules().push_back(Module(653, 38, L"Kelder:2", L"38_"));
    // The changed part's own list has one token, which is what stops the synchronising. Part 35
    // above also had a one-token list but followed, because the part that changed had three.
    Part(37).SetManufacturer(L"Theben", true);
    EXPECT_EQ(Part(38).GetManufacturer(), L"");
}

TEST_F(SELVDataModulesTest, ModuleNumbersAndFreeDesignations) {
    // Loading gives the page its name, and "Kelder:" is the prefix the numbers below are read
    // after. Without it the expected values would not hold.
    ASSERT_TRUE(page.Load(L"Woning", L"Kelder"));
    EXPECT_EQ(page.GetNextModuleNumber(), L"1");
    EXPECT_TRUE(page.IsDesignationFree(L"1"));
    struct Case {
        std::vector<std::wstring> designations;
        std::wstring next;
    };
    // The next number is one above the highest, never a gap: 1 and 7 give 8 in either order. A
    // bare "12" counts, while text after the prefix that is not wholly digits, such as "x", "2:5",
    // " 4" or "-3", is passed over. The oversized number is held at 2147483647, so adding one
    // needs a type wider than 32 bits.
    for (const Case& c : std::vector<Case>{{{L"Kelder:1", L"Kelder:7", L"Kelder:x"}, L"8"},
                                           {{L"Kelder:7", L"Kelder:1"}, L"8"},
                                           {{L"Kelder:", L"Kelder:0"}, L"1"},
                                           {{L"12"}, L"13"},
                                           {{L"Kelder:2:5", L"Kelder: 4", L"Kelder:-3"}, L"1"},
                                           // A number past the integer range gives the one after its end, not a wrap.
                                           {{L"Kelder:99999999999"}, L"2147483648"}}) {
        page.Modules().clear();
        std::int32_t id = 1;
        for (const std::wstring& d : c.designations) {
            page.Modules().push_back(Module(653, id, d, std::to_wstring(id) + L"_"));
            ++id;
        }
        EXPECT_EQ(page.GetNextModuleNumber(), c.next) << platform::ToUtf8(c.designations.front());
    }

    page.Modules().clear();
    page.Modules().push_back(Module(653, 1, L"Kelder:1", L"1_"));
    page.Modules().push_back(Module(653, 2, L"Kelder:2", L"2_"));
    page.Modules().push_back(Module(653, 3, L"Zolder:3", L"3_"));
    // The number is compared as text behind the page's own name: "2" is taken by "Kelder:2", "3"
    // is free because only "Zolder:3" has it, and "02" is a different text from "2".
    EXPECT_FALSE(page.IsDesignationFree(L"2"));
    EXPECT_TRUE(page.IsDesignationFree(L"3"));
    EXPECT_TRUE(page.IsDesignationFree(L"02"));
}

TEST_F(SELVDataModulesTest, RenamingADesignationTakesEveryPartEvenWhenTheOldNameIsAPartsOwn) {
    AddThreePartModule();
    page.Modules().push_back(Module(653, 34, L"Kelder:2", L"34_"));
    // The old name is the first part's own text, which the first rename changes.
    page.RenameCircuitDesignation(page.Modules().front().GetCircuitName(), L"Zolder:1");
    // The second and third parts are the ones at risk: if the old name were read again after the
    // first rename, it would already say "Zolder:1" and they would not match.
    for (std::int32_t id : {31, 32, 33}) {
        EXPECT_EQ(Part(id).GetCircuitName(), L"Zolder:1") << id;
    }
    EXPECT_EQ(Part(34).GetCircuitName(), L"Kelder:2");
    // Part 34 does not match and adds no action, so the step holds exactly the three renamed
    // parts.
    EXPECT_EQ(History().BuildingStep().Size(), 3) << "each part's change is recorded";
}

TEST_F(SELVDataModulesTest, RenumberingReferencesMovesLaterCircuitsDownByOne) {
    struct Case {
        const char* what;
        std::int32_t kind;
        std::wstring extraSupply;
        std::wstring connectedTo;
        std::wstring inputSupply; // of a "230V" input
        std::wstring extraAfter;
        std::wstring connectedAfter;
        std::wstring inputAfter;
    };
    // With prefix "Bord:C" and number 3, a higher number drops by one, so C5 becomes C4 and C12
    // becomes C11, while C3 and C2 stay. "Bord:CD5" starts with the prefix but has no digit after
    // it, so it is left alone. The input supply is renumbered for kind 656 but not for 653.
    for (const Case& c : std::vector<Case>{
             {"later circuits", 656, L"Bord:C5", L"Bord:C12", L"Bord:C7", L"Bord:C4", L"Bord:C11", L"Bord:C6"},
             {"the removed one and earlier", 656, L"Bord:C3", L"Bord:C2", L"Bord:C3", L"Bord:C3", L"Bord:C2",
              L"Bord:C3"},
             {"another reference", 656, L"Bord:D5", L"Hal:C5", L"Bord:CD5", L"Bord:D5", L"Hal:C5", L"Bord:CD5"},
             {"what follows the digits goes too", 656, L"Bord:C5_", L"", L"", L"Bord:C4", L"", L""},
             {"no number", 656, L"Bord:C", L"", L"", L"Bord:C", L"", L""},
             {"only an input module's supply", 653, L"", L"", L"Bord:C7", L"", L"", L"Bord:C7"},
         }) {
        page.Modules().clear();
        page.Modules().push_back(Module(c.kind, 31, L"Kelder:1", L"31_"));
        SELVElement& part = page.Modules().front();
        part.SetExtraSupplyCircuit(c.extraSupply, false);
        part.SetConnectedTo(c.connectedTo, false);
        part.SetInputType(L"230V", false);
        // The supply is stored on the part itself here, which goes with the 230V input set just
        // before; the 24V case below has to ask the view.
        part.SetInputSupply(c.inputSupply);
        page.RenumberReferences(L"Bord:C", 3);
        EXPECT_EQ(part.GetExtraSupplyCircuit(), c.extraAfter) << c.what;
        EXPECT_EQ(part.GetConnectedTo(), c.connectedAfter) << c.what;
        EXPECT_EQ(part.GetInputSupply(), c.inputAfter) << c.what;
    }

    // An input whose supply the view finds upstream, and the supplies' own designations.
    page.Modules().clear();
    page.Modules().push_back(Module(656, 31, L"Kelder:1", L"31_"));
    page.Modules().front().SetInputType(L"24V", false);
    // The view is asked under the designation and the channel number, joined as "Kelder:1 : 1".
    selv.channelSupplies[L"Kelder:1 : 1"] = L"Bord:C9";
    page.Supplies().push_back(Supply(40, L"Bord:C6"));
    page.Supplies().push_back(Supply(41, L"Bord:C2"));
    page.RenumberReferences(L"Bord:C", 3);
    // The part had no input supply of its own; C9 came from the view, was lowered to C8 and is now
    // read from the part.
    EXPECT_EQ(page.Modules().front().GetInputSupply(), L"Bord:C8");
    EXPECT_EQ(page.Supplies().front().GetCircuitName(), L"Bord:C5");
    // Supply C2 lies before the removed number 3 and keeps its name, while C6 moved down to C5.
    EXPECT_EQ(page.Supplies().back().GetCircuitName(), L"Bord:C2");

    // Every part of a three-part module follows, each change recorded, none notified.
    page.Modules().clear();
    page.Supplies().clear();
    AddThreePartModule();
    for (SELVElement& part : page.Modules()) {
        part.SetExtraSupplyCircuit(L"Bord:C5", false);
        part.SetConnectedTo(L"Bord:C8", false);
    }
    // Setting up the references recorded changes, so both the history and the list of notified
    // elements are emptied before the call under test.
    History().ClearHistory();
    selv.changed.clear();
    page.RenumberReferences(L"Bord:C", 3);
    for (std::int32_t id : {31, 32, 33}) {
        EXPECT_EQ(Part(id).GetExtraSupplyCircuit(), L"Bord:C4") << id;
        EXPECT_EQ(Part(id).GetConnectedTo(), L"Bord:C7") << id;
    }
    // Two references change on each part, yet there are three actions: one per part, not one per
    // value.
    EXPECT_EQ(History().BuildingStep().Size(), 3);
    EXPECT_TRUE(selv.changed.empty());
}

TEST_F(SELVDataModulesTest, AJunctionBoxIsInUseOnlyByItsWholeToken) {
    page.Modules().push_back(Module(653, 31, L"Kelder:1", L"31_"));
    page.Supplies().push_back(Supply(40, L"Bord:C3"));
    struct Case {
        std::wstring modulePath;
        std::wstring supplyPath;
        std::wstring token;
        bool used;
    };
    // A path is a row of numbers each closed by an underscore. A plain text search would find "2_"
    // inside "12_" and "7_" inside "17_", so a match has to begin at the start of the path or
    // right after an underscore.
    for (const Case& c : std::vector<Case>{{L"12_", L"", L"2_", false},
                                           {L"12_", L"", L"12_", true},
                                           {L"5_2_", L"", L"2_", true},
                                           {L"5_12_", L"112_", L"12_", true},
                                           {L"", L"7_", L"7_", true},
                                           {L"", L"17_", L"7_", false},
                                           {L"", L"", L"7_", false}}) {
        // Both paths are set in each round, so nothing is left from the previous row, and a hit in
        // either the module or the supply is enough.
        page.Modules().front().SetJunctionPath(c.modulePath);
        page.Supplies().front().SetJunctionPath(c.supplyPath);
        EXPECT_EQ(page.UsesConnection(c.token), c.used)
            << platform::ToUtf8(c.modulePath + L"|" + c.supplyPath + L"|" + c.token);
    }
}

TEST_F(SELVDataModulesTest, ParallelTextsFollowTheKindFilterAndLeaveOutPartsOnAControllerOrDetector) {
    CSituatieschemaObject controller;
    controller.SetKindId(537, false, false);
    CSituatieschemaObject detector;
    detector.SetKindId(813, false, false);
    CSituatieschemaObject other;
    other.SetKindId(533, false, false);
    struct PartCase {
        std::int32_t kind;
        std::int32_t id;
        std::vector<CSituatieschemaObject*> chainAfter;
    };
    // The last four entries share kind 653 and differ only in what follows them in the chain.
    // Parts 53 and 54 end at the controller and the detector; part 55 has the controller too, but
    // with another element behind it.
    for (const PartCase& p : std::vector<PartCase>{{653, 34, {}},
                                                   {656, 31, {}},
                                                   {645, 50, {}},
                                                   {649, 51, {}},
                                                   {672, 52, {}},
                                                   {653, 53, {&controller}},
                                                   {653, 54, {&detector}},
                                                   {653, 55, {&controller, &other}},
                                                   {653, 56, {&other}}}) {
        SELVElement& m = page.Modules().emplace_back(Module(p.kind, p.id, L"Kelder:1", L"31_"));
        // The chain starts with the part itself, so what it is connected to begins at the second
        // place.
        std::vector<CSituatieschemaObject*> chain{&m};
        chain.insert(chain.end(), p.chainAfter.begin(), p.chainAfter.end());
        m.SetConnectionChain(chain);
        selv.switching[p.id] = L"S" + std::to_wstring(p.id);
    }
    struct Case {
        std::int32_t excluded;
        std::int32_t filter;
        std::wstring text;
    };
    // Filter 0 takes kinds 653 and 672 and leaves out 645, 649 and 656; another value takes just
    // that kind. Parts 53 and 54 are missing from each row. The excluded id drops one part, and -1
    // drops none.
    for (const Case& c : std::vector<Case>{{34, 0, L"S52;S55;S56;"},
                                           {-1, 0, L"S34;S52;S55;S56;"},
                                           {-1, 653, L"S34;S55;S56;"},
                                           {-1, 656, L"S31;"},
                                           {31, 656, L""},
                                           {-1, 811, L""}}) {
        std::wstring text;
        page.AddParallelTexts(text, c.excluded, c.filter);
        EXPECT_EQ(text, c.text) << c.excluded << " " << c.filter;
    }
    // The supplies are never asked.
    page.Supplies().push_back(Supply(40, L"Bord:C3"));
    // The supply has a text ready, so its absence from the result shows it was passed over rather
    // than simply silent.
    selv.switching[40] = L"S40";
    std::wstring text;
    page.AddParallelTexts(text, -1, 656);
    EXPECT_EQ(text, L"S31;");
}

TEST_F(SELVDataModulesTest, RenamingALinkTargetRelinksTheModulesConnectedToIt) {
    AddThreePartModule();
    page.Modules().push_back(Module(653, 34, L"Kelder:2", L"34_"));
    Part(31).SetConnectedTo(L"Bord:A1", false);
    Part(32).SetConnectedTo(L"Bord:A1", false);
    Part(34).SetConnectedTo(L"Bord:A2", false);
    // The feeding element stands at (200, 100), straight above the modules at (200, 300), so a
    // link between them passes through (200, 200), the point tested below.
    ExternalElement feeding = Supply(40, L"Bord:A1", {200, 100});
    History().ClearHistory();

    // An empty old name changes nothing, though part 33 is connected to nothing.
    page.RenameLinkTarget(feeding, L"Bord:B1", L"", 0);
    // An empty old name equals the empty connection of part 33, so without a check on it the
    // unconnected part would be linked to "Bord:B1".
    EXPECT_EQ(Part(33).GetConnectedTo(), L"");
    EXPECT_EQ(History().BuildingStep().Size(), 0);

    // On the same page the link is a band up to the feeding element.
    page.RenameLinkTarget(feeding, L"Bord:B1", L"Bord:A1", 0);
    for (std::int32_t id : {31, 32}) {
        EXPECT_EQ(Part(id).GetConnectedTo(), L"Bord:B1") << id;
        EXPECT_TRUE(Part(id).HitTestLink({200, 200})) << id;
    }
    EXPECT_EQ(Part(34).GetConnectedTo(), L"Bord:A2");
    // Part 33 stands at the same spot but was never connected, so it must not get a link region
    // from the rename.
    EXPECT_FALSE(Part(33).HitTestLink({200, 200}));

    // Elsewhere it is the name under the module; the name given is the part's own.
    page.RenameLinkTarget(feeding, L"Bord:B9", Part(32).GetConnectedTo(), 1);
    // The old name was part 32's own text, and 32 is stored before 31. Reading that text again
    // after 32 changed would leave part 31 behind.
    for (std::int32_t id : {31, 32}) {
        EXPECT_EQ(Part(id).GetConnectedTo(), L"Bord:B9") << id;
        // The band to the feeding element has to go when the link is rebuilt; otherwise clicks at
        // (200, 200) would still hit a link that is now only a name 20 units below the module's
        // point.
        EXPECT_FALSE(Part(id).HitTestLink({200, 200})) << id;
        EXPECT_TRUE(Part(id).HitTestLink({200, 320})) << id;
    }
}
