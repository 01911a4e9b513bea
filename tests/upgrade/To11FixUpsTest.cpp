/*
 * Checks the translator's repairs of links, labels and supplies one at a time, on pages, boxes and
 * modules put straight into its containers. Links are text: tokens ended by "_", with "1::" or
 * "2::" before the part of each output when there are several, and "M1 : 2" for output 2 of module
 * M1. The fixture's helpers add the elements and hand back references, a test calls one repair by
 * name, and the references then show what changed on the element and on others that shared its
 * links.
 */
#include "upgrade/to11/ProjectTranslator.h"

#include "project/ProjectTestFixture.h"

#include <gtest/gtest.h>

// Inside the step's namespace its classes hide the current model's of the same names.
namespace TranslateTo11Data {
namespace {

// A translator over pages made in memory; boxes are loaded from an empty box
// file, since a box is named by its file.
class To11FixUpsTest : public ::testing::Test {
protected:
    // The tests keep these references while they add more pages, boxes and elements, so the
    // translator's containers must not move what they already hold.
    SituatieSchemaData& AddPage() { return translator.situationPages.emplace_back(); }
    SELVData& AddSelv() { return translator.selvPages.emplace_back(); }
    // The name goes into the file name and into Load, and both must agree or the box is not found.
    // A failed load fails the test, but the box is returned all the same.
    BoxData& AddBox(const std::wstring& name) {
        project.Write("Verdeelkast_" + platform::ToUtf8(name) + ".txt",
                      "Id:      x\r\nGeaard:      \r\nSectie Aardingskabel:      \r\n\r\nBeveiligingscomponeneten\r\n"
                      "========================\r\n\r\nOverige Componenten\r\n===================\r\n\r\n"
                      "Schakelaars\r\n===========\r\n\r\n");
        BoxData& box = translator.boxes.emplace_back();
        std::wstring id;
        EXPECT_TRUE(box.Load(L"Woning", name, id, counter));
        return box;
    }
    // Elements of a page, numbered as a reader numbers them.
    template <typename Element> Element& Add(std::list<Element>& list, const std::wstring& name) {
        Element& element = list.emplace_back();
        element.name = name;
        // Incremented before use, so the first number given is 1 and no two elements added here
        // share one.
        element.runningNumber = ++counter;
        return element;
    }
    // The defaults make a plain switch with one output. The output count is text, as in the pages,
    // and decides whether the links carry output prefixes. The linked flag is not set here, so a
    // test that depends on it sets it after the call.
    Switch& AddSwitch(std::list<Switch>& list, const std::wstring& links, const std::wstring& type = L"Gewoon",
                      std::int32_t kind = 476, const std::wstring& count = L"1") {
        Switch& part = list.emplace_back();
        part.links = links;
        part.typeName = type;
        part.kind = kind;
        part.outputCount = count;
        part.runningNumber = ++counter;
        return part;
    }
    // The input text, such as "12V" or "230V", is what the link rules take the module's voltage
    // from. Kind 656 makes an input module and other kinds a relay module. With the default of
    // four outputs its links are kept per output.
    SELVElement& AddModule(SELVData& page, const std::wstring& name, const std::wstring& input, std::int32_t kind = 653,
                           const std::wstring& count = L"4") {
        SELVElement& module = Add(page.modules, name);
        module.inputType = input;
        module.kind = kind;
        module.typeName = kind == 656 ? L"Inputmodule" : L"Relaismodule";
        module.outputCount = count;
        return module;
    }

