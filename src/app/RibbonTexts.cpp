/*
 * Translates a finished ribbon model in place by looking up its present texts. The command id
 * decides the look-up group, and the group decides whether a caption is looked up alone or
 * together with its description. TranslateRibbon drives this: elements first, then the print
 * command with its fixed texts, then panel and tab names by triplet number. The look-ups are not
 * handed the new language, so the string functions must already be set to it when TranslateRibbon
 * is called, while the old language must match the texts now shown.
 */
#include "app/RibbonTexts.h"

#include "app/CommandIds.h"
#include "common/LanguageStrings.h"

#include <algorithm>
#include <array>

using namespace command_ids;

namespace {

constexpr std::array kApplianceIds = {ID_AFWAS,       ID_AIRCO,        ID_VASTT,     ID_BOILER, ID_BOILERMETA,
                                      ID_DIEPVRIEZER, ID_DROOGKAST,    ID_EFORNUIS,  ID_EOVEN,  ID_KOELKAST,
                                      ID_MICRO,       ID_MOTOR,        ID_POMP,      ID_VENTI,  ID_VERWARM,
                                      ID_VERWARMMA,   ID_VERWARMMAENV, ID_WASMACHINE};
constexpr std::array kOtherIds = {ID_TELECOM,   ID_DEURBEL,  ID_ESLOT,    ID_MOEDERKLOK, ID_VERDEEL,  ID_TELLERKAST,
                                  ID_AARDONDER, ID_LAADPAAL, ID_SIREN230, ID_SPEAKER,    ID_INTERCOM, ID_AFTAK};
constexpr std::array kAlarmIds = {ID_CENTRALE,     ID_HERHALINGSBORD, ID_ALARMDRUKKNOP, ID_SIRENE,    ID_BRANDHASPEL,
                                  ID_BLUSAPPARAAT, ID_VLUCHTWEG,      ID_BATTERIJ,      ID_NOODKNOP,  ID_ALARMALG,
                                  ID_MELDER,       ID_ALARMCENTRALE,  ID_KLAVIER,       ID_GSMMODULE, ID_CAMERA,
                                  ID_DETECTOR,     ID_CAMCENTRAL,     ID_IOMODULE};
constexpr std::array kHelpIds = {ID_FILMPJES, ID_HANDLEIDING, ID_INTRO, ID_GETSTARTED};
constexpr std::array kNewPlanIds = {ID_ADDKABELTRACE, ID_ADDBLOK, ID_ADDFLOORPLAN};
constexpr std::array kWallIds = {ID_WALLSTRAIGHT_THIN, ID_WALLSTRAIGHT_THICK, ID_ROUNDWALL_THICK,
                                 ID_ROUNDWALL_THIN,    ID_CLOSEDWALL_THIN,    ID_CLOSEDWALL_THICK};
// One manage id for each tool that RibbonResource.cpp makes with a favourites menu, fourteen in
// all.
constexpr std::array kManageIds = {ID_MANAGE_DIFFS,        ID_MANAGE_AUTS,        ID_MANAGE_RELAIS,
                                   ID_MANAGE_DIMMERMODULE, ID_MANAGE_STUURMODULE, ID_MANAGE_ROLLUIKMODULE,
                                   ID_MANAGE_VENTIEL,      ID_MANAGE_INPUT,       ID_MANAGE_DALI,
                                   ID_MANAGE_GATEWAY,      ID_MANAGE_SERVER,      ID_MANAGE_GENERALMODULE,
                                   ID_MANAGE_OMVORMERS,    ID_MANAGE_BATTERIES};

// N is deduced from the argument, so arrays of different lengths can be searched without giving a
// size.
template <std::size_t N> bool Contains(const std::array<std::int32_t, N>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The look-up of a text with the mend that an unknown text stays as it is.
std::wstring Translate(const std::wstring& text, const std::wstring& oldLanguage, RibbonTextGroup group) {
    // The enum value itself is passed as the look-up type, for example 1 for Appliance, so
    // renumbering the enum would change which texts are found.
    std::wstring result = LoadTextByType(text, oldLanguage, static_cast<std::int32_t>(group));
    return result.empty() ? text : result;
}

void TranslateElement(RibbonElement& element, const std::wstring& oldLanguage, const std::wstring& newLanguage) {
    const RibbonTextGroup group = TextGroupOf(element.id);
    if (group == RibbonTextGroup::ManageFavorites) {
        // All manage items share one caption, so it is loaded by number and the old text plays no
        // part.
        element.caption = LoadLanguageString(kManageFavoritesTriplet);
        return;
    }
    // These groups change the caption only; description and tooltip keep their old texts.
    if (group != RibbonTextGroup::Description) {
        element.caption = Translate(element.caption, oldLanguage, group);
        return;
    }
    // Without a description there is no joined key to search for, so the caption stays too.
    if (element.description.empty()) {
        return;
    }
    const std::wstring joined = element.description + L'\n' + element.caption;
    const std::wstring translated = LoadTextByType(joined, oldLanguage, 0);
    // The caption follows the last line break, as a description may contain breaks itself:
    // "a\nb\nc" gives description "a\nb" and caption "c".
    const std::size_t lineBreak = translated.rfind(L'\n');
    if (translated.empty() || lineBreak == std::wstring::npos) {
        return;
    }
    element.description = translated.substr(0, lineBreak);
    element.caption = translated.substr(lineBreak + 1);
    element.tooltip = element.caption;
    // Reached only after a successful look-up; a language outside the list leaves the shown choice
    // alone.
    if (element.id == ID_CHANGELANGUAGE &&
        std::find(element.comboItems.begin(), element.comboItems.end(), newLanguage) != element.comboItems.end()) {
        element.comboText = newLanguage;
    }
}

} // namespace

// The lists are tried in turn and the first match wins, so an id should stand in one list only.
RibbonTextGroup TextGroupOf(std::int32_t commandId) {
    if (Contains(kApplianceIds, commandId)) {
        return RibbonTextGroup::Appliance;
    }
    if (Contains(kOtherIds, commandId)) {
        return RibbonTextGroup::Other;
    }
    if (Contains(kAlarmIds, commandId)) {
        return RibbonTextGroup::Alarm;
    }
    if (Contains(kHelpIds, commandId)) {
        return RibbonTextGroup::Help;
    }
    if (Contains(kNewPlanIds, commandId)) {
        return RibbonTextGroup::NewPlan;
    }
    if (Contains(kWallIds, commandId)) {
        return RibbonTextGroup::Wall;
    }
    if (Contains(kManageIds, commandId)) {
        return RibbonTextGroup::ManageFavorites;
    }
    return RibbonTextGroup::Description;
}

// Reads the caption itself, so it must be called before TranslateRibbon replaces that caption.
std::wstring DisplayedLanguage(const std::wstring& languageComboCaption) {
    if (languageComboCaption == L"Taal") {
        return L"NL";
    }
    return languageComboCaption == L"Langue" ? L"FR" : L"EN";
}

std::wstring PrintDescription(const std::wstring& language) {
    if (language == L"NL") {
        return L"Print de schema's.";
    }
    return language == L"FR" ? L"Imprimez les sch\u00E9mas." : L"Print the diagrams.";
}

// Dutch and English share the word "Print", so only French needs a case.
std::wstring PrintCaption(const std::wstring& language) {
    return language == L"FR" ? L"Imprimer" : L"Print";
}

void TranslateRibbon(RibbonModel& model, const std::wstring& oldLanguage, const std::wstring& newLanguage) {
    // Every element of the command range in increasing id order, menu items included.
    std::vector<RibbonElement*> elements;
    for (RibbonElement* element : model.AllElements()) {
        if (element->id >= kFirstRibbonCommand && element->id <= kLastRibbonCommand) {
            elements.push_back(element);
        }
    }
    // Only the pointers are sorted; the ribbon keeps its layout. The stable sort leaves elements
    // with equal ids, such as Undo on several tabs, in model order.
    std::stable_sort(elements.begin(), elements.end(),
                     [](const RibbonElement* a, const RibbonElement* b) { return a->id < b->id; });
    for (RibbonElement* element : elements) {
        TranslateElement(*element, oldLanguage, newLanguage);
    }
    // Runs after the general pass, so the fixed texts have the last word.
    for (RibbonElement* print : model.FindAll(ID_FILE_PRINT)) {
        print->description = PrintDescription(newLanguage);
        print->caption = PrintCaption(newLanguage);
        print->tooltip = print->caption;
    }
    for (RibbonCategory& category : model.categories) {
        for (RibbonPanel& panel : category.panels) {
            // 0 marks a name without a triplet, such as "PV", which is kept.
            if (panel.nameTriplet != 0) {
                panel.name = LoadLanguageString(panel.nameTriplet);
            }
        }
    }
    for (RibbonCategory& category : model.categories) {
        if (category.nameTriplet != 0) {
            category.name = LoadLanguageString(category.nameTriplet);
        }
    }
}
