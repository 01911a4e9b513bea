/*
 * Builds the start-up ribbon as plain data. Small builder functions each make one element, one
 * function per tab lays those elements out in named panels, and LoadRibbonResource joins the tabs
 * into a model. Pictures come from two sources: tools, and the menu items that start one, borrow
 * the cursor bitmap listed in the tool command table, while other commands name a glyph or a
 * symbol number directly. Descriptions and tooltips are not written in the tab functions; a last
 * pass over the finished model fills them in by command id, so it has to run after the tabs are in
 * place.
 */
#include "app/RibbonResource.h"

#include "app/CommandIds.h"
#include "app/ToolCommands.h"
#include "common/LanguageStrings.h"

using namespace command_ids;

namespace {

using Kind = RibbonElementKind;
using G = RibbonGlyph;

// Sets only the four fields that every element has. The description and tooltip follow in
// LoadRibbonResource, and menu items and combo contents are added by Menu and Combo on top of this
// result. The caption must not be null, because it is assigned to a string.
RibbonElement Element(std::int32_t id, Kind kind, const wchar_t* caption, RibbonImage image) {
    RibbonElement element;
    element.id = id;
    element.kind = kind;
    element.caption = caption;
    element.image = image;
    return element;
}

// For commands that start no tool and so have no cursor to show; the glyph is named by the caller
// instead of being looked up by id.
RibbonElement Button(std::int32_t id, const wchar_t* caption, G glyph) {
    return Element(id, Kind::Button, caption, RibbonImage::Glyph(glyph));
}

// Differs from Button in its kind alone. No on or off state is set here, so the element starts
// with the model's default.
RibbonElement Toggle(std::int32_t id, const wchar_t* caption, G glyph) {
    return Element(id, Kind::Toggle, caption, RibbonImage::Glyph(glyph));
}

// A page menu "Selecteer": filled with the pages of the open project.
RibbonElement Select(std::int32_t id) {
    // The caption is the same on each tab that has a page menu, so code that fills the menu has to
    // tell them apart by id.
    return Element(id, Kind::Dropdown, L"Selecteer", RibbonImage::Glyph(G::Select));
}

// The picture of a tool is the bitmap of its cursor.
RibbonImage ToolImage(std::int32_t id) {
    // The look-up goes by command id in the tool table. For example, ID_ADD_SMELTZEKERING is
    // listed as {431, 428, none}; its cursor is the second number, so the button shows symbol 428.
    const auto tool = FindToolCommand(id);
    // An id that the tool table does not list gives an empty image instead of an error, so a
    // forgotten table entry shows up only as a button without a picture.
    return tool ? RibbonImage::Symbol(tool->cursor) : RibbonImage{};
}

// The id does double duty: it is the command of the button and the key for its picture. A new tool
// therefore needs its entry in the tool table as well as its place on a tab.
RibbonElement Tool(std::int32_t id, const wchar_t* caption) {
    return Element(id, Kind::Button, caption, ToolImage(id));
}

// A tool button with the user's favourites of its kind as menu.
RibbonElement FavoriteTool(std::int32_t id, const wchar_t* caption) {
    // The menu stays empty at this point, unlike that of Wall, which is also Hybrid but passes its
    // two items. RibbonTexts.cpp lists one manage id for each of the fourteen tools made here, so
    // a new favourite tool concerns that list too.
    return Element(id, Kind::Hybrid, caption, ToolImage(id));
}

// Meant for menu items that start a tool. Items without a tool entry, such as those of the help
// menu, are made with Element and a glyph, because ToolImage would leave them without a picture.
RibbonElement Item(std::int32_t id, const wchar_t* caption) {
    return Element(id, Kind::MenuItem, caption, ToolImage(id));
}

// The caller chooses the kind: the menus here are either Dropdown, or Hybrid for a button that
// also has a command of its own. An empty item list is allowed and is used for menus that are
// filled later. The list is taken by value and moved into the element, so the caller's temporary
// is not copied a second time.
RibbonElement Menu(std::int32_t id, Kind kind, const wchar_t* caption, RibbonImage image,
                   std::vector<RibbonElement> items) {
    RibbonElement element = Element(id, kind, caption, image);
    element.subItems = std::move(items);
    return element;
}

// The shown text and the list are independent: the text does not have to be one of the items.
// Zoom, for example, passes an empty list together with "100%". The text must not be null.
RibbonElement Combo(std::int32_t id, const wchar_t* caption, std::vector<std::wstring> items, const wchar_t* text) {
    RibbonElement element = Element(id, Kind::Combo, caption, RibbonImage{});
    element.comboItems = std::move(items);
    element.comboText = text;
    return element;
}

// Each call makes a separate element with the same id, and five tabs have one. Code that changes
// the state or texts of such a command has to reach all of its elements, not just the first one
// found.
RibbonElement Undo() {
    return Button(ID_UNDO, L"Undo", G::Undo);
}
RibbonElement Redo() {
    return Button(ID_REDO, L"Redo", G::Redo);
}
// "100%" is only the starting text; the list of zoom steps is left empty here. Six tabs carry this
// combo under one id.
RibbonElement Zoom() {
    return Combo(ID_ZOOM, L"Zoom", {}, L"100%");
}
RibbonElement LooseElements() {
    return Button(ID_NOTCONNECTED, L"Losse Elementen", G::LooseElements);
}
// Takes the id as a parameter, unlike Undo and Redo, because each tab creates its own kind of page
// or project through its own command.
RibbonElement New(std::int32_t id) {
    return Button(id, L"Nieuw", G::New);
}
// As with New, the caption and glyph are shared while the command differs per tab.
RibbonElement Delete(std::int32_t id) {
    return Button(id, L"Verwijder", G::Delete);
}

// The main button has an id of its own but the same cursor as its two items; for the straight wall
// all three look up 399. The inner id must come before the outer one, since the captions are
// attached by position: in the tool table the thin ids carry 0 and the thick ids 1 as their third
// value.
RibbonElement Wall(std::int32_t id, const wchar_t* caption, std::int32_t inner, std::int32_t outer) {
    return Menu(id, Kind::Hybrid, caption, ToolImage(id), {Item(inner, L"Binnen"), Item(outer, L"Buiten")});
}

// The number after a tab or panel name is the triplet from which TranslateRibbon reloads that
// name; 0 means that the name stays as written, as for this tab. The language combo is tied to
// RibbonTexts.cpp: DisplayedLanguage recognises Dutch by the caption "Taal", and a new language
// becomes the combo's text only if it is among the items NL, FR and EN. Changing either here means
// changing that code too.
RibbonCategory Home() {
    return {L"Home",
            0,
            {
                {L"Project",
                 5810,
                 {New(ID_NEW), Button(ID_OPEN, L"Open", G::Open), Button(ID_SAVE, L"Opslaan", G::Save),
                  Button(ID_SAVEAS, L"Opslaan Als", G::SaveAs), Button(ID_CLOSE, L"Sluit", G::Close),
                  Delete(ID_VerwijderProject), Button(ID_EXPORT, L"Export", G::Export),
                  Button(ID_IMPORT, L"Import", G::Import), Button(ID_FILE_PRINT, kPrintCaptionNl, G::Print),
                  Button(ID_PREVIEWPRINT, L"Print Voorbeeld", G::Preview)}},
                {L"Projectgegevens",
                 5834,
                 {Button(ID_UPDATEADMINDATA, L"Administratief", G::Document),
                  Button(ID_ADDINSTALLATIONDATA, L"Installatie", G::Installation),
                  Button(ID_PARTLIST, L"Stuklijst", G::List)}},
                {L"Bedrijfsgegevens", 5837, {Button(ID_MODIFY_OWNER_DATA, L"Bedrijfsdata", G::Company)}},
                {L"Instellingen",
                 5843,
                 {Combo(ID_CHANGELANGUAGE, L"Taal", {L"NL", L"FR", L"EN"}, L"NL"),
                  Toggle(ID_AUTOSAVE, L"Automatisch Opslaan", G::Save),
                  Toggle(ID_SAMENSCHAKELT, L"Vouw Schakelt Samen", G::List)}},
                {L"Hulp",
                 4886,
                 {Menu(ID_HULP, Kind::Dropdown, L"Hulp", RibbonImage::Glyph(G::Help),
                       {Element(ID_FILMPJES, Kind::MenuItem, L"Instructiefilmpjes", RibbonImage::Glyph(G::Video)),
                        Element(ID_HANDLEIDING, Kind::MenuItem, L"Handleiding", RibbonImage::Glyph(G::Document)),
                        Element(ID_INTRO, Kind::MenuItem, L"Introductiefilmpje", RibbonImage::Glyph(G::Video)),
                        Element(ID_GETSTARTED, Kind::MenuItem, L"Aan de Slag", RibbonImage::Glyph(G::Help)),
                        Element(ID_ABOUT, Kind::MenuItem, L"Quorvantelix", RibbonImage::Glyph(G::Info))})}},
            }};
}

// The tab and its first panel have the same Dutch name but different triplets, 5705 and 5744, so
// they are translated separately. Only the first two protection components have a favourites menu.
RibbonCategory Boxes() {
    return {L"Verdeelkast",
            5705,
            {
                {L"Verdeelkast",
                 5744,
                 {New(ID_NEW_VERDEELKAST), Delete(ID_DELETE_VERDEELKAST), Select(ID_PAGINAS_BOXES), Undo(), Redo(),
                  LooseElements(), Toggle(ID_USENUMBERS, L"Benaming met Nummers", G::Numbers), Zoom()}},
                {L"Beveiligingscomponenten",
                 5876,
                 {FavoriteTool(ID_ADD_VERLIESSTROOMSCHAKELAAR, L"Verliesstroomschakelaar"),
                  FavoriteTool(ID_ADD_AUTOMATISCHESCHAKELAAR, L"Automatische Schakelaar"),
                  Tool(ID_ADD_SMELTZEKERING, L"Smeltzekering"), Tool(ID_ADD_OVERSPANNING, L"Overspanning"),
                  Tool(ID_ADD_MANUELESCHAKELAAR, L"Manuele Schakelaar")}},
                {L"Schakelaar",
                 5231,
                 {Tool(ID_SCHAKELKLOK, L"Schakelklok"), Tool(ID_DIMMERINTSTUURKRING, L"Dimmer Int. Stuurkring"),
                  Tool(ID_IMPULS, L"Impulsschakelaar"), Tool(ID_CONTACTOR, L"Contactor"),
                  Tool(ID_MODDIMMER, L"Dimmer Ext. Stuurking"), Tool(ID_TIJDSCHAKKELAAR, L"Tijdschakelaar")}},
                {L"Overige Componenten",
                 5573,
                 {Tool(ID_ADD_CONTROLLER, L"Controller"), Tool(ID_VOEDING, L"Voeding"),
                  Tool(ID_ADD_GENERALEE, L"Algemeen Component")}},
            }};
}

// All ten modules in the last panel have a favourites menu, while the power supply is a plain
// tool. The tab and its first panel share triplet 5738 and so change name together.
RibbonCategory HomeAutomation() {
    return {L"Domotica",
            5738,
            {
                {L"Domotica",
                 5738,
                 {New(ID_NEW_SELV), Delete(ID_DELETE_SELV), Select(ID_PAGINAS_SELV), Undo(), Redo(), LooseElements(),
                  Zoom()}},
                {L"Voeding", 5792, {Tool(ID_ADD_VOEDINGSMODULE, L"Voeding")}},
                {L"Componenten",
                 5879,
                 {FavoriteTool(ID_ADD_RELAIS, L"Relaismodule"), FavoriteTool(ID_ADD_DIMMERMODULE, L"Dimmermodule"),
                  FavoriteTool(ID_ADD_STUURMODULE, L"0-10V/1-10V Stuurmodule"),
                  FavoriteTool(ID_ADD_ROLLUIKMODULE, L"Rolluikmodule"), FavoriteTool(ID_ADD_VENTIEL, L"Ventielsturing"),
                  FavoriteTool(ID_ADD_INPUT, L"Inputmodule"), FavoriteTool(ID_ADD_DALI, L"DALIGateway"),
                  FavoriteTool(ID_ADD_GATEWAY, L"Gateway"), FavoriteTool(ID_ADD_SERVER, L"Server/PC"),
                  FavoriteTool(ID_ADD_GENERALMODULE, L"Algemeen Module")}},
            }};
}

// The panel "Module" has triplet 0, so it keeps this name in every language.
RibbonCategory Designs() {
    return {L"Ontwerp",
            6413,
            {
                {L"Ontwerp",
                 6413,
                 {New(ID_NEW_ONTWERP), Delete(ID_DELETE_ONTWERP), Select(ID_PAGES_ONTWERP), Undo(), Redo(),
                  Button(ID_PRINTLABELS, L"Print Labels", G::Labels), Zoom()}},
                {L"Module", 0, {Tool(ID_ADD_FREEMODULE, L"Vrije Module")}},
            }};
}

// Creating a page is a menu here instead of New, as this tab holds three kinds of page. The three
// item ids are in the NewPlan group of RibbonTexts.cpp, so they are translated by caption alone.
// The building and distribution box menus are made with empty lists, and the latter gets symbol
// 532 directly because its menu id has no entry in the tool table.
RibbonCategory FloorPlans() {
    return {L"Grondplan",
            5729,
            {
                {L"Grondplan",
                 5729,
                 {Menu(ID_NIEUWEPAGINA_GRONDPLAN, Kind::Hybrid, L"Nieuw", RibbonImage::Glyph(G::New),
                       {Element(ID_ADDFLOORPLAN, Kind::MenuItem, L"Grondplan", RibbonImage::Glyph(G::New)),
                        Element(ID_ADDKABELTRACE, Kind::MenuItem, L"Kabeltracé", RibbonImage::Glyph(G::New)),
                        Element(ID_ADDBLOK, Kind::MenuItem, L"Blokschema", RibbonImage::Glyph(G::New))}),
                  Delete(ID_DELETEFLOORPLAN), Select(ID_PAGINAS_GRONDPLAN), Undo(), Redo(), Zoom()}},
                {L"Elementen",
                 5882,
                 {Wall(ID_DRAW_WALL_STRAIGHT, L"Rechte Muur", ID_WALLSTRAIGHT_THIN, ID_WALLSTRAIGHT_THICK),
                  Wall(ID_DRAW_WALL_ROUND, L"Ronde Muur", ID_ROUNDWALL_THIN, ID_ROUNDWALL_THICK),
                  Wall(ID_DRAW_WALL_CLOSED, L"Rechte Muren", ID_CLOSEDWALL_THIN, ID_CLOSEDWALL_THICK),
                  Tool(ID_DRAW_DOOR, L"Deur"), Tool(ID_DRAW_GARAGE_POORT, L"Poort"), Tool(ID_DRAW_WINDOW, L"Raam"),
                  Tool(ID_DRAW_STRAIGTH_STAIRS, L"Rechte Trap"), Tool(ID_DRAW_STAIRS_CORNER, L"Trap Met Bocht"),
                  Tool(ID_DRAW_STAIRS_ROUND, L"Draaitrap"), Tool(ID_DRAWBAD, L"Bad"), Tool(ID_DRAWDOUCHE, L"Douche"),
                  Tool(ID_DRAWLAVABO, L"Lavabo"), Tool(ID_DRAWTOILET, L"Toilet"), Tool(ID_DRAWVC, L"Vaste Constructie"),
                  Tool(ID_ADDTEXT, L"Tekst")}},
                {L"Kabeltracé",
                 6239,
                 {Menu(ID_ADDGEBOUW, Kind::Dropdown, L"Gebouw", RibbonImage::Glyph(G::Building), {}),
                  Menu(ID_ADDVERDEELKAST, Kind::Dropdown, L"Verdeelkast", RibbonImage::Symbol(532), {})}},
                {L"Instellingen",
                 5843,
                 {Button(ID_CALIBRATELENGTH, L"Kalibreer Lengte", G::Calibrate),
                  Toggle(ID_HORVERTLINES, L"Enkel Horizontaal/Verticaal", G::HorizontalVertical),
                  Toggle(ID_SHOWPDF, L"Achtergrond Tonen", G::Background),
                  Toggle(ID_POSITIONFLOORPLAN, L"Toon Positioneer Toolbox", G::PositionPad)}},
            }};
}

// The ids of the drop-down menus themselves start no tool, so their pictures are given as fixed
// symbols. Each is the cursor of one tool in the menu: 461 is that of ID_BOILER, 522 of
// ID_TELECOM, 736 of ID_ALARMCENTRALE, 730 of ID_CENTRALE and 738 of ID_CAMERA. If such a cursor
// changes in the tool table, the menu picture does not follow by itself.
RibbonCategory SituationPlans() {
    return {
        L"Situatieschema",
        5732,
        {
            {L"Situatieschema",
             5732,
             {New(ID_NIEUWEPAGINA_SITUATIESCHEMA), Delete(ID_DELETESCHEMA), Select(ID_PAGINAS_SITUATIESCHEMA), Undo(),
              Redo(), LooseElements(), Zoom(), Combo(ID_FORMAT, L"Formaat", {}, L"70%")}},
            {L"Contactdoos", 5336, {Tool(ID_CD1, L"Enkel"), Tool(ID_CD2, L"Dubbel"), Tool(ID_CD3, L"Drievoudig")}},
            {L"Verlichting",
             5483,
             {Tool(ID_AANSLUIT, L"Aansluitpunt"), Tool(ID_SPOT, L"Spot"), Tool(ID_LED, L"LED"), Tool(ID_WAND, L"Wand"),
              Tool(ID_TL, L"TL"), Tool(ID_NOOD, L"Nood")}},
            {L"Schakelaar",
             5231,
             {Tool(ID_ENKELPOLIG, L"1P"), Tool(ID_DUBBELPOLIG, L"2P"), Tool(ID_ENWISSEL, L"Wissel"),
              Tool(ID_ENKKRUIS, L"Kruis"), Tool(ID_DIMMER, L"Dimmer"), Tool(ID_DRUKKNOP, L"Drukknop"),
              Tool(ID_MOTIONSENSOR, L"Melder"), Tool(ID_BLINDS, L"Rolluik"), Tool(ID_2IN1, L"Serie"),
              Tool(ID_THERMOSTAT, L"Thermostaat")}},
            {L"Toestel",
             5534,
             {Menu(ID_TOESTEL, Kind::Dropdown, L"Toestel", RibbonImage::Symbol(461),
                   {Item(ID_AFWAS, L"Afwasmachine"), Item(ID_AIRCO, L"Airconditioning"),
                    Item(ID_VASTT, L"Algemeen Toestel"), Item(ID_BOILER, L"Boiler"),
                    Item(ID_BOILERMETA, L"Boiler met Accumulatie"), Item(ID_DIEPVRIEZER, L"Diepvriezer"),
                    Item(ID_DROOGKAST, L"Droogkast"), Item(ID_EFORNUIS, L"Elektrisch Fornuis"),
                    Item(ID_EOVEN, L"Elektrische Oven"), Item(ID_KOELKAST, L"Koelkast"),
                    Item(ID_MICRO, L"Microgolfoven"), Item(ID_MOTOR, L"Motor"), Item(ID_POMP, L"Pomp"),
                    Item(ID_VENTI, L"Ventilator"), Item(ID_VERWARM, L"Verwarming"),
                    Item(ID_VERWARMMA, L"Verwarming met Accumulatie"),
                    Item(ID_VERWARMMAENV, L"Verwarming met Accumulatie en Ventilator"),
                    Item(ID_WASMACHINE, L"Wasmachine")})}},
            {L"Overige",
             5885,
             {Menu(ID_OVERIGE, Kind::Dropdown, L"Overige", RibbonImage::Symbol(522),
                   {Item(ID_AARDONDER, L"Aardingsonderbreker"), Item(ID_AFTAK, L"Aftakdoos"),
                    Item(ID_DEURBEL, L"Deurbel"), Item(ID_INTERCOM, L"Intercom"), Item(ID_MOEDERKLOK, L"Klok"),
                    Item(ID_LAADPAAL, L"Laadpaal"), Item(ID_SPEAKER, L"Luidspreker"), Item(ID_SIREN230, L"Sirene"),
                    Item(ID_ESLOT, L"Slot"), Item(ID_TELECOM, L"Telecom"), Item(ID_TRANSFO, L"Transfo"),
                    Item(ID_TELLERKAST, L"Tellerkast"), Item(ID_VERDEEL, L"Verdeelkast")})}},
            {L"Alarm",
             6158,
             {Menu(ID_ALARM_ALGEMEEN, Kind::Dropdown, L"Algemeen", RibbonImage::Symbol(736),
                   {Item(ID_ALARMALG, L"Algemeen Alarm"), Item(ID_BATTERIJ, L"Batterij"),
                    Item(ID_GSMMODULE, L"GSM Module"), Item(ID_IOMODULE, L"IO Module"), Item(ID_SIRENE, L"Sirene")}),
              Menu(ID_BRAND, Kind::Dropdown, L"Brand", RibbonImage::Symbol(730),
                   {Item(ID_ALARMDRUKKNOP, L"Alarm Drukknop"), Item(ID_BLUSAPPARAAT, L"Blusapparaat"),
                    Item(ID_BRANDHASPEL, L"Brandhaspel"), Item(ID_CENTRALE, L"Brandcentrale"),
                    Item(ID_MELDER, L"Detector"), Item(ID_HERHALINGSBORD, L"Herhalingsbord"),
                    Item(ID_NOODKNOP, L"Noodknop"), Item(ID_VLUCHTWEG, L"Vluchtweg")}),
              Menu(ID_INBRAAK, Kind::Dropdown, L"Inbraak", RibbonImage::Symbol(738),
                   {Item(ID_CAMERA, L"Camera"), Item(ID_CAMCENTRAL, L"Cameracentrale"),
                    Item(ID_ALARMCENTRALE, L"Alarmcentrale"), Item(ID_DETECTOR, L"Detector"),
                    Item(ID_KLAVIER, L"Klavier")})}},
            {L"PV",
             0,
             {FavoriteTool(ID_OMVORMER, L"Omvormer"), FavoriteTool(ID_BATTERY230, L"Batterij"),
              Tool(ID_SOLARPANEL, L"Zonnepaneel")}},
        }};
}

// This tab has no commands to create, delete or undo; it selects a page, steps through the pages
// and sets how they are shown. The accented letter is written as an escape, so the names do not
// depend on the encoding of the source file.
RibbonCategory SingleLine() {
    return {L"E\u00E9ndraadschema",
            5735,
            {
                {L"E\u00E9ndraadsschema",
                 5735,
                 {Select(ID_PAGINAS_EENDRAADSSCHEMA), Button(ID_PREVIOUSEENDRAAD, L"Vorige", G::Previous),
                  Button(ID_NEXTEENDRAAD, L"Volgende", G::Next),
                  Toggle(ID_KORTSLUITINAMPERE, L"Kortsluitstroom In A", G::Numbers), Zoom(),
                  Combo(ID_WEERGAVE, L"Weergave", {}, L"100%")}},
            }};
}

// The two panels have separate page menus with their own ids. ID_POPRINT is a different command
// from ID_FILE_PRINT, so the fixed print texts do not apply to it.
RibbonCategory Tables() {
    return {L"Tabel",
            4883,
            {
                {L"Uitwendige Invloedsfactoren",
                 6128,
                 {New(ID_EXTEFFECTS), Delete(ID_DELETETABLE), Select(ID_SELECTTABLE)}},
                {L"Stroombanen",
                 6488,
                 {Select(ID_SELECTPOLIJST), Button(ID_POVORIGE, L"Vorige", G::Previous),
                  Button(ID_POVOLGENDE, L"Volgende", G::Next), Button(ID_POCLEAR, L"Alles Verwijderen", G::ClearAll),
                  Button(ID_PORESET, L"Alles Resetten", G::Reset), Button(ID_POPRINT, L"Print", G::Print)}},
            }};
}

} // namespace

// The result is always in Dutch; another language is reached by passing the model to
// TranslateRibbon afterwards.
RibbonModel LoadRibbonResource() {
    RibbonModel model;
    // The order must match the indexes in ribbon_categories, from Home at 0 to Tables at 7,
    // because those constants are positions in this list.
    model.categories = {Home(),       Boxes(),          HomeAutomation(), Designs(),
                        FloorPlans(), SituationPlans(), SingleLine(),     Tables()};
    // The pointers lead into the model, so the texts are written in place. This is why the
    // categories have to be complete first.
    for (RibbonElement* element : model.AllElements()) {
        // Both ends of the range belong to it. TranslateRibbon uses the same test, so an element
        // that gets its texts here is also one that it translates.
        if (element->id >= kFirstRibbonCommand && element->id <= kLastRibbonCommand) {
            SplitDescriptionAndTooltip(StringTableText(element->id), element->description, element->tooltip);
        } else if (element->id == ID_FILE_PRINT) {
            // The tooltip equals the caption that Home gave the button, a match that
            // TranslateRibbon keeps for the other languages.
            element->description = kPrintDescriptionNl;
            element->tooltip = kPrintCaptionNl;
        }
    }
    return model;
}
