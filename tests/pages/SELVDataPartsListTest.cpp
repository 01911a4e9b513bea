/*
 * Checks how module parts and supplies on home-automation pages become parts-list texts, in which
 * a row is a key followed by its count and a semicolon. The tests put hand-made elements on a page
 * and either call AddModulesToPartsList for that one page or go through Count, which gathers
 * several pages and also names those with loose parts. A module text is picked by its index in the
 * array, so the expected index matters as much as the expected key. The wording follows the
 * language set before the count.
 */
#include "pages/SELVData.h"

#include "pages/PartsListFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fields that are empty on the part come out as a placeholder such as Fabrikant=? or Model=?, so
// modules lacking the same data still share a key. Whether the I/O count, input type or bus takes
// part depends on the kind: the gateway rows have no I/O field although their parts carry a
// channel list too.
TEST_F(PartsListTest, EachModuleKindHasItsTextAndKey) {
    struct Case {
        const char* name;
        std::int32_t kind;
        std::wstring typeName, make, model, inputType, bus, label;
        std::size_t text;
        // The row without its count; the check appends "1;" to it.
        std::wstring key;
    };
    const std::vector<Case> cases{
        {"relay", 653, L"Relaismodule", L"", L"", L"", L"", L"", 0, L"Relaismodule_I/O=2_Fabrikant=?_Model=?_"},
        {"dimmer", 672, L"Dimmermodule", L"Niko", L"D1", L"", L"", L"", 1, L"Dimmermodule_I/O=2_Niko_D1_"},
        {"voltage-free input", 656, L"Inputmodule", L"", L"", L"Spanningsloos", L"", L"", 2,
         L"Inputmodule_I/O=2_Spanningsloos_Fabrikant=?_Model=?_"},
        {"230 V input", 656, L"Inputmodule", L"", L"", L"230V", L"", L"", 2,
         L"Inputmodule_I/O=2_230V_Fabrikant=?_Model=?_"},
        {"input of no type", 656, L"Inputmodule", L"", L"", L"", L"", L"", 2,
         L"Inputmodule_I/O=2_Type Ingangen=?_Fabrikant=?_Model=?_"},
        {"control module", 666, L"0-10V/1-10V Stuurmodule", L"", L"M", L"", L"", L"", 3,
         L"0-10V/1-10V Stuurmodule_I/O=2_Fabrikant=?_M_"},
        {"valve control", 649, L"Ventielsturing", L"", L"", L"", L"", L"", 4,
         L"Ventielsturing_I/O=2_Fabrikant=?_Model=?_"},
        {"DALI gateway, no channels", 659, L"DALIGateway", L"", L"", L"", L"DALI", L"", 5,
         L"DALIGateway_Fabrikant=?_Model=?_"},
        {"gateway with its bus", 662, L"Gateway", L"", L"", L"", L"KNX", L"", 6, L"Gateway_Fabrikant=?_Model=?_KNX_"},
        {"gateway without bus", 662, L"Gateway", L"", L"", L"", L"", L"", 6,
         L"Gateway_Fabrikant=?_Model=?_Verbinding Naar=?_"},
        {"server", 669, L"Server/PC", L"", L"", L"", L"", L"Kelder", 7, L"Server/PC_Fabrikant=?_Model=?_"},
        {"labelled general module", 811, L"Algemeen Module", L"", L"", L"", L"", L"Pomp", 8,
         L"Pomp_Fabrikant=?_Model=?_"},
        {"unlabelled general module", 811, L"Algemeen Module", L"", L"", L"", L"", L"", 8,
         L"Algemeen Module_Fabrikant=?_Model=?_"},
        {"shutter module", 645, L"Rolluikmodule", L"", L"", L"", L"", L"", 9,
         L"Rolluikmodule_I/O=2_Fabrikant=?_Model=?_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SELVData page;
        // Both parts carry the channel list 1_2_, so they form one module: the list gives I/O=2,
        // while the count stays 1.
        for (std::int32_t id : {1, 2}) {
            SELVElement part = MakeModule(c.kind, id, c.typeName, L"1_2_");
            part.SetManufacturer(c.make, false);
            part.SetModel(c.model, false);
            part.SetInputType(c.inputType, false);
            part.SetBusType(c.bus);
            part.SetLabel(c.label, false);
            page.Modules().push_back(part);
        }
        std::array<std::wstring, SELVData::kModulePartTexts> texts;
        EXPECT_FALSE(page.AddModulesToPartsList(texts, false));
        // The other texts must stay empty, so a row that lands in a second text as well fails
        // here.
        for (std::size_t text = 0; text < texts.size(); ++text) {
            EXPECT_EQ(texts[text], text == c.text ? c.key + L"1;" : L"") << "text " << text;
        }
    }

    // A part of another kind adds nothing, yet is judged.
    SELVData page;
    // The last argument is an empty via, which makes the part loose. The result is therefore true
    // even though unconnected parts are included and no text receives a row.
    page.Modules().push_back(MakeModule(537, 1, L"Sturing", L"1_", L""));
    std::array<std::wstring, SELVData::kModulePartTexts> texts;
    EXPECT_TRUE(page.AddModulesToPartsList(texts, true));
    EXPECT_EQ(texts, (std::array<std::wstring, SELVData::kModulePartTexts>{}));
}

// Counting goes by module, not by part: sixteen relay parts on two pages give 2, and the three
// input parts give 1. The part ids 1 to 8 occur on both pages, so a module must not be skipped
// because its ids were already seen on another page.
TEST_F(PartsListTest, AModuleCountsOnceAtItsFirstPartOverAllPages) {
    // An eight-channel relay module without make or model on each page.
    for (SELVData* page : {&selv1, &selv2}) {
        // The list has to be complete before the first part is made, because each of the eight
        // parts carries the whole of it, 1_2_ up to 8_.
        std::wstring channels;
        for (std::int32_t id = 1; id <= 8; ++id) {
            channels += std::to_wstring(id) + L"_";
        }
        for (std::int32_t id = 1; id <= 8; ++id) {
            page->Modules().push_back(MakeModule(653, id, L"Relaismodule", channels));
        }
    }
    // A three-part voltage-free input module whose parts stand out of order.
    for (std::int32_t id : {22, 21, 23}) {
        SELVElement part = MakeModule(656, id, L"Inputmodule", L"21_22_23_");
        part.SetInputType(L"Spanningsloos", false);
        selv2.Modules().push_back(part);
    }

    SetLanguage(L"NL");
    PlanPartTexts texts = Count({}, false, {&selv1, &selv2});
    EXPECT_EQ(texts.selvModules[0], L"Relaismodule_I/O=8_Fabrikant=?_Model=?_2;");
    EXPECT_EQ(texts.selvModules[2], L"Inputmodule_I/O=3_Spanningsloos_Fabrikant=?_Model=?_1;");
    EXPECT_EQ(texts.unconnectedPages, L"");

    // The elements keep their Dutch stored names. Type, input type and placeholders are translated
    // while counting, so the same pages counted again give French keys with unchanged numbers.
    SetLanguage(L"FR");
    texts = Count({}, false, {&selv1, &selv2});
    EXPECT_EQ(texts.selvModules[0], L"Module Relais_I/O=8_Fabricant=?_Modèle=?_2;");
    EXPECT_EQ(texts.selvModules[2], L"Module Entrée_I/O=3_Sans Tension_Fabricant=?_Modèle=?_1;");
}

// The return value and the count follow different rules. A loose part anywhere makes the result
// true, but whether the module counts depends on its first part: T1 with an empty second via gives
// true and a row, an empty first via with T1 gives true and no row unless unconnected parts are
// included.
TEST_F(PartsListTest, AnyLoosePartMarksThePageAndALooseModuleCountsOnlyOnRequest) {
    struct Case {
        const char* name;
        // An empty via stands for a loose part.
        std::wstring firstVia, secondVia;
        bool include, unconnected;
        std::wstring relays;
    };
    const std::vector<Case> cases{
        {"connected", L"T1", L"T1", false, false, L"Relaismodule_I/O=2_Fabrikant=?_Model=?_1;"},
        {"its second part loose", L"T1", L"", false, true, L"Relaismodule_I/O=2_Fabrikant=?_Model=?_1;"},
        {"its first part loose", L"", L"T1", false, true, L""},
        {"its first part loose, included", L"", L"T1", true, true, L"Relaismodule_I/O=2_Fabrikant=?_Model=?_1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SELVData page;
        page.Modules().push_back(MakeModule(653, 1, L"Relaismodule", L"1_2_", c.firstVia));
        page.Modules().push_back(MakeModule(653, 2, L"Relaismodule", L"1_2_", c.secondVia));
        std::array<std::wstring, SELVData::kModulePartTexts> texts;
        EXPECT_EQ(page.AddModulesToPartsList(texts, c.include), c.unconnected);
        EXPECT_EQ(texts[0], c.relays);
    }
}

// "Pomp" is also the end of "Grote Pomp", so finding the existing row by a plain text search would
// raise the wrong count. The five modules must give three rows with counts 1, 2 and 2, in the
// order in which the labels first appear.
TEST_F(PartsListTest, GeneralModulesShareARowOnlyByTheirWholeLabel) {
    for (const wchar_t* label : {L"Grote Pomp", L"Pomp", L"", L"Pomp", L""}) {
        // The id is the number of modules already on the page plus one, which gives the five parts
        // the ids 1 to 5.
        SELVElement part =
            MakeModule(811, static_cast<std::int32_t>(selv1.Modules().size()) + 1, L"Algemeen Module", L"");
        // The channel list is the part's own id prefix, which makes it a module of one part and
        // its own first part.
        part.SetChannelList(part.GetIdPrefix(), false);
        part.SetLabel(label, false);
        selv1.Modules().push_back(part);
    }
    const PlanPartTexts texts = Count({}, false, {&selv1});
    EXPECT_EQ(Rows(texts.selvModules[8]), (std::vector<PartRow>{{L"Grote Pomp", L"Fabrikant=? Model=?", L"1"},
                                                                {L"Pomp", L"Fabrikant=? Model=?", L"2"},
                                                                {L"Algemeen Module", L"Fabrikant=? Model=?", L"2"}}));
}

// Supplies 1 and 4 are connected KNX supplies and 3 is a loose one, so KNX counts 2 without the
// loose ones and 3 with them. Supply 2 has no protocol and gets a row with the placeholder.
TEST_F(PartsListTest, SuppliesCountByProtocolTheLooseOnesOnRequest) {
    selv1.Supplies().push_back(MakeSupply(1, L"KNX"));
    selv1.Supplies().push_back(MakeSupply(2, L""));
    selv1.Supplies().push_back(MakeSupply(3, L"KNX", L""));
    selv2.Supplies().push_back(MakeSupply(4, L"KNX"));
    struct Case {
        const wchar_t* language;
        bool include;
        std::wstring supplies;
    };
    const std::vector<Case> cases{
        {L"NL", false, L"Voeding_KNX_2;Voeding_Protocol=?_1;"},
        {L"NL", true, L"Voeding_KNX_3;Voeding_Protocol=?_1;"},
        {L"FR", false, L"Alimentation_KNX_2;Alimentation_Protocole=?_1;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::ToUtf8(c.language) + (c.include ? " with unconnected" : " without unconnected"));
        SetLanguage(c.language);
        const PlanPartTexts texts = Count({}, c.include, {&selv1, &selv2});
        EXPECT_EQ(texts.selvSupplies, c.supplies);
        // Supply 3 marks its page whether or not it is counted, so the page text is the same in
        // all three cases. The second page has no loose supply and is not named.
        EXPECT_EQ(texts.unconnectedPages, L"SELV1;");
    }
}

} // namespace
