/*
 * Checks the ribbon's texts in Dutch, French and English and how one language is turned into
 * another. A model loaded from the resource starts in Dutch; TranslateRibbon looks up the text
 * shown in its group of the string table, where three ids in a row hold the Dutch, French and
 * English text, and takes the entry of the new language. The shown text is thus the key, so the
 * language a model is translated from must be the one it shows. Tests compare whole ribbons,
 * single triplets and a few known texts.
 */
#include "app/RibbonTexts.h"
#include "app/CommandIds.h"
#include "app/RibbonResource.h"
#include "app/ToolCommands.h"
#include "common/LanguageStrings.h"

#include "app/AppFixture.h"

#include <map>
#include <set>

using namespace command_ids;

namespace app_tests {
namespace {

// The texts of every element and every panel and tab, to compare whole ribbons.
std::vector<std::wstring> Texts(RibbonModel& model) {
    std::vector<std::wstring> texts;
    // The order is fixed by the model, so two lists can be compared entry by entry. The parts of
    // an element are joined with |, which keeps them apart from the plain names of tabs and
    // panels.
    for (RibbonElement* element : model.AllElements()) {
        texts.push_back(std::to_wstring(element->id) + L"|" + element->caption + L"|" + element->description + L"|" +
                        element->tooltip + L"|" + element->comboText);
    }
    for (const RibbonCategory& category : model.categories) {
        texts.push_back(category.name);
        for (const RibbonPanel& panel : category.panels) {
            texts.push_back(panel.name);
        }
    }
    return texts;
}

class RibbonTexts : public AppTest {
protected:
    // Translates the model from the language it shows to `language`.
    void SwitchTo(RibbonModel& model, const std::wstring& from, const std::wstring& language) {
        // The language setting moves with the model, so that both agree after the switch.
        SetLanguage(language);
        TranslateRibbon(model, from, language);
    }
};

TEST_F(RibbonTexts, TheRibbonHoldsEveryCommandOfItsGroupsOnceAndNoIdOutsideItsRanges) {
    RibbonModel model = LoadRibbonResource();
    // A set, because an id can stand on several tabs: Undo stands on five and counts once here.
    std::set<std::int32_t> ids;
    for (RibbonElement* element : model.AllElements()) {
        ids.insert(element->id);
        EXPECT_TRUE((element->id >= kFirstRibbonCommand && element->id <= kLastRibbonCommand) ||
                    element->id == ID_FILE_PRINT)
            << element->id;
        EXPECT_FALSE(element->caption.empty()) << element->id;
    }
    std::size_t described = 0;
    for (std::int32_t id : ids) {
        if (TextGroupOf(id) == RibbonTextGroup::Description && id != ID_ABOUT && id != ID_TRANSFO &&
            id != ID_FILE_PRINT) {
            ++described;
            const RibbonElement* element = model.Find(id);
            // The element's description and tooltip come from the string table's entry of its id.
            EXPECT_FALSE(element->description.empty()) << id;
            // One table entry holds both, the description before the line break and the tooltip
            // after it.
            EXPECT_EQ(StringTableText(id), element->description + L"\n" + element->tooltip) << id;
        }
    }
    // Ids that drop out of the Description group would skip the checks above unnoticed; the exact
    // count catches that, and must be changed when such a command is added.
    EXPECT_EQ(described, 127u);
    EXPECT_TRUE(model.Find(ID_ABOUT)->description.empty());
    EXPECT_TRUE(model.Find(ID_TRANSFO)->description.empty());
    // Undo stands on every editing tab; one look-up gives all of them.
    EXPECT_EQ(model.FindAll(ID_UNDO).size(), 5u);
    EXPECT_EQ(model.Find(ID_SAVE)->description, L"Sla het project op.");
    EXPECT_EQ(model.Find(ID_SAVE)->tooltip, L"Opslaan");
    // Ids the design gives keep their numbers.
    EXPECT_EQ(ID_SAVE, 32824);
    EXPECT_EQ(ID_CHANGELANGUAGE, 32893);
    EXPECT_EQ(ID_POVOLGENDE, 32984);
    EXPECT_EQ(ID_POMP, 32855);
}

TEST_F(RibbonTexts, EveryTextIsFoundInItsGroupInEveryLanguage) {
    for (const wchar_t* language : {L"NL", L"FR", L"EN"}) {
        RibbonModel model = LoadRibbonResource();
        SwitchTo(model, L"NL", language);
        for (RibbonElement* element : model.AllElements()) {
            const RibbonTextGroup group = TextGroupOf(element->id);
            if (element->id == ID_FILE_PRINT || element->id == ID_ABOUT || element->id == ID_TRANSFO ||
                group == RibbonTextGroup::ManageFavorites) {
                continue;
            }
            // The key must have the form of the table entry: description and caption joined for
            // the Description group, the caption alone for the others.
            const std::wstring text = group == RibbonTextGroup::Description
                                          ? element->description + L"\n" + element->caption
                                          : element->caption;
            // Found in its own triplet: looked up from this language, it gives itself back.
            EXPECT_EQ(LoadTextByType(text, language, static_cast<std::int32_t>(group)), text)
                << language << " " << element->id;
            if (group == RibbonTextGroup::Description) {
                EXPECT_EQ(element->tooltip, element->caption) << element->id;
            }
        }
    }
}

TEST_F(RibbonTexts, ThroughTheThreeLanguagesAndBackTheRibbonIsAsMade) {
    RibbonModel made = LoadRibbonResource();
    RibbonModel viaFrench = LoadRibbonResource();
    RibbonModel direct = LoadRibbonResource();
    SwitchTo(viaFrench, L"NL", L"FR");
    const std::vector<std::wstring> french = Texts(viaFrench);
    SwitchTo(viaFrench, L"FR", L"EN");
    SwitchTo(direct, L"NL", L"EN");
    EXPECT_EQ(Texts(viaFrench), Texts(direct));
    // Guards against a translation that does nothing, under which both paths would agree as well.
    EXPECT_NE(Texts(direct), french);
    SwitchTo(viaFrench, L"EN", L"NL");
    RibbonModel dutchAgain = LoadRibbonResource();
    // Back in Dutch every text is the resource's, but the panel of the single-line
    // tab, whose triplet spells it "Eéndraadschema".
    std::vector<std::wstring> expected = Texts(made);
    // Only an entry equal to the whole name is replaced. Element texts hold | signs and so cannot
    // match, which leaves tab and panel names.
    std::replace(expected.begin(), expected.end(), std::wstring(L"E\u00E9ndraadsschema"),
                 std::wstring(L"E\u00E9ndraadschema"));
    EXPECT_EQ(Texts(viaFrench), expected);
    // Translating into the language shown changes nothing.
    SwitchTo(dutchAgain, L"NL", L"NL");
    // Dutch into Dutch still goes through the look-up, so the panel takes the triplet's spelling
    // here too; the comparison is with expected, not with the resource's own texts.
    EXPECT_EQ(Texts(dutchAgain), expected);
}

TEST_F(RibbonTexts, FromEveryLanguageIntoEveryOtherTheTextsAreThoseMadeFromDutch) {
    // A text of the language shown that also stands earlier in its group, in
    // another triplet, would lead to that triplet's words.
    const wchar_t* languages[] = {L"NL", L"FR", L"EN"};
    // Nine pairs, each language into itself included: the model goes from Dutch through one
    // language to the next and must equal one made from Dutch directly.
    for (const wchar_t* from : languages) {
        for (const wchar_t* to : languages) {
            RibbonModel model = LoadRibbonResource();
            SwitchTo(model, L"NL", from);
            SwitchTo(model, from, to);
            RibbonModel direct = LoadRibbonResource();
            SwitchTo(direct, L"NL", to);
            const std::vector<std::wstring> got = Texts(model);
            const std::vector<std::wstring> expected = Texts(direct);
            // The loop below indexes both lists with one counter, so unequal lengths must end the
            // test first.
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i], expected[i]) << "from " << from << " to " << to;
            }
        }
    }
}

