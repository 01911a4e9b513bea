// A file the open or the upgrade cannot read ends it with one box: the
// catalogue's read error as it stands and, on a line of its own below it, the
// name of the damaged file. The error log keeps its critical line, and the
// main window is asked to close after it. One case for every reader that an
// open or an upgrade reaches with a read error.
#include "view/view/CQuorvantelixView.h"

#include "common/SupportAddress.h"
#include "model/UndoRecording.h"
#include "platform/Cp1252.h"
#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/ProjectData.h"
#include "settings/Config.h"
#include "support/BuildPaths.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"
#include "view/ProjectPagesFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace project_pages;

// The main window of the open project, without the recorder of the other
// project tests: the boxes are the catalogue's own.
class Frame : public platform::MainFrameMessages {
public:
    std::wstring GetCurrentProjectName() override { return L"Woning"; }
    void OnClose() override { ++closes; }
    std::int32_t closes = 0;
};

std::string WithNul(const std::wstring& text) {
    std::string bytes = Stored(text);
    return bytes.insert(bytes.size() / 2, 1, '\0');
}

// The installation data as the program writes it.
std::string InstallationFile() {
    std::string bytes;
    for (const char* line : {"Type Aansluiting:      ",
                             "Installatie Geaard:      ",
                             "Spreidingsweerstand:      ",
                             "Nominale Stroomsterkte:      ",
                             "EAN:      ",
                             "Buildings:      ",
                             "Lowest:      ",
                             "Highest:      ",
                             "Tellerkast Gebouw:      ",
                             "Tellerkast Verdiep:      ",
                             "Tellerkast Lokaal:      ",
                             "Type Kabel:      ",
                             "Klasse:      ",
                             "Draadsectie:      ",
                             "Aantal Aders:      ",
                             "Aardingsader in Mantel:      ",
                             "Aard van Montage:      ",
                             "Comments:      ;;;;;",
                             "Aantal Hulpgeleiders:      ",
                             "Draadsectie Hulpgeleiders:      "}) {
        bytes += std::string(line) + "\r\n";
    }
    return bytes;
}

struct Reader {
    const char* what;
    // The file the box names, and the class whose read error it is.
    std::string file;
    std::wstring context;
    // Fills the project folder, the damaged file among the rest.
    std::function<void(const fs::path& folder)> make;
};

// A project of the current version with every page kind, one file damaged.
std::function<void(const fs::path&)> CurrentProject(const std::string& damaged, const std::string& bytes) {
    return [damaged, bytes](const fs::path& folder) {
        ProjectData().CreateDefaultFile(folder, L"");
        testing_support::WriteBytes(folder / "InputInstallatieData.txt", InstallationFile());
        for (const auto& [file, text] : kPages) {
            testing_support::WriteBytes(folder / file, Stored(text));
        }
        testing_support::WriteBytes(folder / damaged, bytes);
    };
}

std::vector<Reader> Readers() {
    std::vector<Reader> readers = {
        {"the settings file", "ProjectData.log", L"ProjectData",
         CurrentProject("ProjectData.log", "Data Versie: 26\r\n" + std::string(1, '\0'))},
        {"the installation data", "InputInstallatieData.txt", L"InstallationData",
         CurrentProject("InputInstallatieData.txt", InstallationFile() + std::string(1, '\0'))},
        {"the page of accessories", "AccessoryTemp.txt", L"SituatieSchemaData",
         CurrentProject("AccessoryTemp.txt", WithNul(kSituationPlan))},
        // A settings file without its version is one of the oldest; the
        // pages, in the current layouts, belie it.
        {"the settings file of a project the upgrade does not trust", "ProjectData.log", L"ProjectData",
         CurrentProject("ProjectData.log", "Font: 15\r\nFormaat: 70\r\n")},
        // The finishing reads every page of the working copy as the open does.
        {"a design page in an older project", "Ontwerp_Kast.txt", L"OntwerpData", [](const fs::path& folder) {
             fs::copy(fs::path(QV_SOURCE_DIR) / "tests/upgrade/fixtures/to26/project21", folder,
                      fs::copy_options::recursive);
             testing_support::WriteBytes(folder / "Ontwerp_Kast.txt", WithNul(kDesign));
         }}};
    const std::vector<std::pair<std::string, std::wstring>> pages = {
        {"Situatieschema_Gelijkvloers \xC3\xA9\xE2\x82\xAC.txt", L"SituatieSchemaData"},
        {"Verdeelkast_Kelder.txt", L"BoxData"},
        {"SELV_Bord.txt", L"SELVData"},
        {"Ontwerp_Kast.txt", L"OntwerpData"},
        {"Table_Invloeden.txt", L"TableData"},
        {"Grondplan_Gelijkvloers.txt", L"FloorplanData"},
        {"Grondplan_KabelTrace_Gelijkvloers.txt", L"FloorplanData"},
        {"Grondplan_Blokschema_0.txt", L"FloorplanData"},
    };
    for (const auto& [file, context] : pages) {
        readers.push_back({"a page", file, context, CurrentProject(file, WithNul(kPages.at(file)))});
    }
    return readers;
}

TEST(ReadErrorBox, EveryReadErrorOfAnOpenOrAnUpgradeNamesTheDamagedFileBelowItsText) {
    const std::wstring readError =
        L"Kan het bestand niet lezen. Gelieve Quorvantelix Technical Services te contacteren voor hulp: " +
        SupportAddress();
    for (const Reader& reader : Readers()) {
        SCOPED_TRACE(std::string(reader.what) + ": " + reader.file);
        testing_support::TestHome home;
        Frame frame;
        const platform::ScopedReceiver<platform::MainFrameMessages> receiver(&frame);
        testing_support::ScriptedUi ui;
        Config::Instance()->SetLanguage(L"NL");
        ResetProjectGlobals();
        const fs::path folder = home.Projects() / "Woning";
        fs::create_directories(folder);
        reader.make(folder);

        CQuorvantelixView view;
        EXPECT_FALSE(view.LoadProjectPages(L"Woning"));
        view.ClearProject(false);
        UndoRecordingEnabled = true;

        const std::wstring name = platform::FromUtf8(reader.file);
        EXPECT_EQ(ui.Messages(), std::vector<std::wstring>{readError + L"\n" + name});
        const std::string entry = "      Kritisch: " + platform::ToUtf8(reader.context) + ": " +
                                  platform::EncodeCp1252(name + L": " + readError) + "\r\n\r\n";
        const std::string log = testing_support::ReadBytes(folder / "foutLog.txt");
        EXPECT_EQ(log.size(), 19 + entry.size()) << "one entry";
        EXPECT_TRUE(log.ends_with(entry)) << log;
        EXPECT_EQ(frame.closes, 1);
        ResetProjectGlobals();
    }
}

} // namespace
