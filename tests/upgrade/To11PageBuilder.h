/*
 * Builds page texts in two layers. The element functions each return one record, put together by
 * Joined, with fixed values in the fields that have no parameter; the page functions set lists of
 * such records under their titles through Section. Nothing is written to disk: the caller gets a
 * string. A field is known by its place in the record, so one added or dropped shifts those after
 * it, and several functions take their arguments in another order than the record has them.
 */
#pragma once

// Pre-11 page files for the step to 11's tests, built from element lines:
// every section of the page in its order, each body closed by an empty line,
// CRLF line ends. The element lines are given in the pre-11 forms that read
// back as the version-11 lines the step writes (every optional group there).

#include <initializer_list>
#include <string>
#include <vector>

namespace to11_pages {

using Lines = std::vector<std::string>;

// The lines come without line ends, which are added here. An empty list still gives the title, its
// underline and the empty line, so the section is present without elements.
inline std::string Section(const std::string& title, const Lines& body) {
    std::string text = title + "\r\n" + std::string(title.size(), '=') + "\r\n";
    for (const std::string& line : body) {
        text += line + "\r\n";
    }
    return text + "\r\n";
}

// Telecom has no parameter and stays empty. The two lists with defaults get their sections even
// when left out, so the page has a Fire Alarm title after Overig without any alarms.
inline std::string SituationPage(const Lines& plugs, const Lines& lights, const Lines& machines, const Lines& switches,
                                 const Lines& accessories = {}, const Lines& alarms = {}) {
    return Section("Contactdoos", plugs) + Section("Verlichting", lights) + Section("Machines", machines) +
           Section("Schakelaar", switches) + Section("Telecom", {}) + Section("Overig", accessories) +
           Section("Fire Alarm", alarms);
}

// The header is the three-line one, and the empty line after it is part of the header text here,
// not of a section.
inline std::string BoxPage(const std::string& id, const Lines& devices, const Lines& components,
                           const Lines& switches) {
    return "Id:      " + id + "\r\nGeaard:      Ja\r\nSectie Aardingskabel:      16\r\n\r\n" +
           Section("Beveiligingscomponeneten", devices) + Section("Overige Componenten", components) +
           Section("Schakelaars", switches);
}

// The modules go before the supplies, the order in which the load reads them.
inline std::string SelvPage(const Lines& modules, const Lines& supplies) {
    return "SELV\r\n" + Section("SELV Componeneten", modules) + Section("Voeding", supplies);
}

// Only the walls take elements; the twelve other sections follow empty.
inline std::string PlanPage(const Lines& walls) {
    std::string text = Section("Walls", walls);
    for (const char* title : {"Deur", "Poort", "Raam", "Rechte Trap", "Bad", "Douche", "Lavabo", "Toilet",
                              "Vaste Constructie", "Draaitrap", "Hoektrap", "Tekst"}) {
        text += Section(title, {});
    }
    return text;
}

// A ';' follows each field, the last one too, so an empty string keeps its place: {"0", "", "A"}
// gives 0;;A; and an empty list gives an empty line.
inline std::string Joined(std::initializer_list<std::string> fields) {
    std::string line;
    for (const std::string& field : fields) {
        line += field + ";";
    }
    return line;
}

// switchedBy goes in before name, the reverse of the parameters: Light("A1", "S1") starts with
// 0;0;0;0;1;Wand;S1;A1;.
inline std::string Light(const std::string& name, const std::string& switchedBy, const std::string& type = "Wand",
                         const std::string& supply = "") {
    return Joined({"0", "0", "0", "0", "1", type, switchedBy, name, "", supply, "", "", "", "false", "false", "false",
                   "false", "true", "false"});
}

// x and y fill both number pairs at the start, so the defaults give 100;200;100;200;.
inline std::string Plug(const std::string& name, const std::string& switchedBy, const std::string& x = "100",
                        const std::string& y = "200") {
    return Joined(
        {x,  y,  x,  y,  "1",     name,   "Stopcontact", "Inbouw", "Standaard", switchedBy, "Contactdoos", "",
         "", "", "", "", "false", "true", "true",        "false",  "false",     "true",     "false",       "false"});
}

// In the record type is the sixth field and name the seventh, again the reverse of the parameters.
inline std::string Machine(const std::string& name, const std::string& type, const std::string& supplyKind,
                           const std::string& x = "100", const std::string& y = "200") {
    return Joined({x, y, x, y, "1", type, name, supplyKind, "", "", "", "", "", "", "", "false", "true", "false"});
}

// linked and count are text and go in as given. Passing links does not set linked: a switch with
// links stays unlinked unless the caller also passes "true".
inline std::string Switch(const std::string& links, const std::string& type = "Gewoon", const std::string& label = "",
                          const std::string& linked = "false", const std::string& count = "1") {
    return Joined({"0",   "0", "0", "0", count, "1P",    links,  type,    "Inbouw", "",
                   label, "",  "",  "",  "",    "false", linked, "false", "false",  "false"});
}

// Two numbers stand before the type here, not four, and linked is the last field.
inline std::string Component(const std::string& name, const std::string& type = "Contactor",
                             const std::string& switchedBy = "", const std::string& links = "",
                             const std::string& linked = "false") {
    return Joined({"0", "0", type, name, "", switchedBy, "", "", "1P", "", links, "", "", "", "", "false", "false",
                   "false", linked});
}

// text13 lands in the eighteenth of the 32 fields, whatever its number suggests.
inline std::string Device(const std::string& type, const std::string& name, const std::string& upstream,
                          const std::string& text13 = "") {
    return Joined({type, "0",    "0", name, "",  "", "", upstream, "", "", "", "", "", "",      "",      "",
                   "",   text13, "",  "3",  "C", "", "", "",       "", "", "", "", "", "false", "false", "true"});
}

// count and type are the last parameters but the third and fourth fields, ahead of name.
inline std::string Module(const std::string& name, const std::string& input, const std::string& upstream = "",
                          const std::string& switchedBy = "", const std::string& links = "",
                          const std::string& textC = "", const std::string& count = "4",
                          const std::string& type = "Relaismodule") {
    return Joined({"0", "0", count, type, name, "", "", "", textC, "", "", input, upstream, switchedBy, "", links, "",
                   "false", "false"});
}

// text2 is the tenth field.
inline std::string Supply(const std::string& name, const std::string& text2 = "") {
    return Joined({"0", "0", "Voeding", name, "", "", "", "", "1P", text2, "", "", "", "", "", "false", "false",
                   "false", "false"});
}

} // namespace to11_pages