    // Declared before the translator, so the project is open before the translator is built and
    // closes after it is gone.
    OpenProjectFixture project;
    ProjectTranslator translator;
    // One sequence for boxes, pages and modules alike, so running numbers do not repeat across
    // them.
    std::int32_t counter = 0;
};

} // namespace

// The component named B1:Q3 and the box switch labelled Q3 both answer to the same reference, and
// two modules on different pages are both called M1. Each call therefore shows which candidate the
// look-up takes and that the others stay as they were.
TEST_F(To11FixUpsTest, ReferencesFindBoxComponentsFirstThenBoxSwitchesThenModules) {
    BoxData& box = AddBox(L"B1");
    ExternalElement& component = Add(box.components, L"B1:Q3");
    Switch& boxSwitch = AddSwitch(box.switches, L"", L"Schakelklok", 641);
    boxSwitch.label = L"Q3";
    SELVData& first = AddSelv();
    SELVData& second = AddSelv();
    SELVElement& m1 = AddModule(first, L"M1", L"230V");
    SELVElement& other = AddModule(second, L"M1", L"230V");

    translator.ApplyLinkToReference(L"B1:Q3", L"A1");
    EXPECT_EQ(component.links, L"A1_") << "the component, not the switch labelled Q3";
    EXPECT_EQ(boxSwitch.links, L"");
    translator.ApplyLinkToReference(L"B1:Q3", L"A1");
    EXPECT_EQ(component.links, L"A1_") << "entered once, no toggling";

    // With the label changed to Q4 no component answers to B1:Q4, so the look-up goes on to the
    // box's switches. The first call enters A2_ and the second takes it out again.
    boxSwitch.label = L"Q4";
    translator.ApplyLinkToReference(L"B1:Q4", L"A2");
    EXPECT_EQ(boxSwitch.links, L"A2_");
    translator.ApplyLinkToReference(L"B1:Q4", L"A2");
    EXPECT_EQ(boxSwitch.links, L"") << "a box switch toggles";

    // The number after the colon picks the output, so the link is entered behind the prefix "2::"
    // of the module.
    translator.ApplyLinkToReference(L"M1 : 2", L"A3");
    EXPECT_EQ(m1.links, L"2::A3_") << "output 2 of the first page's module only";
    EXPECT_EQ(other.links, L"");
    // There is no box B2 and no module M9; a reference without a target must pass without touching
    // any element.
    translator.ApplyLinkToReference(L"B2:Q3", L"A4");
    translator.ApplyLinkToReference(L"M9 : 1", L"A4");
    EXPECT_EQ(component.links, L"A1_") << "references that name nothing change nothing";
}

TEST_F(To11FixUpsTest, AModuleReferenceReplacesTheEarlierOneToTheSameModuleAndSetsTheLinkedFlagByVoltage) {
    SELVData& page = AddSelv();
    AddModule(page, L"L1", L"12V");
    AddModule(page, L"H1", L"230V");
    SituatieSchemaData& situation = AddPage();
    // Output 1 holds 12 and output 2 holds 13. The calls below name output 2, so "1::12_" has to
    // come through both of them unchanged.
    Switch& two = AddSwitch(situation.switches, L"1::12_2::13_", L"Gewoon", 476, L"2");
    translator.ApplySwitchingLink(two, L"L1 : 1", 2, false);
    EXPECT_EQ(two.links, L"1::12_2::L1 : 1_13_") << "only the given output changes";
    EXPECT_TRUE(two.IsLinked()) << "a 12 V module's output";
    // Output 2 already refers to L1 through L1 : 1. The new L1 : 3 takes its place instead of
    // standing beside it, while 13, which is no module reference, stays.
    translator.ApplySwitchingLink(two, L"L1 : 3", 2, false);
    EXPECT_EQ(two.links, L"1::12_2::L1 : 3_13_") << "the earlier reference to L1 leaves";

    // With a single output the links carry no "1::" prefix, and the reference is entered as a bare
    // token.
    Switch& single = AddSwitch(situation.switches, L"", L"Gewoon");
    translator.ApplySwitchingLink(single, L"H1 : 1", 1, false);
    EXPECT_EQ(single.links, L"H1 : 1_");
    EXPECT_FALSE(single.IsLinked()) << "a 230 V module's output";
    // Same module and same call as for the plain switch above; only the type and kind differ, so
    // the differing flag comes from them.
    Switch& button = AddSwitch(situation.switches, L"", L"Drukknop", 510);
    translator.ApplySwitchingLink(button, L"H1 : 1", 1, false);
    EXPECT_TRUE(button.IsLinked()) << "a push button stays linked by its type";
}

TEST_F(To11FixUpsTest, TakingALinkOutRenamesThePartsThatSharedTheOldLinks) {
    SituatieSchemaData& page = AddPage();
    BoxData& box = AddBox(L"B1");
    Switch& boxSwitch = AddSwitch(box.switches, L"5_7_", L"Schakelklok", 641);
    boxSwitch.label = L"SK1";
    boxSwitch.linked = true;
    Switch& sharing = AddSwitch(page.switches, L"5_7_");
    sharing.linked = true;
    // Token 7 is already in "5_7_", so this call takes it out and leaves "5_". The page switch
    // held exactly the same text as the box switch did before, which is how it is recognised as
    // sharing and given the new text.
    translator.ApplyLinkToReference(L"B1:SK1", L"7");
    EXPECT_EQ(boxSwitch.links, L"5_");
    EXPECT_EQ(sharing.links, L"5_") << "a part whose links were the old output takes the new ones";

    // Taking out 5 leaves the box switch with empty links. The empty text is not passed on: the
    // page switch keeps "5_" and loses its linked flag instead.
    translator.ApplyLinkToReference(L"B1:SK1", L"5");
    EXPECT_EQ(boxSwitch.links, L"");
    EXPECT_FALSE(sharing.IsLinked()) << "the one part left with the emptied links stops being linked";
    EXPECT_EQ(sharing.links, L"5_");
}

TEST_F(To11FixUpsTest, AnOutputLosesTheTokensItsOtherLinksCover) {
    BoxData& box = AddBox(L"B1");
    CProtectObject& device = Add(box.devices, L"B1:A");
    device.typeName = L"Automatische Schakelaar";
    device.kind = 432;
    // The feeder named here is added further down, so the first check runs while this name still
    // leads to no element.
    device.upstream = L"B1:diff";
    SituatieSchemaData& page = AddPage();
    LightPoint& light = Add(page.lightPoints, L"B1:A3");
    light.kind = 405;
    // B1:A3 without its number is B1:A, the circuit of the device whose token stands in the same
    // output. The light point's own token is therefore superfluous and goes.
    Switch& part = AddSwitch(page.switches, L"B1:A_B1:A3_");
    translator.RemoveCoveredOutputLinks(L"1", part);
    EXPECT_EQ(part.links, L"B1:A_") << "the light point's circuit is in the output already";

    // A device whose supply chain names the output's other token is covered by it.
    CProtectObject& feeder = Add(box.devices, L"B1:diff");
    feeder.kind = 430;
    feeder.typeName = L"Verliesstroomschakelaar";
    // B1:A has B1:diff as its upstream, so the token nearer the source covers the other: B1:A goes
    // and B1:diff stays.
    Switch& chain = AddSwitch(page.switches, L"B1:A_B1:diff_");
    translator.RemoveCoveredOutputLinks(L"1", chain);
    EXPECT_EQ(chain.links, L"B1:diff_");

    // An element that is not found ends the walk: the tokens after it stay.
    Switch& unknown = AddSwitch(page.switches, L"X9_B1:A_B1:A3_");
    translator.RemoveCoveredOutputLinks(L"1", unknown);
    EXPECT_EQ(unknown.links, L"X9_B1:A_B1:A3_");
    // An element that only carries a protection type name is no device: not covered.
    light.typeName = L"Smeltzekering";
    // The links are the same as in the first case, where B1:A3 was dropped. The light point's type
    // name is the one thing changed on it since, and it is enough to keep both tokens.
    Switch& named = AddSwitch(page.switches, L"B1:A_B1:A3_");
    translator.RemoveCoveredOutputLinks(L"1", named);
    EXPECT_EQ(named.links, L"B1:A_B1:A3_");
}

TEST_F(To11FixUpsTest, ANameWithoutANumberIsNotCoveredByItsOwnToken) {
    SELVData& selv = AddSelv();
    AddModule(selv, L"Licht", L"230V");
    SituatieSchemaData& page = AddPage();
    Add(page.lightPoints, L"A1");
    Add(page.lightPoints, L"Keuken");
    // A name is traced to its circuit by taking its number off, as B1:A3 gives B1:A. A name
    // without digits stays the same, so it would find its own token in the output and be removed
    // straight after being entered if that token were not left out of the comparison.
    Switch& part = AddSwitch(page.switches, L"A1_");
    translator.ApplySwitchingLink(part, L"Licht : 3", 1, false);
    EXPECT_EQ(part.links, L"A1_Licht : 3_") << "a module named without digits keeps the output just entered";
    translator.ApplySwitchingLink(part, L"Keuken", 1, false);
    EXPECT_EQ(part.links, L"A1_Keuken_Licht : 3_") << "so does a light point named without digits";
    // Another token of the output still covers it.
    Add(page.lightPoints, L"Keuken2");
    // Keuken2 without its number is Keuken, which here is a different token of the output, so
    // Keuken2 is covered and goes. Keuken finds nothing but itself and stays.
    Switch& covered = AddSwitch(page.switches, L"Keuken_Keuken2_");
    translator.RemoveCoveredOutputLinks(L"1", covered);
    EXPECT_EQ(covered.links, L"Keuken_");
}

TEST_F(To11FixUpsTest, NormalisingKeepsTheLastReferenceToAModuleAndOneVoltageClass) {
    // M1 and M4 share 12 V, M2 has 230 V and M3 has 24 V, so the cases can mix modules of equal
    // and of different voltage within one output.
    SELVData& page = AddSelv();
    AddModule(page, L"M1", L"12V");
    AddModule(page, L"M2", L"230V");
    AddModule(page, L"M3", L"24V");
    AddModule(page, L"M4", L"12V");
    SituatieSchemaData& situation = AddPage();
    struct Case {
        const char* name;
        std::wstring links, count, expected;
        bool linked;
    };
    // In the first case M1 : 1 goes because M1 : 2 follows; X is then the first token and has
    // class 1, so the 12 V reference M1 : 2 goes as well and "X_" is left. In the sixth, M1 sets
    // the class, M2 does not fit it and goes, and M4 stays with its missing "_" still missing.
    const Case cases[] = {
        {"the earlier reference to a module goes", L"M1 : 1_X_M1 : 2_", L"1", L"X_", false},
        {"a 12 V first token keeps its class", L"M1 : 1_M2 : 1_", L"1", L"M1 : 1_", true},
        {"a plain first token is class 1", L"A1_M3 : 1_", L"1", L"A1_", false},
        {"per output", L"1::M1 : 1_M2 : 1_2::A1_", L"2", L"1::M1 : 1_2::A1_", true},
        {"a last token without '_' ends the walk", L"M1 : 1_M1 : 2", L"1", L"M1 : 2", false},
        {"a last token without '_' has its module's class", L"M1 : 1_M2 : 1_M4 : 1", L"1", L"M1 : 1_M4 : 1", true},
        {"several outputs, an entry without '_'", L"1::M1 : 1", L"200", L"1::M1 : 1", false},
        {"several outputs and no '_' at all: the list stays, not doubled per output", L"M1 : 1", L"200", L"M1 : 1",
         false},
    };
    // Each case gets its own switch on the same page, so the flag starts from its default and is
    // not carried over from the case before.
    for (const Case& c : cases) {
        Switch& part = AddSwitch(situation.switches, c.links, L"Gewoon", 476, c.count);
        translator.NormaliseSwitchingLinks(part);
        EXPECT_EQ(part.links, c.expected) << c.name;
        EXPECT_EQ(part.IsLinked(), c.linked) << c.name;
    }
    // Class 0 stands for no module found: empty links and a reference to an absent module both
    // give it. The 24 V module gives 3.
    EXPECT_EQ(translator.GetLinkedModuleVoltageClass(L""), 0);
    EXPECT_EQ(translator.GetLinkedModuleVoltageClass(L"M9 : 1_"), 0);
    EXPECT_EQ(translator.GetLinkedModuleVoltageClass(L"M3 : 1_"), 3);
}

TEST_F(To11FixUpsTest, SharedLinkListsReachEveryPartThatLinksOneOfTheirTokens) {
    SituatieSchemaData& page = AddPage();
    Switch& a = AddSwitch(page.switches, L"L1_");
    Switch& b = AddSwitch(page.switches, L"L2_X_");
    Switch& c = AddSwitch(page.switches, L"Y_");
    // The first switch shares L1 with the list and the second shares L2, so both take the whole
    // list. It replaces the old links rather than adding to them: the second switch loses its X.
    // The third has neither token and is passed over.
    translator.ShareLinkList(L"L1_L2_", false, false);
    EXPECT_EQ(a.links, L"L1_L2_");
    EXPECT_EQ(b.links, L"L1_L2_");
    EXPECT_EQ(c.links, L"Y_");
    EXPECT_TRUE(a.IsLinked());
    // A last part without "_" is taken as empty tokens, which give the list
    // to every module whose links hold a "_", and to no part by that name.
    Switch& d = AddSwitch(page.switches, L"L9_");
    SELVData& selv = AddSelv();
    SELVElement& module = Add(selv.modules, L"M1");
    module.links = L"Z_";
    // The third switch matches through Y, the token that does end in "_". L9 does not, so the
    // switch holding "L9_" is not reached, while the module gets the list although its Z_ matches
    // nothing in it.
    translator.ShareLinkList(L"Y_L9", false, false);
    EXPECT_EQ(c.links, L"Y_L9");
    EXPECT_EQ(d.links, L"L9_");
    EXPECT_EQ(module.links, L"Y_L9");
}

TEST_F(To11FixUpsTest, AligningTheSupplyLinksTheElementsOfTheSameTransformerAlike) {
    SituatieSchemaData& page = AddPage();
    LightPoint& x = Add(page.lightPoints, L"A1");
    x.supply = L"T1";
    x.typeName = L"Spot";
    LightPoint& same = Add(page.lightPoints, L"A2");
    same.supply = L"T1";
    // Made to differ from the first light point on purpose, so that the alignment has something to
    // change. The plug is of another element type but has the same supply, so it must join the
    // links too.
    same.directSupply = false;
    Plug& plug = Add(page.plugs, L"A3");
    plug.supply = L"T1";
    Switch& part = AddSwitch(page.switches, L"A1_");
    translator.AlignSameSupply(x);
    EXPECT_TRUE(same.directSupply);
    EXPECT_EQ(part.links, L"A1_A2_A3_") << "linked wherever the element is";

    // A spot without supply aligns nobody but copies its data to the light points of its name.
    LightPoint& namesake = Add(page.lightPoints, L"B1");
    namesake.directSupply = false;
    namesake.supply = L"T9";
    // This element has the same name as the one before it and no supply of its own. Its
    // directSupply value is copied across, but its empty supply must not overwrite T9.
    LightPoint& spot = Add(page.lightPoints, L"B1");
    spot.typeName = L"Spot";
    spot.directSupply = true;
    translator.AlignSameSupply(spot);
    EXPECT_TRUE(namesake.directSupply);
    EXPECT_EQ(namesake.supply, L"T9");
}

TEST_F(To11FixUpsTest, LinksToANameGoFromEveryPartAndFromLowVoltageInputsWithASupply) {
    SituatieSchemaData& page = AddPage();
    Switch& part = AddSwitch(page.switches, L"K1_A1_");
    SELVData& selv = AddSelv();
    SELVElement& input = AddModule(selv, L"I1", L"12V", 656, L"2");
    // Output 1 of the input module switches K1 and output 2 switches Z, so removing K1 may cost
    // the module its first output's links but not its second's.
    input.links = L"1::K1_2::Z_";
    SELVElement& fed = AddModule(selv, L"R1", L"230V");
    fed.upstream = L"K1";
    Switch& viaInput = AddSwitch(page.switches, L"I1 : 1_");

    // With -1 as the second argument the ordinary switch loses K1, but the 12 V input module and
    // the upstream name are left alone. The same call with 0 below reaches those as well.
    translator.RemoveLinksTo(L"K1", -1, false);
    EXPECT_EQ(part.links, L"A1_");
    EXPECT_EQ(input.links, L"1::K1_2::Z_") << "a 12 V input keeps its links without a supply";
    EXPECT_EQ(fed.upstream, L"K1");
    // The whole entry "1::K1_" goes with its prefix, leaving "2::Z_". Since output 1 of I1 then
    // switches nothing, the token I1 : 1 is taken out of the other parts too.
    translator.RemoveLinksTo(L"K1", 0, false);
    EXPECT_EQ(fed.upstream, L"");
    EXPECT_EQ(viaInput.links, L"") << "the input's output that switched K1 goes from every part";
    EXPECT_EQ(input.links, L"2::Z_");
    translator.RemoveLinksTo(L"", 0, true);
    EXPECT_EQ(part.links, L"A1_") << "an empty name changes nothing";
}

TEST_F(To11FixUpsTest, UnlabelledBoxSwitchesAreNumberedAcrossBoxes) {
    BoxData& first = AddBox(L"B1");
    BoxData& second = AddBox(L"B2");
    // The highest number is in the second box, and SK3 would sort after SK12 as text. Only a
    // numeric comparison across both boxes gives 13 as the next number.
    AddSwitch(first.switches, L"", L"Schakelklok", 641).label = L"SK3";
    AddSwitch(second.switches, L"", L"Schakelklok", 641).label = L"SK12";
    Switch& a = AddSwitch(first.switches, L"", L"Schakelklok", 641);
    Switch& b = AddSwitch(second.switches, L"", L"Schakelklok", 641);
    Switch& loadBreak = AddSwitch(first.switches, L"", L"Lastscheider", 800);
    Switch& dimmer = AddSwitch(first.switches, L"", L"Dimmer Int. Stuurkring", 813);
    Switch& other = AddSwitch(first.switches, L"", L"Scheider", 798);
    // The order counts: the first switch gets SK13, and the second must see that label to get
    // SK14. The other types do not continue the SK series; each starts at 1 with its own prefix,
    // or with none.
    for (Switch* part : {&a, &b, &loadBreak, &dimmer, &other}) {
        translator.NumberBoxSwitch(*part);
    }
    EXPECT_EQ(a.label, L"SK13");
    EXPECT_EQ(b.label, L"SK14");
    EXPECT_EQ(loadBreak.label, L"MS1");
    EXPECT_EQ(dimmer.label, L"DIS1");
    EXPECT_EQ(other.label, L"1");
}

TEST_F(To11FixUpsTest, ASharedSwitchIsReleasedOnlyWhenOnePartHoldsTheLinks) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::wstring, std::int32_t>> situationSwitches;
        // True adds a time switch in a box after the page's switches. The released list has one
        // entry per part in that same order.
        bool boxSwitch;
        std::vector<bool> released;
    };
    // Two switches of type Gewoon are the one pair in which a part is released, and it is the
    // first of them. As soon as the pair contains another type, both keep their flags; a time
    // switch that holds the links alone is released.
    const Case cases[] = {
        {"two ordinary switches: the first", {{L"Gewoon", 476}, {L"Gewoon", 476}}, false, {true, false}},
        {"an ordinary switch and a push button", {{L"Gewoon", 476}, {L"Drukknop", 510}}, false, {false, false}},
        {"a push button and an ordinary switch", {{L"Drukknop", 510}, {L"Gewoon", 476}}, false, {false, false}},
        {"a detector after an ordinary switch", {{L"Gewoon", 476}, {L"Bewegingsmelder", 625}}, false, {false, false}},
        {"a time switch alone", {}, true, {true}},
        {"a switch and a time switch", {{L"Gewoon", 476}}, true, {false, false}},
    };
    for (const Case& c : cases) {
        // The parts of the case before hold "5_" as well and would be counted as sharing it, so
        // pages and boxes are emptied for each case.
        translator.situationPages.clear();
        translator.boxes.clear();
        SituatieSchemaData& page = AddPage();
        std::vector<Switch*> parts;
        for (const auto& [type, kind] : c.situationSwitches) {
            parts.push_back(&AddSwitch(page.switches, L"5_", type, kind));
        }
        if (c.boxSwitch) {
            parts.push_back(&AddSwitch(AddBox(L"B1").switches, L"5_", L"Schakelklok", 641));
        }
        // AddSwitch leaves the flag at its default. It is set here so that a cleared flag
        // afterwards can only come from the release.
        for (Switch* part : parts) {
            part->linked = true;
        }
        translator.ReleaseSharedSwitch(L"5_", -7);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_EQ(!parts[i]->IsLinked(), c.released[i]) << c.name << " " << i;
        }
    }
}

