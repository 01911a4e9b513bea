/*
 * Runs the step to 26 on project folders made for the test and checks which files it reads,
 * rewrites or leaves alone. The helpers build pages with all their sections but hardly a record,
 * in the exact bytes a save gives, so results can be compared whole. Success must show no message;
 * a page that cannot be read or written makes the step return false with one message in the
 * language of the context.
 */
#include "upgrade/to26/ProjectTranslator.h"
#include "upgrade/to26/TranslateTo26.h"

#include "To26TestSupport.h"

#include "platform/TextFile.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

using to26_testing::Crlf;
using to26_testing::StepProject;

namespace {

std::string Section(const std::string& title, const std::string& line = "") {
    // The underline is as long as the title. With no record given, its line stays in the section
    // as an empty one.
    return Crlf({title, std::string(title.size(), '='), line, "", ""});
}

std::string PlanFile() {
    // The order of the lines and titles matters, because a translated plan is compared with this
    // text byte for byte.
    std::string file = Crlf({"Background Set:      false", "Calibration Length:      -1.0", ""});
    for (const char* title : {"Walls", "Deur", "Poort", "Raam", "Rechte Trap", "Bad", "Douche", "Lavabo", "Toilet",
                              "Vaste Constructie", "Draaitrap", "Hoektrap", "Tekst"}) {
        file += Section(title);
    }
    return file;
}

std::string SituationFile(const std::string& accessory = "") {
    std::string file;
    for (const char* title :
         {"Contactdoos", "Verlichting", "Machines", "Schakelaar", "Telecom", "Overig", "Fire Alarm", "Omvormer"}) {
        // The title is a const char*, so it is made a std::string first; a bare == would compare
        // addresses. Overig is the section that holds the accessories.
        file += Section(title, std::string(title) == "Overig" ? accessory : "");
    }
    return file + Section("Solar Panel");
}

std::string BoxFile() {
    return Crlf({"Id:      A", "Geaard:      ", "Sectie Aardingskabel:      ", "Gebouw:      ", "Verdiep:      ",
                 "Lokaal:      ", ""}) +
           Section("Beveiligingscomponeneten") + Section("Overige Componenten") + Section("Schakelaars");
}

std::string SelvFile() {
    return Section("SELV Componeneten") + Section("Voeding");
}

class BeforeRename {
public:
    explicit BeforeRename(std::function<void(const platform::Path&)> hook) {
        platform::testing_hooks::SetBeforeRenameHook(std::move(hook));
    }
    // The hook is set for the whole program, so it is cleared here, also when an ASSERT leaves the
    // test early; otherwise it would act on the writes of later tests.
    ~BeforeRename() { platform::testing_hooks::SetBeforeRenameHook({}); }
};

} // namespace

TEST(To26Step, AnEmptyProjectPassesAndStaysEmpty) {
    StepProject project;
    testing_support::ScriptedUi ui;
    UpgradeStepContext context = project.Context();
    EXPECT_TRUE(TranslateTo26::RunUpgradeStep(context));
    EXPECT_TRUE(ui.shown.empty());
    EXPECT_TRUE(project.Files().empty());
}

