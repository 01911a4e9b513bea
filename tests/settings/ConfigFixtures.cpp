/*
 * Builds the config.cfg data that the settings tests share and holds the message texts they
 * compare with. CurrentLayoutLines is the base: WriteConfig turns such lines into bytes with
 * FileBytes and stores them at ConfigPath, and LinesOf reads them back. AddRecord and ClearRecords
 * change one section of contents in memory by way of the program's own reader and CopyParts. Touch
 * and WaitFor let two processes signal each other through files.
 */
#include "ConfigFixtures.h"

#include "platform/AppFolders.h"
#include "platform/Cp1252.h"
#include "platform/Text.h"
#include "platform/TextFile.h"
#include "support/TestHome.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

// GoogleTest finds this overload through the namespace of its argument type. It therefore has to
// stay in the global namespace with ConfigFileContents, not in config_fixtures.
void PrintTo(const ConfigFileContents& contents, std::ostream* out) {
    for (const auto& line : ConfigLines(contents)) {
        *out << "\n    " << platform::ToUtf8(line);
    }
}

namespace config_fixtures {

namespace {

// Pairs a record section with the flag that CopyParts needs. The switch has no default, so a
// compiler can warn when a new section lacks a case. Batteries leaves the switch for the final
// return, which gives every path a value.
ConfigPart PartOf(RecordSection section) {
    switch (section) {
    case RecordSection::Diffs:
        return ConfigPart::DiffFavorites;
    case RecordSection::Auts:
        return ConfigPart::AutFavorites;
    case RecordSection::Selvs:
        return ConfigPart::SelvFavorites;
    case RecordSection::Omvormers:
        return ConfigPart::InverterFavorites;
    case RecordSection::Strings:
        return ConfigPart::PvStringFavorites;
    case RecordSection::Batteries:
        break;
    }
    return ConfigPart::BatteryFavorites;
}

} // namespace

// Puts together a small file with only this section, reads it and copies the section back. The new
// record is thus filled up and parsed like one from disk: "S;" becomes a module with eight fields.
void AddRecord(ConfigFileContents& contents, RecordSection section, const std::wstring& line) {
    // Fourteen empty lines take the places of the value lines, so the title comes after them.
    std::vector<std::wstring> lines(14);
    lines.emplace_back(SectionTitle(section));
    // One equal sign is enough, as the reader skips the line after a title without checking it.
    lines.emplace_back(L"=");
    // CopyParts replaces the whole list, so the present records must be in the small file too.
    // They go first, which leaves the new record at the back, where tests look for it.
    for (const auto& record : RecordLines(contents, section)) {
        lines.push_back(record);
    }
    lines.push_back(line);
    CopyParts(ReadConfigLines(lines), contents, PartOf(section));
}

void ClearRecords(ConfigFileContents& contents, RecordSection section) {
    // Copies the empty list of default contents over this one, leaving the other parts untouched.
    CopyParts(ConfigFileContents{}, contents, PartOf(section));
}

// Tests depend on details here: they change lines by index (5, 9, 13, 14), look for the 14-field
// device by its exact text and expect the battery with trailing spaces to be the last line.
// Changing the order or those records means changing the tests and CurrentLayoutLinesAsWritten as
// well.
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

std::vector<std::wstring> CurrentLayoutLinesAsWritten() {
    auto lines = CurrentLayoutLines();
    *std::find(lines.begin(), lines.end(), L"40A 30mA 4P A;4P;40;;;;Ja;;3;C;30;;;A;") =
        L"40A 30mA 4P A;4P;40;;;;Ja;;3;C;30;;;A;;;";
    // Only the two spaces after the last semicolon go. Those inside the fields stay.
    lines.back() = L"Thuis 5€ µ;5;Merk ;Model  ;;;";
    return lines;
}

// The last line gets its CRLF too, and an empty line is just a CRLF: the lines "a" and "" give
// five bytes. No lines at all give an empty file.
std::string FileBytes(const std::vector<std::wstring>& lines) {
    std::string bytes;
    for (const auto& line : lines) {
        bytes += platform::EncodeCp1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

// A file that cannot be read gives no lines, so a caller cannot tell it from an empty one.
std::vector<std::wstring> LinesOf(const std::filesystem::path& file) {
    auto lines = platform::ReadLines(file);
    return lines ? lines->Strings() : std::vector<std::wstring>{};
}

// Worked out on each call and not stored, so it follows the configuration folder in force at that
// moment.
std::filesystem::path ConfigPath() {
    return platform::ConfigFolder() / "config.cfg";
}

void WriteConfig(const std::vector<std::wstring>& lines) {
    // Does nothing when the folder is already there, so a test may write the file more than once.
    std::filesystem::create_directories(platform::ConfigFolder());
    testing_support::WriteBytes(ConfigPath(), FileBytes(lines));
}

// The result includes the title and its underline, and it is empty when the title is missing. Only
// the first section with the title is found. A texts section without texts gives two lines, as its
// empty texts line already ends it.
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

void Touch(const std::filesystem::path& file) {
    // Append mode creates a missing file but keeps the content of an existing one. The temporary
    // stream closes at the end of the statement, so the file is there when the function returns.
    std::ofstream(file, std::ios::app).flush();
}

// Looks up to 3000 times with 10 ms between, so it gives up after about 30 seconds. A file that
// already exists ends the wait at once, which is why each signal needs a name not used before.
bool WaitFor(const std::filesystem::path& file) {
    for (int i = 0; i < 3000; ++i) {
        if (std::filesystem::exists(file)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

namespace expected {
// Has to be a wide literal so that it joins with the wide literals next to it.
#define ADDRESS L"support@quorvantelix.be"
// These texts are written out here rather than taken from the program, so a change to a message
// there makes a test fail. They are compared character by character.
const std::wstring kFileInUseNL =
    L"Kan het config bestand niet openen. Mogelijks was deze in gebruik door een andere instantie van "
    L"Quorvantelix.\r\n\r\nIndien dit probleem aanhoudt, contacteer Quorvantelix Technical Services voor "
    L"hulp: " ADDRESS;
// There is no full stop after "Quorvantelix" in this text, though the other languages have one. It
// must stay that way for the comparison.
const std::wstring kFileInUseFR =
    L"Impossible d'ouvrir le config fichier. Il a peut-être été utilisé par une autre instance de "
    L"Quorvantelix\r\n\r\nSi ce problème persiste, contacter les Services Techniques de Quorvantelix pour obtenir "
    L"de l'aide: " ADDRESS;
const std::wstring kFileInUseEN =
    L"Cannot open the config file. It may have been in use by another instance of Quorvantelix.\r\n\r\nIf this "
    L"problem persist, contact Quorvantelix Technical Services for assistance: " ADDRESS;
// Cannot be put together from the three texts above, because the wording differs slightly: "Kan
// config bestand" without "het", a full stop in the French part, and "services techniques" in
// small letters.
const std::wstring kFileInUseAll =
    L"Kan config bestand niet openen. Mogelijks was deze in gebruik door een andere instantie van "
    L"Quorvantelix.\r\n\r\nIndien dit probleem aanhoudt, contacteer Quorvantelix Technical Services voor "
    L"hulp: " ADDRESS L"\r\n\r\n"
    L"Impossible d'ouvrir le config fichier. Il a peut-être été utilisé par une autre instance de "
    L"Quorvantelix.\r\n\r\nSi ce problème persiste, contacter les services techniques de Quorvantelix pour obtenir "
    L"de l'aide: " ADDRESS L"\r\n\r\n"
    L"Cannot open config file. It may have been in use by another instance of Quorvantelix.\r\n\r\nIf this "
    L"problem persist, contact Quorvantelix Technical Services for assistance: " ADDRESS;
const std::wstring kReadFailedNL =
    L"Kan het config bestand niet lezen. Gelieve Quorvantelix Technical Services te contacteren voor hulp: " ADDRESS;
// Starts with "Echec" without an accent, while kWriteFailedFR has "Échec". Both spellings are
// intended to match exactly.
const std::wstring kReadFailedFR = L"Echec de la lecture du config fichier. Veuillez contacter les Services "
                                   L"Techniques de Quorvantelix pour obtenir de l'aide: " ADDRESS;
const std::wstring kReadFailedEN =
    L"Failed to read the config file. Please contact Quorvantelix Technical Services for assistance: " ADDRESS;
const std::wstring kWriteFailedNL =
    L"Kan het bestand niet schrijven. Gelieve Quorvantelix Technical Services te contacteren voor hulp: " ADDRESS;
const std::wstring kWriteFailedFR = L"Échec de l'écriture du fichier. Veuillez contacter les Services Techniques "
                                    L"de Quorvantelix pour obtenir de l'aide: " ADDRESS;
const std::wstring kWriteFailedEN =
    L"Failed to write the file. Please contact Quorvantelix Technical Services for assistance: " ADDRESS;
const std::wstring kStartupReadFailed =
    L"Kan het bestand niet lezen. Gelieve Quorvantelix Technical Services te contacteren voor "
    L"hulp: " ADDRESS L"\r\n\r\n"
    L"Impossible de lire le fichier. Veuillez contacter les services techniques de Quorvantelix pour obtenir de "
    L"l'aide: " ADDRESS L"\r\n\r\n"
    L"Can not read the file. Please contact Quorvantelix Technical Services for assistance: " ADDRESS;
// Uses "Services Techniques" with capitals, unlike kStartupReadFailed, so the two French parts
// cannot share one text.
const std::wstring kUpgradeFailed =
    L"Kan de data niet upgraden. Gelieve Quorvantelix Technical Services te contacteren voor hulp: " ADDRESS L"\r\n\r\n"
    L"Impossible de mettre à niveau les données. Veuillez contacter les Services Techniques de Quorvantelix pour "
    L"obtenir de l'aide: " ADDRESS L"\r\n\r\n"
    L"Can not upgrade the data. Please contact Quorvantelix Technical Services for assistance: " ADDRESS;
#undef ADDRESS
} // namespace expected

} // namespace config_fixtures
