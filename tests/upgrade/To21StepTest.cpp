#include "upgrade/to21/CProtectObject.h"
#include "upgrade/to21/Translate21.h"

#include "To26TestSupport.h"

#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/InstallationData.h"
#include "project/ProjectData.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using to26_testing::Crlf;
using to26_testing::StepProject;

namespace {

// The example device of a version-18 box file, 29 fields.
const std::string kV18Device =
    "Verliesstroomschakelaar;120;60;17;A:1;40A;2P;A;;30mA;2,5;Ja;3;In Buis In Muur;XVB;6;Ja;3;EXVB;Q1;6;C;;12;L1;M1;"
    "Cca;;;";
// Fields 16 to 19 of the old line, "6;Ja;3;EXVB", are gone, so Q1 moves from field 20 to 16. The
// comma in "2,5" is a decimal sign, not a separator.
const std::string kV21Device = "Verliesstroomschakelaar;120;60;17;A:1;40A;2P;A;;30mA;2,5;Ja;3;In Buis In Muur;XVB;Q1;6;"
                               "C;;12;L1;M1;Cca;;;";
const std::string kV18Breaker =
    "Automatische Schakelaar;200;60;18;A:2;16A;1P;;17_;;1,5;Ja;3;Op Muur;VOB;;;;;;3;B;;;L2;;;;7_;";
// The four cable texts are empty here and are still taken out as fields. "7_" moves from field 29
// to 24, which leaves field 25, the last, for the installation date.
const std::string kV21Breaker =
    "Automatische Schakelaar;200;60;18;A:2;16A;1P;;17_;;1,5;Ja;3;Op Muur;VOB;;3;B;;;L2;;;7_;;";

// The devices come with their own line ends, and the empty lines after them close the section.
// Both the input and the expected file are built here, so comparing them also shows that the
// header and the sections behind the devices came through unchanged.
std::string BoxFile(const std::string& devices) {
    return Crlf({"Id:      A", "Geaard:      Ja", "Sectie Aardingskabel:      16", "Gebouw:      0", "Verdiep:      0",
                 "Lokaal:      Garage", "", "Beveiligingscomponeneten", "========================"}) +
           devices +
           Crlf({"", "", "Overige Componenten", "===================", "10;20;30;31;Controller;;;;;;;;;;;", "", "",
                 "Schakelaars", "===========", "", "", ""});
}

// Answers the question for the open project's name while it exists. The project globals are reset
// before and after, so what an earlier test loaded cannot be mistaken for this project, nor this
// project for a later one.
class OpenProjectStandIn : public platform::MainFrameMessages {
public:
    explicit OpenProjectStandIn(std::wstring name) : name_(std::move(name)) { ResetProjectGlobals(); }
    ~OpenProjectStandIn() override { ResetProjectGlobals(); }
    std::wstring GetCurrentProjectName() override { return name_; }

private:
    std::wstring name_;
    // Declared after name_, so the name is ready before the receiver is made, and the receiver is
    // gone before the name is destroyed.
    platform::ScopedReceiver<platform::MainFrameMessages> receiver_{this};
};

const std::string kCableKeys = Crlf({"Type Kabel:      ", "Klasse:      ", "Draadsectie:      ", "Aantal Aders:      ",
                                     "Aardingsader in Mantel:      ", "Aard van Montage:      "});

} // namespace

