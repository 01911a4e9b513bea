// A whole project folder as the open reads it: any bytes as one of its files
// (the first byte chooses which, among every page kind, the project's own
// files and the save's work files), beside valid files of every other kind.
// An open that fails leaves the folder exactly as it was, with at most one
// message, a file error of the damaged file's reader. An open that succeeds
// wrote only what reads back as it is: opened again at once, it succeeds and
// leaves the folder as the first open left it.
#include "FuzzCheck.h"
#include "FuzzProject.h"

#include "model/UndoManager.h"
#include "platform/TextFile.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"
#include "project/UserNotices.h"
#include "view/CQuorvantelixView.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The open project, as the main window names it.
class FuzzFrame : public platform::MainFrameMessages {
public:
    std::wstring GetCurrentProjectName() override { return kFuzzProject; }
    void FillBuildingMenu(const std::wstring&) override {}
};

std::string Sections(std::initializer_list<const char*> titles) {
    std::string text;
    for (const char* title : titles) {
        text +=
            std::string(title) + "\r\n" + std::string(std::char_traits<char>::length(title), '=') + "\r\n\r\n\r\n\r\n";
    }
    return text;
}

// A valid file of each name the input may replace.
const std::array<std::pair<const char*, std::string>, 13>& Files() {
    static const std::array<std::pair<const char*, std::string>, 13> files{{
        {"ProjectData.log",
         "Font: 15\r\nNamen Met Nummers: 0\r\nFormaat: 70\r\nPrint Order: \r\nDo Not Print List: \r\n"
         "Data Versie: 026\r\nEendraad Schaal: 100\r\nKortsluitstroom In A: 0\r\n"},
        {"InputInstallatieData.txt",
         "Type Aansluiting:      \r\nInstallatie Geaard:      \r\nSpreidingsweerstand:      \r\n"
         "Nominale Stroomsterkte:      \r\nEAN:      \r\nBuildings:      \r\nLowest:      \r\nHighest:      \r\n"
         "Tellerkast Gebouw:      \r\nTellerkast Verdiep:      \r\nTellerkast Lokaal:      \r\nType Kabel:      \r\n"
         "Klasse:      \r\nDraadsectie:      \r\nAantal Aders:      \r\nAardingsader in Mantel:      \r\n"
         "Aard van Montage:      \r\nComments:      ;;;;;\r\nAantal Hulpgeleiders:      \r\n"
         "Draadsectie Hulpgeleiders:      \r\n"},
        {"Verdeelkast_K.txt",
         "Id:      K\r\nGeaard:      \r\nSectie Aardingskabel:      \r\nGebouw:      \r\nVerdiep:      \r\n"
         "Lokaal:      \r\n\r\nBeveiligingscomponeneten\r\n========================\r\n"
         "Automatische Schakelaar;100;200;11;K:A;16;2P;B;;;2,5;;3;;;;;;;;;;;;;;0;0;0;;;;\r\n\r\n\r\n" +
             Sections({"Overige Componenten", "Schakelaars"})},
        {"Situatieschema_G_P.txt",
         "Contactdoos\r\n===========\r\n100;100;125;100;1;0;21;K:A1;Contactdoos;Inbouw;Standaard;Contactdoos;;;;"
         "true;true;false;false;false;false;false;false;false;false;false;\r\n\r\n\r\n" +
             Sections({"Verlichting", "Machines", "Schakelaar", "Telecom", "Overig", "Fire Alarm", "Omvormer",
                       "Solar Panel"})},
        {"SELV_S.txt", Sections({"SELV Componeneten", "Voeding"})},
        {"Ontwerp_O.txt", "Aantal Rijen:      2\r\nAantal Modules Per Rij:      12\r\nLabel Hoogte:      20\r\n\r\n"
                          "Ontwerpcomponeneten\r\n===================\r\nRelais;31;O;0;2;1;\r\n\r\n\r\n"},
        {"Table_T.txt", "UITWENDIGE INVLOEDSFACTOREN\r\n===========================\r\n"
                        "Keuken;4;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;1;;;\r\n"},
        {"Grondplan_G.txt", "Background Set:      false\r\nCalibration Length:      -1.0\r\n\r\nWalls\r\n=====\r\n"
                            "0;0;10;20;300;20;41;false;\r\n\r\n\r\n" +
                                Sections({"Deur", "Poort", "Raam", "Rechte Trap", "Bad", "Douche", "Lavabo", "Toilet",
                                          "Vaste Constructie", "Draaitrap", "Hoektrap", "Tekst"})},
        {"Grondplan_KabelTrace_G.txt",
         "Background Set:      false\r\nCalibration Length:      -1.0\r\n\r\n" +
             Sections({"Walls", "Deur", "Poort", "Raam", "Rechte Trap", "Bad", "Douche", "Lavabo", "Toilet",
                       "Vaste Constructie", "Draaitrap", "Hoektrap", "Tekst"})},
        {"AccessoryTemp.txt", Sections({"Contactdoos", "Verlichting", "Machines", "Schakelaar", "Telecom", "Overig",
                                        "Fire Alarm", "Omvormer", "Solar Panel"})},
        {"AdministrationData.txt", ""},
        {".staged-commit", ""},
        {".Verdeelkast_K.txt.tmp-AbC123", ""},
    }};
    return files;
}

// Every entry of the folder but the error log, which may say why a journal was left.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name != "foutLog.txt") {
            entries[name] = platform::ReadFileBytes(entry.path()).value_or("\x01not a file");
        }
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const fs::path& folder = FuzzProjectFolder();
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        fs::remove_all(entry.path(), ec);
    }
    const std::size_t chosen = data[0] % Files().size();
    for (std::size_t i = 0; i < Files().size(); ++i) {
        const auto& [name, valid] = Files()[i];
        if (i == chosen) {
            QV_FUZZ_CHECK(platform::WriteFileBytes(folder / name,
                                                   std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));
        } else if (!valid.empty()) {
            QV_FUZZ_CHECK(platform::WriteFileBytes(folder / name, valid));
        }
    }
    FuzzFrame frame;
    platform::ScopedReceiver<platform::MainFrameMessages> receiver(&frame);
    NoticeRecorder notices;
    ResetProjectGlobals();
    UndoManager::DestroyInstance();

    const auto before = Snapshot(folder);
    CQuorvantelixView view;
    const bool opened = view.LoadProjectPages(kFuzzProject);
    std::size_t messages = 0;
    for (const Notice& notice : notices.notices) {
        if (!notice.question) {
            ++messages;
            QV_FUZZ_CHECK(opened || notice.fileError);
        }
    }
    if (!opened) {
        QV_FUZZ_CHECK(messages <= 1);
        QV_FUZZ_CHECK(Snapshot(folder) == before);
        return 0;
    }
    const auto after = Snapshot(folder);
    view.ClearProject(false);
    ResetProjectGlobals();
    notices.notices.clear();
    CQuorvantelixView again;
    QV_FUZZ_CHECK(again.LoadProjectPages(kFuzzProject));
    QV_FUZZ_CHECK(Snapshot(folder) == after);
    again.ClearProject(false);
    ResetProjectGlobals();
    return 0;
}
