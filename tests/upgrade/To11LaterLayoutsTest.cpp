// What tells a later version's page from a pre-11 one, line by line: each
// sign of a later layout in the smallest page that holds it, and the pre-11
// lines that resemble one (two records on one line, optional fields left out).
#include "upgrade/to11/LaterLayouts.h"

#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The underline is as long as the title and the body goes in unchanged, so the caller gives its
// line ends; the last CRLF makes the empty line that closes the section. Section("Raam", "1;\r\n")
// gives the lines Raam, ====, 1; and an empty one. With an empty body the title, the underline and
// the empty line remain.
std::string Section(const std::string& title, const std::string& body) {
    return title + "\r\n" + std::string(title.size(), '=') + "\r\n" + body + "\r\n";
}

// Each case puts one page in a folder and asks FindLaterLayoutPage about that folder. Many cases
// set a later form next to the pre-11 lines closest to it, so that a rule that is too loose fails
// on one and a rule that is too strict fails on the other. A new sign of a later version is best
// added here with both sides.
TEST(To11LaterLayouts, OnlyWhatLaterVersionsWriteMarksAPage) {
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
        // When true, the search must report a page, and the name it returns must be that of file.
        bool later;
    };
    // The number of fields does not tell the layouts apart by itself. A wall with an id has 8
    // fields and a number in the seventh; a pre-11 wall has 7 with true there, and two of them on
    // one line make 14. In 5;6;7;8;12;12; nothing follows the sixth field, so that 12 is the text,
    // while in 5;6;7;8;12;0;Keuken; the 0 stands before the text. The file name counts too:
    // AccessoryTemp.txt is reported without any bytes in it, and Table_1.txt is not, although it
    // holds the wall line with an id.
    const std::vector<Case> cases{
        // Floor plans.
        {"a wall with an id", "Grondplan_1.txt", Section("Walls", "0;0;10;20;30;40;1;true;\r\n"), true},
        {"a pre-11 wall", "Grondplan_1.txt", Section("Walls", "0;0;10;20;30;40;true;\r\n"), false},
        {"two pre-11 walls on one line", "Grondplan_1.txt",
         Section("Walls", "0;0;10;20;30;40;true;5;5;100;100;200;100;false;\r\n"), false},
        {"a fitting with an id", "Grondplan_1.txt", Section("Raam", "1;2;3;4;5;true;\r\n"), true},
        {"two pre-11 fittings on one line", "Grondplan_1.txt", Section("Raam", "1;2;3;4;true;7;8;9;10;false;\r\n"),
         false},
        {"a text with its group", "Grondplan_1.txt", Section("Tekst", "5;6;7;8;12;0;Keuken;\r\n"), true},
        {"a text of no words with its group", "Grondplan_1.txt", Section("Tekst", "1;1;1;1;10;2;;\r\n"), true},
        {"a pre-11 text", "Grondplan_1.txt", Section("Tekst", "5;6;7;8;12;Keuken;\r\n1;1;1;1;10;;\r\n"), false},
        {"a pre-11 text that is a number", "Grondplan_1.txt", Section("Tekst", "5;6;7;8;12;12;\r\n"), false},
        {"a plain construction of version 11", "Grondplan_1.txt",
         Section("Vaste Constructie", "10;10;50;10;50;60;;;;-1;0;\r\n"), true},
        {"a construction of version 13", "Grondplan_1.txt",
         Section("Vaste Constructie", "10;10;20;20;;Verdeelkast A;1;4;9;\r\n"), true},
        {"pre-11 constructions", "Grondplan_1.txt",
         Section("Vaste Constructie", "10;10;50;10;50;60;;\r\n10;10;20;20;;;Verdeelkast A;1;4;\r\n;\r\n"), false},
        {"a line outside the sections", "Grondplan_1.txt", "0;0;10;20;30;40;1;true;\r\n" + Section("Walls", ""), false},
        // Situation plans.
        {"a section of solar panels", "Situatieschema_1.txt", Section("Overig", "") + Section("Solar Panel", ""), true},
        {"a pre-11 situation plan", "Situatieschema_1.txt",
         Section("Telecom", "600;100;630;100;RJ45;Standaard;T1;\r\n") + Section("Fire Alarm", ""), false},
        {"the page of the supply accessories", "AccessoryTemp.txt", "", true},
        {"a copy of it", "AccessoryTemp - Kopie.txt", "", true},
        // Boxes and home-automation pages.
        {"a protection device with an id", "Verdeelkast_A.txt",
         Section("Beveiligingscomponeneten", "Automatische Schakelaar;150;60;34;A:B;16A;\r\n"), true},
        {"pre-11 protection devices on one line", "Verdeelkast_A.txt",
         Section("Beveiligingscomponeneten", "Verliesstroomschakelaar;0;0;K1:diffA;;;;Smeltzekering;127;70;K1:A;\r\n"),
         false},
        {"a component with its ids", "Verdeelkast_A.txt",
         Section("Overige Componenten", "300;60;37;38;Contactor;A:K1;\r\n"), true},
        {"a pre-11 component with its dropped pair", "Verdeelkast_A.txt",
         Section("Overige Componenten", "100;40;0;5;Contactor;K1:A1;\r\n"), false},
        {"a pre-11 component", "Verdeelkast_A.txt", Section("Overige Componenten", "100;40;Contactor;K1:A1;\r\n"),
         false},
        {"a power supply with its ids", "SELV_P.txt", Section("Voeding", "300;40;15;16;Voeding;Dom:V;\r\n"), true},
        {"a pre-11 power supply", "SELV_P.txt", Section("Voeding", "0;0;Voeding;V1;;;;true;false;\r\n"), false},
        {"a module with its id and its list of parts", "SELV_P.txt",
         Section("SELV Componeneten", "500;100;50;50_51_;Inputmodule;D2:1;;;;20;KNX;Spanningsloos;;;;;;;\r\n"), true},
        {"a module with its id and no list of parts", "SELV_P.txt",
         Section("SELV Componeneten", "600;100;52;;Relaismodule;D2:3;;;;;;;;;;;;;\r\n"), true},
        {"a pre-11 module", "SELV_P.txt",
         Section("SELV Componeneten", "0;0;1;Relaismodule;M1;;;;;;;230V;;K1:K1_;;;;false;false;\r\n"), false},
        {"a pre-11 module with its dropped pair", "SELV_P.txt",
         Section("SELV Componeneten", "0;0;0;;2;Relaismodule;M1;;;;;;;;;;;\r\n"), false},
        {"a pre-11 module without a type name", "SELV_P.txt",
         Section("SELV Componeneten", "0;0;1;;M1;;;;;;;230V;;K1:K1_;;;;false;\r\n"), false},
        // What is no page is not looked at.
        {"a table", "Table_1.txt", Section("Walls", "0;0;10;20;30;40;1;true;\r\n"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A home per case: in a shared folder, a later page left by one case could be reported in
        // the next.
        testing_support::TestHome home;
        const fs::path folder = home.Projects() / "Oud";
        fs::create_directories(folder);
        testing_support::WriteBytes(folder / c.file, c.bytes);
        const std::optional<std::wstring> page = TranslateTo11Data::FindLaterLayoutPage(folder);
        // EXPECT lets the loop go on after a failure, so one run shows each case that goes wrong.
        EXPECT_EQ(page.has_value(), c.later);
        // The test still gets here after a failed EXPECT, and reading an empty optional is
        // undefined, so the name is compared only when there is one.
        if (page) {
            // The name comes back without its folder. Widening it char by char is right for ASCII,
            // which the names in the table are.
            EXPECT_EQ(*page, std::wstring(c.file.begin(), c.file.end()));
        }
    }
}

} // namespace
