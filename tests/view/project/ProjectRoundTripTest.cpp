// A whole project saved, opened in a fresh view and saved again: every page kind, every element kind
// with every stored field set apart from its default (Windows-1252 texts, negative coordinates, PV
// strings, switched-by lists, junction paths, labels), must come back as it was, byte for byte.
#include "view/view/CQuorvantelixView.h"

#include "model/UndoRecording.h"
#include "project/InstallationData.h"
#include "project/ProjectTestFixture.h"
#include "support/ScriptedUi.h"
#include "view/ProjectPagesFixture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <map>
#include <vector>

namespace {

using namespace project_pages;
using testing_support::ReadBytes;

class ProjectRoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ProjectData().CreateDefaultFile(project.Folder(), L""));
        for (const auto& [file, text] : kPages) {
            project.Write(file, Stored(text));
        }
    }
    void TearDown() override { UndoRecordingEnabled = true; }

    // Unsaved changes everywhere: a table is written only when it was changed.
    static void Touch(CQuorvantelixView& view) {
        ASSERT_EQ(view.TablePages.size(), 1u);
        ASSERT_TRUE(view.TablePages.front().SetRow(0, L"AD4;Keuken \u00e9;\u20ac 12"));
        view.ProjectSaved = false;
    }

    std::map<std::string, std::string> PageBytes() const {
        std::map<std::string, std::string> files;
        for (const auto& [file, text] : kPages) {
            files[file] = project.Read(file);
        }
        return files;
    }

    OpenProjectFixture project;
    testing_support::ScriptedUi ui;
};

TEST_F(ProjectRoundTripTest, EveryPageAndElementKindIsSavedOpenedAndSavedAgainUnchanged) {
    std::map<std::string, std::string> first;
    {
        CQuorvantelixView view;
        ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
        Touch(view);
        ASSERT_TRUE(view.SaveAllPages());
        first = PageBytes();
        view.ClearProject(false);
    }
    for (const auto& [file, text] : kPages) {
        EXPECT_EQ(first.at(file), Stored(text)) << file;
    }

    CQuorvantelixView view;
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    Touch(view);
    ASSERT_TRUE(view.SaveAllPages());
    EXPECT_EQ(PageBytes(), first);
    EXPECT_TRUE(project.notices.notices.empty());

    // What was read is what was set.
    ASSERT_EQ(view.SituatieSchemaPages.size(), 1u);
    const SituatieSchemaData& plan = view.SituatieSchemaPages.front();
    EXPECT_EQ(plan.GetName(), L"Gelijkvloers \u00e9\u20ac");
    const Plug& plug = plan.Plugs().front();
    EXPECT_EQ(plug.GetStart(), (platform::Point{-120, -45}));
    EXPECT_EQ(plug.GetLabel(), L"Keuken \u00e9\u20ac");
    EXPECT_EQ(plug.GetJunctionPath(), L"105_");
    EXPECT_EQ(plan.LightPoints().front().GetSwitchedBy(), L"103_");
    EXPECT_EQ(plan.Alarms().front().GetJunctionPath(), L"105_");
    const Omvormer& inverter = plan.Inverters().front();
    ASSERT_EQ(inverter.GetStringCount(), 2);
    EXPECT_EQ(inverter.GetStringLabel(2), L"West \u20ac");
    EXPECT_EQ(inverter.GetStringEarthed(2), L"Nee");
    ASSERT_EQ(view.BoxPages.size(), 1u);
    EXPECT_EQ(view.BoxPages.front().ProtectionDevices().front().GetLabel(), L"Keuken \u00e9");
    ASSERT_EQ(view.SELVPages.size(), 1u);
    EXPECT_EQ(view.SELVPages.front().Modules().front().GetInputSupply(), L"Bord:C7");
    ASSERT_EQ(view.FloorplanPages.size(), 3u);
    EXPECT_EQ(view.FloorplanPages.front().Texts().front().GetTypeName(), L"Keuken \u00e9\u20ac");
    view.ClearProject(false);
}

// Decimal values (stored with a comma in the element lines, with a point in a
// floor plan's calibration) come back byte for byte whatever language the
// program and its toolkit speak, and even under a desktop locale whose
// numbers have a decimal comma.
TEST_F(ProjectRoundTripTest, DecimalValuesComeBackUnderEveryLanguageAndACommaLocale) {
    struct Case {
        const char* locale;
        const wchar_t* language;
    } cases[] = {{"nl_BE.UTF-8", L"NL"}, {"fr_BE.UTF-8", L"FR"}, {"C", L"NL"}, {"C", L"FR"}, {"C", L"EN"}};
    for (const Case& c : cases) {
        if (!std::setlocale(LC_ALL, c.locale)) {
            ADD_FAILURE() << "the locale " << c.locale << " is not installed (scripts/setup.sh makes it)";
            continue;
        }
        Config::Instance()->SetLanguage(c.language);
        CQuorvantelixView view;
        ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
        Touch(view);
        ASSERT_TRUE(view.SaveAllPages());
        view.ClearProject(false);
        for (const auto& [file, text] : kPages) {
            EXPECT_EQ(project.Read(file), Stored(text)) << file << " under " << c.locale;
        }
    }
    std::setlocale(LC_ALL, "C");
    Config::Instance()->SetLanguage(L"NL");
}

TEST_F(ProjectRoundTripTest, ASaveThatFailsAtTheLastPageKeepsEveryFileAsSavedBeforeAndIsReported) {
    CQuorvantelixView view;
    ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
    const std::map<std::string, std::string> before = PageBytes();
    Touch(view);
    view.SituatieSchemaPages.front().Plugs().front().SetLabel(L"Berging", false);
    view.BoxPages.front().ProtectionDevices().front().SetLabel(L"Berging", false);
    // The cabinet design is written last: its file cannot be replaced.
    std::filesystem::remove(project.Folder() / "Ontwerp_Kast.txt");
    std::filesystem::create_directories(project.Folder() / "Ontwerp_Kast.txt" / "x");
    project.notices.Clear();

    EXPECT_FALSE(view.SaveAllPages());
    EXPECT_FALSE(view.ProjectSaved);
    EXPECT_FALSE(project.notices.notices.empty());
    for (const auto& [file, bytes] : before) {
        if (file != "Ontwerp_Kast.txt") {
            EXPECT_EQ(project.Read(file), bytes) << file;
        }
    }
    view.ClearProject(false);
}

TEST_F(ProjectRoundTripTest, ASymbolSizeTheFormaatCommandDoesNotOfferReadsAsTheDefaultAndRewritesNoPage) {
    const std::map<std::string, std::string> pages = PageBytes();
    const std::string settings = project.Read("ProjectData.log");
    const std::string format = "Formaat: 70\r\n";
    ASSERT_NE(settings.find(format), std::string::npos);
    for (const char* line : {"Formaat: 7O\r\n", "Formaat: 0\r\n", "Formaat: 150\r\n", ""}) {
        SCOPED_TRACE(line);
        std::string changed = settings;
        changed.replace(changed.find(format), format.size(), line);
        project.Write("ProjectData.log", changed);
        // As the frame's open does: the settings of the project are read afresh.
        ResetProjectGlobals();
        CQuorvantelixView view;
        ASSERT_TRUE(view.LoadProjectPages(L"Woning"));
        EXPECT_EQ(ProjectData().GetFormat(), 70);
        EXPECT_EQ(PageBytes(), pages);
        view.ClearProject(false);
    }
}

} // namespace
