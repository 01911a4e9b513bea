// The page containers of the step to 18: what they read from a version-16
// page (a version-13 panel) and write back, and their look-ups by id.
#include "support/TestHome.h"
#include "upgrade/to18/BoxData.h"
#include "upgrade/to18/FloorplanData.h"
#include "upgrade/to18/SELVData.h"
#include "upgrade/to18/SituatieSchemaData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace TranslateTo18;

// CRLF line ends, as the pages are stored.
std::string Crlf(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Expects bare line feeds; text that already has carriage returns would get them twice.
        if (c == '\n') {
            out += '\r';
        }
        out += c;
    }
    return out;
}

// Underlines the title with as many "=" as it has characters. Where a filled section has its rows,
// an empty one has a single blank line, and the two blank lines that end a section follow: "Bad"
// gives "Bad", "===" and three blank lines.
std::string Empty(const std::string& title) {
    return title + "\n" + std::string(title.size(), '=') + "\n\n\n\n";
}

// Each test gets its own fixture and so its own home folder. The usual course is Write, then Load
// on a page container, then Save, then Read to compare the file byte for byte.
class To18Pages : public ::testing::Test {
protected:
    // The project folder must exist before a test writes a page into it. Members are built before
    // this body runs, so home_ is ready although it is declared last.
    To18Pages() { fs::create_directories(Folder()); }
    fs::path Folder() const { return home_.Projects() / "Woning"; }
    void Write(const std::string& file, const std::string& text) const {
        testing_support::WriteBytes(Folder() / file, Crlf(text));
    }
    // Returns the bytes unchanged, carriage returns included, so expected texts have to pass
    // through Crlf first.
    std::string Read(const std::string& file) const { return testing_support::ReadBytes(Folder() / file); }

    testing_support::TestHome home_;
};

// The thirteen plan sections, all empty, in the order in which Save writes them; the same text
// therefore serves as input and as expected output.
std::string PlanSections() {
    std::string text;
    for (const char* title : {"Walls", "Deur", "Poort", "Raam", "Rechte Trap", "Bad", "Douche", "Lavabo", "Toilet",
                              "Vaste Constructie", "Draaitrap", "Hoektrap", "Tekst"}) {
        text += Empty(title);
    }
    return text;
}