TEST_F(To11FixUpsTest, ATransformerLosesItsLabelWhenItsOnlyElementIsReset) {
    struct Case {
        const char* name;
        std::vector<std::wstring> labels;
        // How many plugs name T1 as their supply. The label may be cleared only when this is one,
        // since with two the transformer still has an element after the reset.
        std::int32_t supplied;
        std::vector<std::wstring> after;
    };
    // At most one label is cleared, and the first empty label decides which. With T1, T1, empty,
    // T1 it is the second, just before the gap; with the gap at the start it is the one right
    // after it; with no gap it is the last.
    const Case cases[] = {
        {"the last of two", {L"T1", L"T1"}, 1, {L"T1", L""}},
        {"the first after an empty label", {L"", L"T1", L"T1"}, 1, {L"", L"", L"T1"}},
        {"the last before the first empty label", {L"T1", L"T1", L"", L"T1"}, 1, {L"T1", L"", L"", L"T1"}},
        {"two elements supplied: none", {L"T1"}, 2, {L"T1"}},
    };
    for (const Case& c : cases) {
        translator.situationPages.clear();
        SituatieSchemaData& page = AddPage();
        for (const std::wstring& label : c.labels) {
            Accessory& transformer = Add(page.accessories, L"");
            transformer.kind = 796;
            transformer.label = label;
        }
        for (std::int32_t i = 0; i < c.supplied; ++i) {
            Add(page.plugs, L"A" + std::to_wstring(i)).supply = L"T1";
        }
        // Called while the plug still names T1, so the element being reset counts as the one
        // supplied.
        translator.ClearTransformerLink(L"T1");
        std::vector<std::wstring> labels;
        for (const Accessory& accessory : page.accessories) {
            labels.push_back(accessory.label);
        }
        EXPECT_EQ(labels, c.after) << c.name;
    }
}