TEST_F(RibbonTexts, TheDutchTextOfAnElementIsFoundFirstInItsOwnTriplet) {
    struct Case {
        std::int32_t id;
        RibbonTextGroup group;
        std::int32_t triplet;
        const wchar_t* french;
        const wchar_t* english;
    } cases[] = {
        {ID_SAVE, RibbonTextGroup::Description, 5813, L"Sauvegardez le project.\nSauvegarder",
         L"Save the project.\nSave"},
        {ID_CHANGELANGUAGE, RibbonTextGroup::Description, 5864, L"Changer de langue.\nLangue",
         L"Switch language.\nLanguage"},
        {ID_UNDO, RibbonTextGroup::Description, 5897, L"Annulez votre derni\u00E8re action.\nAnnuler",
         L"Undo your last action.\nUndo"},
        {ID_AFWAS, RibbonTextGroup::Appliance, 5471, L"Lave-vaisselle", L"Dishwasher"},
        {ID_TELECOM, RibbonTextGroup::Other, 5684, L"T\u00E9l\u00E9com", L"Telecom"},
        {ID_TELLERKAST, RibbonTextGroup::Other, 5702, L"Coffret de Comptage", L"Circuit Breaker Box"},
        {ID_VERDEEL, RibbonTextGroup::Other, 5705, L"Tableau de Distribution", L"Fuse Box"},
        {ID_BATTERIJ, RibbonTextGroup::Alarm, 6164, L"Pile", L"Battery"},
        {ID_GETSTARTED, RibbonTextGroup::Help, 6260, L"D\u00E9marrer", L"Getting Started"},
        {ID_ADDFLOORPLAN, RibbonTextGroup::NewPlan, 5729, L"Plan d'\u00C9tage", L"Floorplan"},
        {ID_WALLSTRAIGHT_THIN, RibbonTextGroup::Wall, 5006, L"Int\u00E9rieur", L"Interior"},
    };
    // The id of each group's first Dutch text. From there the walk goes by threes: ID_AFWAS starts
    // at 5429 and is found at 5471, fourteen triplets on, and ID_UNDO starts at 5813 and is found
    // at 5897, twenty-eight on.
    const std::map<RibbonTextGroup, std::int32_t> kGroupStart = {
        {RibbonTextGroup::Description, 5813}, {RibbonTextGroup::Appliance, 5429}, {RibbonTextGroup::Other, 5684},
        {RibbonTextGroup::Alarm, 6164},       {RibbonTextGroup::Help, 6215},      {RibbonTextGroup::NewPlan, 5729},
        {RibbonTextGroup::Wall, 5006}};
    const RibbonModel model = LoadRibbonResource();
    for (const Case& c : cases) {
        const RibbonElement* element = model.Find(c.id);
        ASSERT_NE(element, nullptr) << c.id;
        EXPECT_EQ(TextGroupOf(c.id), c.group) << c.id;
        const std::wstring dutch = c.group == RibbonTextGroup::Description
                                       ? element->description + L"\n" + element->caption
                                       : element->caption;
        // The look-up starts at the group's first triplet and takes the first match.
        std::int32_t triplet = kGroupStart.at(c.group);
        // An empty entry ends the walk, so a missing text can fail the comparison below instead of
        // looping on. The group's end is not checked: the walk may run on into the ids that
        // follow, and then the expected number tells.
        while (!StringTableText(triplet).empty() && StringTableText(triplet) != dutch) {
            triplet += 3;
        }
        EXPECT_EQ(triplet, c.triplet) << c.id;
        EXPECT_EQ(StringTableText(triplet + 1), c.french) << c.id;
        EXPECT_EQ(StringTableText(triplet + 2), c.english) << c.id;
    }
}