TEST_F(To18Pages, PlanHeadersAreTakenAsTheyCome) {
    struct Case {
        const char* name;
        std::string first;
        std::string second;
        bool background;
        // The text expected in the file after Save, not the value that was read.
        std::string calibration;
    };
    // The flag holds only for an exact "true", so a trailing space turns it off. The length is
    // written with one decimal, which makes 7.25 into "7.2"; a missing or unreadable number gives
    // 0.0, and 1e300 does not fit a float and becomes "inf".
    const std::vector<Case> cases{
        {"background set", "Background Set:      true", "Calibration Length:      12.5", true, "12.5"},
        {"more after true", "Background Set:      true ", "Calibration Length:      -1.0", false, "-1.0"},
        {"a short second line", "Background Set:      false", "Calibration:", false, "0.0"},
        {"the number after 21 characters, whatever the key", "x", "Kalibratie lengte:    7.25", false, "7.2"},
        {"no number", "", "Calibration Length:      lang", false, "0.0"},
        {"beyond single precision", "", "Calibration Length:      1e300", false, "inf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A non-blank third line shows that the line is skipped whatever it holds.
        Write("Grondplan_1.txt", c.first + "\n" + c.second + "\nthird line\n" + PlanSections());
        // A new container for each case, so no header value is left from the case before.
        FloorplanData plan;
        ASSERT_TRUE(plan.Load(L"Woning", L"1", 0));
        EXPECT_EQ(c.background, plan.IsBackgroundSet());
        ASSERT_TRUE(plan.Save());
        // Save writes the standard keys and a blank third line, whatever the loaded header looked
        // like.
        EXPECT_EQ(Crlf(std::string("Background Set:      ") + (c.background ? "true" : "false") +
                       "\nCalibration Length:      " + c.calibration + "\n\n" + PlanSections()),
                  Read("Grondplan_1.txt"));
    }
    // The first section title taken for a header line is never found.
    Write("Grondplan_1.txt", "Background Set:      true\n\n" + PlanSections());
    FloorplanData plan;
    EXPECT_FALSE(plan.Load(L"Woning", L"1", 0));
}

TEST_F(To18Pages, APlanWhoseCornersNeverCloseIsRefused) {
    std::string sections = PlanSections();
    const std::string shapes = Empty("Vaste Constructie");
    // Puts three corners (six numbers) in place of the empty section, with no empty field to close
    // them. The title must be present in the text: if find failed, replace would throw.
    sections.replace(sections.find(shapes), shapes.size(),
                     "Vaste Constructie\n=================\n0;0;500;0;500;300;\n\n\n");
    Write("Grondplan_1.txt", "Background Set:      false\nCalibration Length:      -1.0\n\n" + sections);
    // Taken from disk after the write, so the last check compares the stored bytes themselves.
    const std::string before = Read("Grondplan_1.txt");
    FloorplanData plan;
    EXPECT_FALSE(plan.Load(L"Woning", L"1", 0));
    // A refused plan must not offer a half-read construction to its caller.
    EXPECT_TRUE(plan.GetObstructions().empty());
    EXPECT_EQ(before, Read("Grondplan_1.txt"));
}

TEST_F(To18Pages, SituationPagesReadTheirSolarPanelsAndSkipStrayLines) {
    // The "Andere" block stands between two known sections and must be passed over, row included.
    // The inverters hold two, none and one run of eleven string fields, so strings carried from
    // one row to the next would show in the saved page.
    const std::string before = Empty("Contactdoos") + Empty("Verlichting") + Empty("Machines") + Empty("Schakelaar") +
                               "Andere\n======\n1;2;3;\n\n\n" + Empty("Telecom") + Empty("Overig") +
                               Empty("Fire Alarm") +
                               "Omvormer\n========\n"
                               "0;0;0;0;0;1;;;;;;;;;;Omvormer;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v;true;\n"
                               "0;0;0;0;0;2;;;;;;;;;;Omvormer;false;\n"
                               "0;0;0;0;0;3;;;;;;;;;;Omvormer;w;x;y;z;;;;;;;;false;\n\n\n"
                               "Solar Panel\n===========\n"
                               "1;2;3;4;5;6;7;8;9;10;0;11;A1;INV1;3_;\n1;2;3;4;5;6;7;8;9;10;0;12;A1;INV1;;\n\n\n";
    Write("Situatieschema_Plan.txt", before);
    SituatieSchemaData page;
    ASSERT_TRUE(page.Load(L"Woning", L"Plan", false));
    // ASSERT, because front() on an empty list would be undefined.
    ASSERT_EQ(2u, page.SolarPanels().size());
    EXPECT_EQ(-8, page.SolarPanels().front().GetKindId());
    ASSERT_TRUE(page.Save());
    // Expected result: the "Andere" block is gone, each inverter has gained an empty field after
    // its type, and the solar panel rows are the same as before.
    const std::string after = Empty("Contactdoos") + Empty("Verlichting") + Empty("Machines") + Empty("Schakelaar") +
                              Empty("Telecom") + Empty("Overig") + Empty("Fire Alarm") +
                              "Omvormer\n========\n"
                              "0;0;0;0;0;1;;;;;;;;;;Omvormer;;a;b;c;d;e;f;g;h;i;j;k;l;m;n;o;p;q;r;s;t;u;v;true;\n"
                              "0;0;0;0;0;2;;;;;;;;;;Omvormer;;false;\n"
                              "0;0;0;0;0;3;;;;;;;;;;Omvormer;;w;x;y;z;;;;;;;;false;\n\n\n"
                              "Solar Panel\n===========\n"
                              "1;2;3;4;5;6;7;8;9;10;0;11;A1;INV1;3_;\n1;2;3;4;5;6;7;8;9;10;0;12;A1;INV1;;\n\n\n";
    EXPECT_EQ(Crlf(after), Read("Situatieschema_Plan.txt"));

    // The temporary page is the one fixed file, whatever the page name.
    Write("AccessoryTemp.txt", before);
    SituatieSchemaData temporary;
    EXPECT_TRUE(temporary.Load(L"Woning", L"Plan", true));
    EXPECT_EQ(3u, temporary.Inverters().size());
}

TEST_F(To18Pages, APageThatFailsToLoadIsLeftAsItWas) {
    // Three ways to fail: an empty file, a first title in the wrong case, and a page that stops
    // after its first section.
    const std::vector<std::string> pages{"", "contactdoos\n===========\n\n\n\n", Empty("Contactdoos")};
    for (const std::string& text : pages) {
        Write("Situatieschema_Plan.txt", text);
        SituatieSchemaData page;
        EXPECT_FALSE(page.Load(L"Woning", L"Plan", false));
        // Load must not write anything when it fails, or a damaged page would lose what it still
        // holds.
        EXPECT_EQ(Crlf(text), Read("Situatieschema_Plan.txt"));
    }
    SituatieSchemaData missing;
    EXPECT_FALSE(missing.Load(L"Woning", L"Elders", false));
    // A failed load must not leave a new file behind for a page that does not exist.
    EXPECT_FALSE(fs::exists(Folder() / "Situatieschema_Elders.txt"));
}

TEST_F(To18Pages, BoxLookUpsByIdAndHeaderValues) {
    // Ids are chosen to tell the look-ups apart: a protection device with id -1, and two
    // components that each have one real id and one -1.
    Write("Verdeelkast_K.txt", "Id:   A\nGeaard:      Ja\nSectie Aardingskabel:      10 mm\n\n"
                               "Beveiligingscomponeneten\n========================\n"
                               "Automatische Schakelaar;0;0;5;A:1;;;;;;;;;;;;;;;;;;;;;;;;\n"
                               "Smeltzekering;0;0;-1;A:2;;;;;;;;;;;;;;;;;;;;;;;;\n\n\n"
                               "Overige Componenten\n===================\n"
                               "0;0;7;-1;Contactor;;;;;;;;;\n0;0;-1;8;Contactor;;;;;;;;;\n\n\n"
                               "Schakelaars\n===========\n"
                               "0;0;0;0;0;5;;;1P;Scheider;Inbouw;;;;;;;;false;false;false;false;false;false;false;"
                               "false;false;false;\n\n\n");
    BoxData box;
    ASSERT_TRUE(box.Load(L"Woning", L"K"));
    // The "A" stands nearer to the colon than the six spaces the box is written with, and the id
    // comes back empty.
    EXPECT_EQ(L"", box.GetBoxId());
    EXPECT_EQ(L"10 mm", box.GetEarthingSection());
    // Compares addresses, so the look-up must return the stored element itself and not a copy.
    EXPECT_EQ(&box.Switches().front(), box.GetElementById(5));
    // Two components also carry a -1, yet the protection device is the one returned.
    EXPECT_EQ(&box.ProtectionDevices().back(), box.GetElementById(-1));
    EXPECT_EQ(&box.OtherComponents().front(), box.GetElementById(7));
    // A component answers to either of its two ids: 7 is the first id of one, 8 the second id of
    // the other.
    EXPECT_EQ(&box.OtherComponents().back(), box.GetElementById(8));
    EXPECT_EQ(nullptr, box.GetElementById(9));
    // Here -1 as an argument finds nothing although both components contain it, and the returned
    // -1 means "not found". For protection devices below, -1 is matched like any other id and
    // gives index 1.
    EXPECT_EQ(-1, box.FindOtherComponentById(-1));
    EXPECT_EQ(1, box.FindOtherComponentById(8));
    EXPECT_EQ(1, box.FindProtectionDeviceById(-1));
    EXPECT_EQ(0, box.FindSwitchById(5));
    EXPECT_EQ(798, box.Switches().front().GetKindId());
    EXPECT_EQ(431, box.ProtectionDevices().back().GetKindId());
    // Load has written the box in the new layout already.
    EXPECT_EQ(0u, Read("Verdeelkast_K.txt")
                      .find("Id:      \r\nGeaard:      Ja\r\n"
                            "Sectie Aardingskabel:      10 mm\r\nGebouw:      \r\n"));
}

TEST_F(To18Pages, PanelLookUpsFindModulesBeforeSupplies) {
    // The module and the first supply share id 9, to show which of them wins.
    Write("SELV_P.txt", "SELV Componeneten\n=================\n40;60;9;9_;Gateway;;;;;;;Spanningsloos;;;;;;\n\n\n"
                        "Voeding\n=======\n0;0;9;10;Voeding;;;;;;;;;\n0;0;11;12;Voeding;;;;;;;;;\n\n\n");
    SELVData panel;
    ASSERT_TRUE(panel.Load(L"Woning", L"P"));
    // Modules come first, so the supply with the same id is hidden from this look-up.
    EXPECT_EQ(&panel.Modules().front(), panel.GetElementById(9));
    EXPECT_EQ(&panel.Supplies().back(), panel.GetElementById(11));
    // 12 is the second id of the last supply. Unlike the box, the panel does not match on it.
    EXPECT_EQ(nullptr, panel.GetElementById(12));
    // The supply hidden above can still be reached by asking for supplies only; the result is an
    // index.
    EXPECT_EQ(0, panel.FindSupplyById(9));
    EXPECT_EQ(-1, panel.FindModuleById(11));
    // The kind of a panel supply, where a box would give the same type 540.
    EXPECT_EQ(648, panel.Supplies().front().GetKindId());
    EXPECT_EQ(662, panel.Modules().front().GetKindId());
}

} // namespace