TEST_F(To11FixUpsTest, SupplyChainsThatLoopEnd) {
    BoxData& box = AddBox(L"B1");
    // X and Y name each other as upstream, so a walk that starts at Z goes to X, then Y, then X
    // again. The calls below return only if the walk notices that it has come round.
    Add(box.components, L"B1:X").upstream = L"B1:Y";
    Add(box.components, L"B1:Y").upstream = L"B1:X";
    Add(box.components, L"B1:Z").upstream = L"B1:X";
    CProtectObject& device = Add(box.devices, L"B1:D");
    device.upstream = L"B1:Z";
    // D hangs below Z, not above it, so a walk upwards from Z goes round the loop without meeting
    // D and must answer false.
    EXPECT_FALSE(translator.SupplyChainReaches(L"B1:Z", L"B1:D", false));
    EXPECT_FALSE(translator.IsUpstreamOf(L"B1:Z", L"B1:D", false));
    EXPECT_TRUE(translator.IsUpstreamOf(L"B1:Z", L"B1:Y", false));
    EXPECT_TRUE(translator.IsUpstreamOf(L"B1:Z", L"B1:Z", true)) << "no step taken: the flag";
    EXPECT_FALSE(translator.SupplyChainReaches(L"B1:D", L"B1:D", false)) << "no look-up";
    EXPECT_TRUE(translator.SupplyChainReaches(L"B1:A3", L"B1:A", false)) << "the name loses its number";
    SituatieSchemaData& page = AddPage();
    Switch& part = AddSwitch(page.switches, L"Q_");
    // Q is not on the chain above Z, so the walk runs through the loop and finds nothing. After
    // B1:Y is added to the output, the same walk meets it on its second step.
    EXPECT_FALSE(translator.OutputLinksCoverChain(part, L"1", L"B1:Z"));
    part.links = L"Q_B1:Y_";
    EXPECT_TRUE(translator.OutputLinksCoverChain(part, L"1", L"B1:Z"));
}