TEST(To21ProtectionLine, DropsTheCableTextsAndEndsWithTheInstallationDate) {
    struct Case {
        const char* name;
        std::string in;
        bool pre1981;
        std::string out;
    };
    // Dropping the last character of kV21Device removes the separator of the empty last field, so
    // the text added after it fills field 25 instead of becoming a 26th. The numeric fields are
    // read leniently: " +5" is written as 5 and "06x" as 6.
    const Case cases[] = {
        {"the 29 fields of version 18 become 25", kV18Device, false, kV21Device},
        {"the pre-1981 mark is the last field", kV18Device, true,
         kV21Device.substr(0, kV21Device.size() - 1) + "Oude Installatie - Pre 1/10/1981;"},
        {"a 30th field is the installation date", kV18Device + "1/1/2000;", false,
         kV21Device.substr(0, kV21Device.size() - 1) + "1/1/2000;"},
        {"a short line reads empty fields", "Smeltzekering;5;6;7;B:1;", false,
         "Smeltzekering;5;6;7;B:1;;;;;;;;;;;;;;;;;;;;;"},
        {"numbers are written plainly", "Smeltzekering; +5;06x;-1;;", false,
         "Smeltzekering;5;6;-1;;;;;;;;;;;;;;;;;;;;;;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::wstring text = platform::FromUtf8(c.in);
        // The view points into text, so text has to stay alive and unchanged while the device
        // reads from it.
        std::wstring_view line = text;
        Translate21::CProtectObject device;
        device.ReadLine(line, c.pre1981);
        std::wstring written;
        device.WriteLine(written);
        EXPECT_EQ(platform::ToUtf8(written), c.out);
        // Each field is closed by a separator, the last one too, so 25 separators mean 25 fields,
        // however short the line that was read.
        EXPECT_EQ(std::count(written.begin(), written.end(), L';'), 25);
    }
}

// The files around the two real box files mark the limits of the step. The name match is case
// sensitive, so verdeelkast_c.txt stays as it is, and the situation page keeps its device line
// because it is not a box file.
TEST(To21Step, RewritesOnlyTheProtectionDevicesOfEveryBoxFile) {
    StepProject project;
    project.Write("Verdeelkast_A.txt", BoxFile(Crlf({kV18Device, kV18Breaker})));
    project.Write("Verdeelkast_B.txt", BoxFile(Crlf({"Smeltzekering;1;2;30;B:1;;;;;;;;;;;;;;;;;;;;;;;;;"})));
    project.Write("verdeelkast_c.txt", BoxFile(Crlf({kV18Device})));
    project.Write("Situatieschema_1.txt", Crlf({"Contactdoos", "===========", kV18Device, "", ""}));
    project.Write("InputInstallatieData.txt", Crlf({"Type Aansluiting:      230V", "EAN:      "}));
    // A folder whose name matches a box file: the step must pass over it and still succeed.
    std::filesystem::create_directories(project.Folder() / "Verdeelkast_Map.txt");
    // The step overwrites files in place, so each pass works on its own copy made from these
    // bytes, and the unchanged files are compared with them.
    const auto before = project.Files();

    for (bool pre1981 : {false, true}) {
        SCOPED_TRACE(pre1981 ? "pre-1981" : "later");
        StepProject copy(pre1981 ? L"Pre" : L"Post");
        for (const auto& [name, bytes] : before) {
            copy.Write(name, bytes);
        }
        std::filesystem::create_directories(copy.Folder() / "Verdeelkast_Map.txt");
        testing_support::ScriptedUi ui;
        UpgradeStepContext context = copy.Context();
        context.pre1981 = pre1981;
        ASSERT_TRUE(Translate21::RunUpgradeStep(context));
        EXPECT_TRUE(ui.shown.empty());

        const std::string mark = pre1981 ? "Oude Installatie - Pre 1/10/1981" : "";
        // Puts the mark in the last field by replacing the final separator; with an empty mark the
        // line comes back as it was.
        auto dated = [&](const std::string& line) { return line.substr(0, line.size() - 1) + mark + ";"; };
        EXPECT_EQ(copy.Read("Verdeelkast_A.txt"), BoxFile(Crlf({dated(kV21Device), dated(kV21Breaker)})));
        EXPECT_EQ(copy.Read("Verdeelkast_B.txt"),
                  BoxFile(Crlf({dated("Smeltzekering;1;2;30;B:1;;;;;;;;;;;;;;;;;;;;;")})));
        EXPECT_EQ(copy.Read("verdeelkast_c.txt"), before.at("verdeelkast_c.txt"));
        EXPECT_EQ(copy.Read("Situatieschema_1.txt"), before.at("Situatieschema_1.txt"));
        EXPECT_EQ(copy.Read("InputInstallatieData.txt"),
                  Crlf({"Type Aansluiting:      230V", "EAN:      "}) + kCableKeys);
        // Every device in reading order, empty cable texts included.
        EXPECT_EQ(context.cableList, L"_A:1;6;Ja;3;EXVB;_A:2;;;;;_B:1;;;;;_");
    }
}

TEST(To21Step, KeepsTheSectionFrameAsItStands) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const std::string head = Crlf({"Id:      A", "Beveiligingscomponeneten", "========================"});
    // The first empty line after the title ends the section. In the last case it comes at once, so
    // "x" is not read as a device and is copied as it stands. A section that runs into the end of
    // the file is closed with an empty line, and a missing line end is supplied.
    const Case cases[] = {
        {"an empty section is written back unchanged", head + Crlf({"", "", "Overige Componenten"}),
         head + Crlf({"", "", "Overige Componenten"})},
        {"a section that runs to the end of the file gets its empty line", head + Crlf({kV18Device}),
         head + Crlf({kV21Device, ""})},
        {"a last line without its line end", head + kV18Device, head + Crlf({kV21Device, ""})},
        {"lines after the section keep their empty lines", head + Crlf({"", "x", "", "", "y"}),
         head + Crlf({"", "x", "", "", "y"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepProject project;
        project.Write("Verdeelkast_A.txt", c.in);
        UpgradeStepContext context = project.Context();
        ASSERT_TRUE(Translate21::RunUpgradeStep(context));
        EXPECT_EQ(project.Read("Verdeelkast_A.txt"), c.out);
    }
}

// The title line is how the step finds the devices. Without it the step reports failure and shows
// exactly one box, in the language of the context.
TEST(To21Step, ABoxFileWithoutTheProtectionTitleFailsTheStep) {
    StepProject project;
    project.Write("Verdeelkast_A.txt", Crlf({"Id:      A", "", "Overige Componenten", "==================="}));
    testing_support::ScriptedUi ui;
    UpgradeStepContext context = project.Context(L"NL");
    EXPECT_FALSE(Translate21::RunUpgradeStep(context));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].caption, L"Quorvantelix");
    EXPECT_TRUE(ui.shown[0].text.starts_with(L"Kan de data niet upgraden."));
}

TEST(To21Step, GivesTheInstallationDataItsCableKeys) {
    struct Case {
        const char* name;
        // No value means that the file is not written at all, which is a different case from an
        // empty file.
        std::optional<std::string> in;
        std::string out;
    };
    const Case cases[] = {
        {"no installation data: a file of the six keys", std::nullopt, kCableKeys},
        {"the keys follow the lines there are", Crlf({"a:      1", "b:      2"}),
         Crlf({"a:      1", "b:      2"}) + kCableKeys},
        {"everything from the first empty line on is dropped", Crlf({"a:      1", "", "b:      2"}),
         Crlf({"a:      1"}) + kCableKeys},
        {"existing keys are not looked for", kCableKeys, kCableKeys + kCableKeys},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepProject project;
        if (c.in) {
            project.Write("InputInstallatieData.txt", *c.in);
        }
        UpgradeStepContext context = project.Context();
        ASSERT_TRUE(Translate21::RunUpgradeStep(context));
        EXPECT_EQ(project.Read("InputInstallatieData.txt"), c.out);
        // No box files are written here, so the list holds its opening underscore and nothing
        // else.
        EXPECT_EQ(context.cableList, L"_");
    }
}

TEST(To21Step, TheInstallationReaderCompletesTheFileWithTheCableKeysInPlace) {
    // The installation data as it was before version 21: eleven lines, the
    // meter-box room last, so the six keys land where the reader takes the
    // cable texts 11 to 16.
    StepProject project(L"Installatie");
    const std::string older =
        Crlf({"Type Aansluiting:      230V", "Installatie Geaard:      Ja", "Spreidingsweerstand:      30",
              "Nominale Stroomsterkte:      40", "EAN:      ", "Buildings:      Huis;", "Lowest:      0;",
              "Highest:      1;", "Tellerkast Gebouw:      0", "Tellerkast Verdiep:      0",
              "Tellerkast Lokaal:      Kelder"});
    project.Write("InputInstallatieData.txt", older);
    UpgradeStepContext context = project.Context();
    ASSERT_TRUE(Translate21::RunUpgradeStep(context));
    EXPECT_EQ(project.Read("InputInstallatieData.txt"), older + kCableKeys);

    // Load is given only a record and a flag, so the reader has to learn the project from the
    // open-project message that this object answers.
    OpenProjectStandIn open(project.Name());
    InstallationDataRecord record;
    ASSERT_TRUE(InstallationData().Load(record, true));
    EXPECT_EQ(record[InstallationDataRecord::kMeterBoxRoom], L"Kelder");
    EXPECT_EQ(record[InstallationDataRecord::kCableType], L"");
    EXPECT_EQ(record[InstallationDataRecord::kComments], L";;;;;");
    // Loading also completes the file on disk: the three lines that were still missing are added
    // after the cable keys. With eleven old lines and six keys, Comments becomes the eighteenth
    // line, and its empty value is the same ";;;;;" that the record holds.
    EXPECT_EQ(project.Read("InputInstallatieData.txt"),
              older + kCableKeys +
                  Crlf({"Comments:      ;;;;;", "Aantal Hulpgeleiders:      ", "Draadsectie Hulpgeleiders:      "}));
}
