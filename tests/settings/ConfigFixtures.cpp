#include "ConfigFixtures.h"

#include "platform/AppFolders.h"
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "support/TestHome.h"

namespace config_fixtures {

std::vector<std::wstring> CurrentLayoutLines() {
    return {
        L"Naam:      Elektro Havriotelunk",
        L"BTW nummer:      BE0123.456.789",
        L"Straat:      Kerkstraat",
        L"Nummer:      12 bus 3",
        L"Stad:      Gent",
        L"Postcode:      9000",
        L"AutoSave:      True",
        L"Taal:      NL",
        L"Update Mail:      info@havriotelunk.be",
        L"Send Mails:      False",
        L"Add Cover Page:      True",
        L"Add Legend:      False",
        L"Add Ontwerp:      True",
        L"Collaps Switches:      False",
        L"Defaults Reset:      True",
        L"",
        L"",
        L"Favorite Diffs",
        L"==============",
        L"40A 300mA 2P A 3kA G;2P;40;;;;Ja;;3;C;300;;;A;;;",
        L"40A 30mA 4P A;4P;40;;;;Ja;;3;C;30;;;A;",
        L"",
        L"",
        L"Favorite Auts",
        L"=============",
        L"16A 2P C 3kA XVB 3G1,5 Cca In Muur;2P;16;XVB;1,5;3;Ja;In Muur;3;C;;Cca;;;;;",
        L"20A 3G2,5+2X1,5;2P;20;XVB;2,5;3;Ja;In Muur;3;C;;Cca;;;2;1,5;",
        L"",
        L"",
        L"Favorite Texts",
        L"==============",
        L"Inkomhal;Eetkamer;Hall d'Entrée;Salle à Manger;Children's Bedroom;",
        L"",
        L"",
        L"Favorite SELVs",
        L"==============",
        L"Relais keuken;Relaismodule;Niko;550-00108;20;________;Spanningsloos;Niko Home Control;",
        L"DALI hal;DALIGateway;Siemens;5WG1 141;;_;230V;KNX;",
        L"",
        L"",
        L"Favorite Omvormers",
        L"==================",
        L"SMA 5kVA;Omvormer;true;VOB;6;5;SMA;Sunny Boy 5.0;",
        L"Hybride 8kVA;Gelijkrichter/Omvormer;false;;;8;Huawei;SUN2000-8KTL;",
        L"",
        L"",
        L"Favorite Strings",
        L"================",
        L"Zuid dak;400;Ja;VOB;6;Jinko;Tiger Neo;Solar;6;",
        L"",
        L"",
        L"Favorite Batteries",
        L"==================",
        L"BYD 10kWh;10;BYD;HVS 10.2;XVB;6;",
        L"Thuis 5€ µ;5;Merk ;Model  ;;;  ",
    };
}

std::string FileBytes(const std::vector<std::wstring>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += platform::EncodeCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

std::vector<std::wstring> LinesOf(const std::filesystem::path& file) {
    auto lines = platform::ReadLines(file);
    return lines ? *lines : std::vector<std::wstring>{};
}

std::filesystem::path ConfigPath() {
    return platform::ConfigFolder() / "config.cfg";
}

void WriteConfig(const std::vector<std::wstring>& lines) {
    std::filesystem::create_directories(platform::ConfigFolder());
    testing_support::WriteBytes(ConfigPath(), FileBytes(lines));
}

std::vector<std::wstring> SectionOf(const std::vector<std::wstring>& lines, const std::wstring& title) {
    std::vector<std::wstring> section;
    bool inside = false;
    for (const auto& line : lines) {
        if (!inside && line == title) {
            inside = true;
        }
        if (inside) {
            if (line.empty()) {
                break;
            }
            section.push_back(line);
        }
    }
    return section;
}

} // namespace config_fixtures