TEST(To26Step, WalksThePageFilesByTheirPrefixes) {
    StepProject project;
    // Written out of order and with the three kinds of plan mixed, so the order found later comes
    // from the walk.
    for (const char* name : {"Grondplan_2.txt", "Grondplan_Blokschema_1.txt", "Grondplan_KabelTrace_1.txt",
                             "Grondplan_1.txt", "Grondplan_KabelTrace_0.txt"}) {
        project.Write(name, PlanFile());
    }
    project.Write("Situatieschema_1.txt", SituationFile());
    // The version-18 accessory has 16 fields and four -1 coordinates. After the step it has 19,
    // the three new ones empty.
    project.Write("AccessoryTemp.txt", SituationFile("-1;-1;-1;-1;0;5;Tellerkast;;Tellerkast;;;;;;;;"));
    project.Write("Verdeelkast_A.txt", BoxFile());
    project.Write("SELV_P.txt", SelvFile());
    // Not pages of the step: they stay as they are.
    const std::map<std::string, std::string> others{{"ProjectData.log", "Data Versie: 21\r\n"},
                                                    {"InputInstallatieData.txt", "x\r\n"},
                                                    {"Ontwerp_1.txt", "y\r\n"},
                                                    {"Table_1.txt", "z\r\n"},
                                                    {"Situatieschema_2.bak", "damaged"},
                                                    {"verdeelkast_b.txt", "damaged"},
                                                    // Another name of the accessory page, which is read once.
                                                    {"AccessoryTemp - Copy.txt", "damaged"}};
    // Most of these contents could not be read as a page, so a file picked up by mistake would
    // also make the translation fail, not just change its bytes.
    for (const auto& [name, bytes] : others) {
        project.Write(name, bytes);
    }
    // A folder whose name fits the pattern of a box page; the single box page counted below shows
    // that it is passed over.
    std::filesystem::create_directories(project.Folder() / "Verdeelkast_Map.txt");

    // The translator is used directly here, since its page lists are needed after the walk.
    TranslateTo26::ProjectTranslator translator;
    testing_support::ScriptedUi ui;
    ASSERT_TRUE(translator.TranslateProject(project.Context()));
    EXPECT_TRUE(ui.shown.empty());
    std::vector<std::int32_t> kinds;
    for (const TranslateTo26::FloorplanData& plan : translator.FloorplanPages()) {
        kinds.push_back(plan.GetPageKind());
    }
    // Plain plans first, then cable routes, then block diagrams, each in listing order.
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{0, 0, 1, 1, 2}));
    // The accessory page comes first in the listing, and is the first situation
    // page; it keeps its accessory without a place.
    ASSERT_EQ(translator.SituationPages().size(), 2u);
    EXPECT_EQ(translator.SituationPages().front().Accessories().size(), 1u);
    EXPECT_EQ(translator.BoxPages().size(), 1u);
    EXPECT_EQ(translator.SELVPages().size(), 1u);
    for (const auto& [name, bytes] : others) {
        EXPECT_EQ(project.Read(name), bytes) << name;
    }
    EXPECT_EQ(project.Read("AccessoryTemp.txt"), SituationFile("-1;-1;-1;-1;0;5;Tellerkast;;Tellerkast;;;;;;;;;;;"));
    EXPECT_EQ(project.Read("Grondplan_1.txt"), PlanFile());
}

TEST(To26Step, APageThatCannotBeReadEndsTheWalk) {
    StepProject project;
    project.Write("Grondplan_1.txt", PlanFile());
    // Cut after 40 characters, so most of its sections are gone.
    project.Write("Situatieschema_1.txt", SituationFile().substr(0, 40));
    // The extra "old" makes the file differ from what BoxFile gives, so an untouched file can be
    // recognised.
    project.Write("Verdeelkast_A.txt", BoxFile() + "old");
    testing_support::ScriptedUi ui;
    UpgradeStepContext context = project.Context(L"FR");
    EXPECT_FALSE(TranslateTo26::RunUpgradeStep(context));
    // ASSERT, because the next line indexes the first message.
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.starts_with(L"Impossible de mettre \u00e0 niveau les donn\u00e9es."));
    // The box after it is not read, so not rewritten.
    EXPECT_EQ(project.Read("Verdeelkast_A.txt"), BoxFile() + "old");
}

TEST(To26Step, APageThatCannotBeWrittenFailsTheStep) {
    StepProject project;
    project.Write("Situatieschema_1.txt", SituationFile());
    // An empty line more than a save writes: the file must be written anew,
    // since one that already holds what the step writes is left alone.
    project.Write("SELV_P.txt", SelvFile() + "\r\n");
    // The panel's file turns into a folder just before it would be replaced.
    BeforeRename hook([](const platform::Path& target) {
        if (target.filename() == "SELV_P.txt") {
            // The file has to go before a folder can take its name. Renaming a file onto a folder
            // fails, and that is the write error the test needs.
            std::filesystem::remove(target);
            std::filesystem::create_directory(target);
        }
    });
    testing_support::ScriptedUi ui;
    UpgradeStepContext context = project.Context(L"NL");
    EXPECT_FALSE(TranslateTo26::RunUpgradeStep(context));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_TRUE(ui.shown[0].text.starts_with(L"Kan de data niet upgraden."));
}