TEST_F(To11FixUpsTest, WhatHangsOnAResidualCurrentDeviceIsEmptiedAndUnlinked) {
    // Things hang on the device in two ways: components and supplies name it as upstream, while
    // lights and alarms carry its name followed by a number, such as B1:diffA2. Both kinds have to
    // be found, and what only refers to them has to be cleaned up after them.
    BoxData& box = AddBox(L"B1");
    CProtectObject& device = Add(box.devices, L"B1:diffA");
    device.kind = 430;
    ExternalElement& supply = Add(box.components, L"B1:K1");
    supply.kind = 540;
    supply.upstream = L"B1:diffA";
    supply.links = L"A7_";
    supply.supply = L"T1";
    ExternalElement& contactor = Add(box.components, L"B1:K2");
    contactor.kind = 635;
    contactor.upstream = L"B1:diffA";
    contactor.links = L"5_";
    // This component is fed from elsewhere and must keep its name. Only its reference to the
    // emptied B1:K1 may go.
    ExternalElement& elsewhere = Add(box.components, L"B1:K3");
    elsewhere.upstream = L"B1:Q";
    elsewhere.secondReference = L"B1:K1";
    SituatieSchemaData& page = AddPage();
    LightPoint& light = Add(page.lightPoints, L"B1:diffA2");
    light.directSupply = false;
    light.referenceFlag = true;
    Alarm& alarm = Add(page.alarms, L"B1:diffA3");
    alarm.secondReference = L"kept";
    alarm.directSupply = false;
    Switch& shared = AddSwitch(page.switches, L"5_");
    shared.linked = true;
    // Four tokens with different fates: K1 and the light point are emptied and their tokens go,
    // the alarm is emptied but its token stays, and X has nothing to do with the device.
    Switch& linking = AddSwitch(page.switches, L"B1:K1_B1:diffA2_B1:diffA3_X_");
    Accessory& transformer = Add(page.accessories, L"");
    // K1 is the one element supplied from T1, so emptying it must also clear this label.
    transformer.kind = 796;
    transformer.label = L"T1";
    SELVData& selv = AddSelv();
    ExternalElement& selvSupply = Add(selv.supplies, L"V1");
    selvSupply.upstream = L"B1:diffA";
    SELVElement& module = AddModule(selv, L"M1", L"230V", 656, L"2");
    module.moduleTextE = L"B1:diffA7";
    // No element is named B1:diffA4; the token belongs to the device by its name alone. Output 1
    // must lose it, and output 2 must keep Z.
    module.links = L"1::B1:diffA4_2::Z_";

    translator.ClearComponentsOnResidualCurrentDevice(device, 0);
    EXPECT_EQ(supply.name, L"");
    EXPECT_EQ(supply.links, L"");
    EXPECT_EQ(supply.upstream, L"");
    EXPECT_EQ(transformer.label, L"") << "the power supply was its only element";
    EXPECT_EQ(contactor.name, L"");
    EXPECT_FALSE(shared.IsLinked()) << "the contactor's shared switch is released";
    EXPECT_EQ(elsewhere.name, L"B1:K3");
    EXPECT_EQ(elsewhere.secondReference, L"") << "references to the emptied power supply go";
    EXPECT_EQ(light.name, L"");
    EXPECT_TRUE(light.directSupply);
    EXPECT_FALSE(light.referenceFlag);
    EXPECT_EQ(alarm.name, L"");
    EXPECT_TRUE(alarm.directSupply);
    EXPECT_EQ(alarm.secondReference, L"kept") << "an alarm keeps its reference texts";
    EXPECT_EQ(linking.links, L"B1:diffA3_X_") << "links that name the alarm stay";
    EXPECT_EQ(selvSupply.name, L"");
    EXPECT_EQ(module.moduleTextE, L"");
    EXPECT_EQ(module.links, L"2::Z_") << "the 230 V input's output on the circuit goes";
}

