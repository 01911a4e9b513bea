#pragma once

// A project holding every page kind and every element kind with every stored
// field set apart from its default (Windows-1252 texts, negative coordinates,
// PV strings, switched-by lists, junction paths, labels), as the program
// writes it: the pages the open must read and leave byte for byte.

#include "platform/Cp1252.h"

#include <map>
#include <string>
#include <vector>

namespace project_pages {

// The stored form of a text: Windows-1252 with CRLF line ends.
inline std::string Stored(const std::wstring& text) {
    std::string bytes;
    for (char c : platform::EncodeCp1252(text)) {
        if (c == '\n') {
            bytes += '\r';
        }
        bytes += c;
    }
    return bytes;
}

// A section as the pages write it: title, underline, records, two empty lines.
inline std::wstring Section(const std::wstring& title, const std::vector<std::wstring>& records) {
    std::wstring text = title + L"\n" + std::wstring(title.size(), L'=') + L"\n";
    for (const std::wstring& record : records) {
        text += record + L"\n";
    }
    if (records.empty()) {
        text += L"\n";
    }
    return text + L"\n\n";
}

// One element of every kind a situation plan holds; 105 is a junction box on the cables of the others.
inline const std::wstring kSituationPlan =
    Section(L"Contactdoos",
            {L"-120;-45;-103;-45;3;255;101;A:B1;Contactdoos;Opbouw;110;Type E;Keuken \u00e9\u20ac;;105_;true;true;"
             L"true;true;false;false;false;false;false;false;true;",
             L"-10;-20;7;-20;1;0;105;;Verbindingsdoos;Inbouw;;Standaard;;;;true;true;false;false;false;false;false;"
             L"false;false;false;false;"}) +
    Section(
        L"Verlichting",
        {L"-300;-200;-244;-200;2;65280;102;TL;A:B2;Gang \u00e9;103_;105_;false;false;true;true;true;true;true;true;",
         L"-300;-250;-283;-250;1;0;106;Aansluitpunt;A:B2;;103_;;true;false;false;false;false;false;false;false;"}) +
    Section(L"Machines", {L"400;-50;417;-50;7;16711680;104;Boiler;A:B3;2400;Boiler \u20ac;;105_;"}) +
    Section(L"Schakelaar", {L"-500;-100;-483;-100;128;103;A:B2;103_;1P;Wissel;Opbouw;;S \u00e9;Niko;Original;16;;;;;-1;"
                            L"-1;1;false;false;true;false;false;false;false;false;false;false;"}) +
    Section(L"Telecom", {L"700;-100;717;-100;42;107;UTP;120;Bureau \u00e9;"}) +
    Section(L"Overig", {L"800;100;817;100;7;108;Deurbel;A:E2;Voordeur \u20ac;ctl;20;3F;opt;lnk;;105_;SN1;Bel;B1;"}) +
    // A detector on a circuit without a switch, with a junction box on its cable.
    Section(L"Fire Alarm", {L"100;400;117;400;9;109;Detector;A:F1;Hal;Siemens;D1;2x0,8;85;12;Rook;;1,5;;105_;;SN2;"}) +
    // Two PV strings.
    Section(L"Omvormer",
            {L"200;500;224;500;3;110;A:G1;Dak \u00e9;5000;SN3;SMA;Tripower;;6;VOB;Omvormer;105_;25;4;Solar;10;400;Zuid;"
             L"Ja;JA Solar;JAM;4;VOB;30;6;Solar;8;410;West \u20ac;Nee;LG;Neon;;;true;"}) +
    Section(L"Solar Panel", {L"-10;600;30;600;30;640;-10;640;10;590;0;111;A:G1;1;;"});

inline const std::wstring kBox =
    L"Id:      K\nGeaard:      Ja\nSectie Aardingskabel:      16\nGebouw:      0\nVerdiep:      -1\n"
    L"Lokaal:      Kelder: links \u00e9\n\n" +
    Section(L"Beveiligingscomponeneten",
            {L"Automatische Schakelaar;100;-200;201;Kelder:A;16;2P;B;;;2,5;Ja;3;B1;XVB;Keuken \u00e9;6;C;Ja;12;L1;"
             L"Manueel;Eca;;2024-01-01;Kast;2;3;2;Verlichting \u20ac;1;1,5;"}) +
    Section(L"Overige Componenten",
            {L"100;400;221;222;Contactor;Kelder:A1;20;Pomp \u00e9;25;2P;KNX;;201_;;;Kast;1;4;2;"}) +
    Section(L"Schakelaars", {L"100;600;96;574;0;231;;231_;1P;Schakelklok;Inbouw;;SCK1;Theben;TR610;16;;;;Kast;1;7;2;"
                             L"false;false;false;false;false;false;false;false;false;false;"});

inline const std::wstring kSelv =
    Section(L"SELV Componeneten",
            {L"400;-300;301;301_;Relaismodule;Kelder:2;Licht \u00e9;Niko;RM4;10;KNX;230V;;Bord:C5;;"
             L"105_;Bord:C7;Bord:B2;Kast;1;0;4;"}) +
    Section(L"Voeding", {L"600;300;310;311;Voeding;Bord:C3;;PSU \u20ac;2A;1P;KNX;201_;;;;Kast;0;4;2;"});

inline const std::wstring kDesign =
    L"Aantal Rijen:      9\nAantal Modules Per Rij:      18\nLabel Hoogte:      25\n\n" +
    Section(L"Ontwerpcomponeneten", {L"Automatische Schakelaar;201;Kast;2;3;2;"});

inline const std::wstring kTable =
    L"UITWENDIGE INVLOEDSFACTOREN\n===========================\nAD4;Keuken \u00e9;\u20ac 12\n";

inline const std::wstring kFloorPlan =
    L"Background Set:      false\nCalibration Length:      12.5\n\n" +
    Section(L"Walls", {L"-40;-60;100;200;400;200;12;false;", L"50;60;-10;20;30;20;5;true;"}) +
    Section(L"Deur", {L"-10;20;30;20;401;true;"}) + Section(L"Poort", {}) + Section(L"Raam", {}) +
    Section(L"Rechte Trap", {}) + Section(L"Bad", {}) + Section(L"Douche", {}) + Section(L"Lavabo", {}) +
    Section(L"Toilet", {}) +
    Section(L"Vaste Constructie", {L"-10;20;30;40;10;-20;;Tellerkast \u00e9;1;2;402;6710886;3;"}) +
    Section(L"Draaitrap", {}) + Section(L"Hoektrap", {}) +
    Section(L"Tekst", {L"-10;300;60;300;12;3;403;Keuken \u00e9\u20ac;"});

inline const std::map<std::string, std::wstring> kPages = {
    {"Situatieschema_Gelijkvloers \xC3\xA9\xE2\x82\xAC.txt", kSituationPlan},
    {"Verdeelkast_Kelder.txt", kBox},
    {"SELV_Bord.txt", kSelv},
    {"Ontwerp_Kast.txt", kDesign},
    {"Table_Invloeden.txt", kTable},
    {"Grondplan_Gelijkvloers.txt", kFloorPlan},
    {"Grondplan_KabelTrace_Gelijkvloers.txt", kFloorPlan},
    {"Grondplan_Blokschema_0.txt", kFloorPlan},
};

} // namespace project_pages