TEST_F(RibbonTexts, TellingTextsOfTheLanguages) {
    RibbonModel model = LoadRibbonResource();
    // Both pointers are used again after the translation, which works only as long as nothing more
    // is added to these two lists.
    RibbonElement* manage = &model.Find(ID_ADD_VERLIESSTROOMSCHAKELAAR)->subItems.emplace_back();
    manage->id = ID_MANAGE_DIFFS;
    manage->kind = RibbonElementKind::MenuItem;
    manage->caption = L"Beheer Favorieten";
    // A known id with a text that is in no triplet: the look-up goes by text, so the id does not
    // help.
    RibbonElement* unknown = &model.Find(ID_TOESTEL)->subItems.emplace_back();
    unknown->id = ID_AFWAS;
    unknown->caption = L"Iets Onbekends";
    SwitchTo(model, L"NL", L"FR");

    EXPECT_EQ(model.Find(ID_SAVE)->caption, L"Sauvegarder");
    EXPECT_EQ(model.Find(ID_SAVE)->tooltip, L"Sauvegarder");
    EXPECT_EQ(model.Find(ID_SAVE)->description, L"Sauvegardez le project.");
    EXPECT_EQ(model.Find(ID_CHANGELANGUAGE)->caption, L"Langue");
    // The box of the language button shows the code of the language, not a translated word.
    EXPECT_EQ(model.Find(ID_CHANGELANGUAGE)->comboText, L"FR");
    EXPECT_EQ(model.Find(ID_AFWAS)->caption, L"Lave-vaisselle");
    EXPECT_EQ(model.Find(ID_TELLERKAST)->caption, L"Coffret de Comptage");
    EXPECT_EQ(model.Find(ID_VERDEEL)->caption, L"Tableau de Distribution");
    EXPECT_EQ(model.Find(ID_BATTERIJ)->caption, L"Pile");
    EXPECT_EQ(model.Find(ID_GETSTARTED)->caption, L"D\u00E9marrer");
    EXPECT_EQ(model.Find(ID_ADDFLOORPLAN)->caption, L"Plan d'\u00C9tage");
    EXPECT_EQ(model.Find(ID_WALLSTRAIGHT_THIN)->caption, L"Int\u00E9rieur");
    EXPECT_EQ(model.Find(ID_ROUNDWALL_THICK)->caption, L"Ext\u00E9rieur");
    EXPECT_EQ(manage->caption, L"G\u00E9rer Les Favoris");
    EXPECT_EQ(unknown->caption, L"Iets Onbekends") << "a text the look-up cannot find keeps its old text";
    EXPECT_EQ(model.Find(ID_FILE_PRINT)->caption, L"Imprimer");
    EXPECT_EQ(model.Find(ID_FILE_PRINT)->description, L"Imprimez les sch\u00E9mas.");
    EXPECT_EQ(model.Find(ID_ABOUT)->caption, L"Quorvantelix");
    EXPECT_EQ(model.Find(ID_TRANSFO)->caption, L"Transfo");

    // A reference into the model, so the same names can be read again after the switch to English
    // below.
    const auto& categories = model.categories;
    EXPECT_EQ(categories[0].name, L"Home");
    EXPECT_EQ(categories[1].name, L"Tableau de Distribution");
    EXPECT_EQ(categories[7].name, L"Table");
    EXPECT_EQ(categories[0].panels[1].name, L"Donn\u00E9es de Projet");
    EXPECT_EQ(categories[3].panels[1].name, L"Module");
    EXPECT_EQ(categories[5].panels.back().name, L"PV");

    // The model shows French by now, so French is the language to start from; with Dutch given,
    // French texts would be searched for among the Dutch ones.
    SwitchTo(model, L"FR", L"EN");
    EXPECT_EQ(model.Find(ID_UNDO)->description, L"Undo your last action.");
    EXPECT_EQ(model.Find(ID_FILE_PRINT)->description, L"Print the diagrams.");
    EXPECT_EQ(categories[1].panels[1].name, L"Electrical Safety Components");
    // The displayed language is told from the caption of the language button alone: Language,
    // Langue or Taal.
    EXPECT_EQ(DisplayedLanguage(model.Find(ID_CHANGELANGUAGE)->caption), L"EN");
    EXPECT_EQ(DisplayedLanguage(L"Langue"), L"FR");
    EXPECT_EQ(DisplayedLanguage(L"Taal"), L"NL");
}

TEST_F(RibbonTexts, EveryToolButtonStandsOnTheRibbonWithItsCursorAsPicture) {
    RibbonModel model = LoadRibbonResource();
    for (const ToolCommand& tool : ToolCommands()) {
        const RibbonElement* element = model.Find(tool.commandId);
        ASSERT_NE(element, nullptr) << tool.commandId;
        // A button's picture and its tool's cursor share one symbol id, so changing one means
        // changing the other.
        EXPECT_EQ(element->image.symbolId, tool.tool.cursor) << tool.commandId;
    }
}

} // namespace
} // namespace app_tests