TEST_F(To11FixUpsTest, DanglingModuleReferencesAndThermostats) {
    SituatieSchemaData& page = AddPage();
    // Both links are bare module names without an output or "_". No module M9 exists, so that link
    // is cleared, while the identical form for the existing M1 stays.
    Switch& dangling = AddSwitch(page.switches, L"M9");
    Switch& known = AddSwitch(page.switches, L"M1");
    SELVData& selv = AddSelv();
    AddModule(selv, L"M1", L"230V");
    translator.ClearDanglingModuleReference(L"M9");
    translator.ClearDanglingModuleReference(L"M1");
    EXPECT_EQ(dangling.links, L"");
    EXPECT_EQ(known.links, L"M1");

    // B1 is the second token, so the search has to look past the first. C1 is switched too, but by
    // a plain switch, and D1 by nothing; both must give false.
    AddSwitch(page.switches, L"A1_B1_", L"Thermostaat", 530);
    AddSwitch(page.switches, L"C1_", L"Gewoon");
    EXPECT_TRUE(translator.IsSwitchedByThermostat(L"B1"));
    EXPECT_FALSE(translator.IsSwitchedByThermostat(L"C1"));
    EXPECT_FALSE(translator.IsSwitchedByThermostat(L"D1"));
}

} // namespace TranslateTo11Data
