/*
 * Exports labels and circuit lists through scripted dialogs and compares the bytes of the CSV
 * files written to a temporary folder. The choice dialog sends an export either to the print
 * command or to a file, and the file route then asks for a folder, without which nothing is
 * written. The fixture supplies one design and notes the dialog messages and the files the view
 * would open. Tests set the choice and the folder before they export.
 */
#include "view/ChainFixture.h"

#include "dialogs/SelectNewType.h"
#include "model/Switch.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class ViewLabelExportTest : public ChainFixture {
protected:
    ViewLabelExportTest() {
        // The script reads choice when the dialog is shown, not when it is registered, so a test
        // can still change it after the fixture is built.
        ui.dialogs["SelectNewType"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectNewType&>(form);
            modes.push_back(dialog.Message());
            dialog.OnInitDialog();
            dialog.SetFirstChecked(choice == SelectNewType::kFirst);
            dialog.Result = dialog.OnOk();
            return choice == SelectNewType::kCancelled ? platform::DialogResult::Cancel : platform::DialogResult::Ok;
        };
        // Notes the file instead of handing it to another program.
        view.OpenExportedFile = [this](const platform::Path& file) { opened.push_back(file); };
        // One design "Kast" of one row of eight modules.
        CabinetLayout layout;
        layout.rowCount = L"1";
        layout.modulesPerRow = L"8";
        layout.labelHeight = L"20";
        view.OntwerpPages.emplace_back();
        view.OntwerpPages.back().Load(project.name, L"Kast", layout);
    }
    // Puts an element in the design's only row; columns count from 0 to 7 and the width is in
    // modules.
    static void Place(CQuorvantelixDraw& element, std::int32_t column, std::int32_t width) {
        element.SetDesignName(L"Kast", false);
        element.SetDesignRow(0, false);
        element.SetDesignColumn(column, false);
        element.SetDesignWidth(width, false);
    }
    std::string Csv(const std::string& name) const { return testing_support::ReadBytes(folder.Path() / name); }

    testing_support::ScriptedUi ui;
    testing_support::TempDir folder;
    // The second option writes a file, the first goes to the printer.
    std::int32_t choice = SelectNewType::kSecond;
    std::vector<std::wstring> modes;
    std::vector<platform::Path> opened;
};

TEST_F(ViewLabelExportTest, LabelsArePositionByPositionWithTheFourLineForms) {
    CProtectObject& breaker = *std::find_if(k1().ProtectionDevices().begin(), k1().ProtectionDevices().end(),
                                            [](const CProtectObject& d) { return d.GetId() == 10; });
    breaker.SetLabel(L"Fr\u00e9quence", false);
    Place(breaker, 0, 1);
    CProtectObject& diff = k1().ProtectionDevices().back();
    ASSERT_EQ(diff.GetId(), 13);
    diff.SetLabel(L"Diff", false);
    Place(diff, 1, 3);                                // three wide: the next position looked at is 4, which is empty
    Place(*std::next(k1().Switches().begin()), 5, 1); // labelled "S1"
    Switch& long_label = Set(k1().Switches().emplace_back(), 37, 476, L"Schakelaar", L"K1:S2", L"10_");
    // The name K1:S2 and the label differ on purpose: the exported line comes from the label,
    // split into "S12" and "Keuken".
    long_label.SetLabel(L"S12Keuken", false);
    Place(long_label, 6, 1);
    CProtectObject& surge = Device(k1(), 14, 706, L"K1:OVS", L"");
    surge.SetLabel(L"Overspanning", false);
    Place(surge, 7, 0); // a width of 0 still moves on

    CurrentPageIndices[kCurrentOntwerp] = 0;
    // No folder has been scripted yet, so this export ends at the folder question.
    view.ExportLabels();
    EXPECT_TRUE(modes.empty() || modes.front().find(L"labelprinter") != std::wstring::npos);
    // No folder chosen: nothing written.
    EXPECT_FALSE(fs::exists(folder.Path() / "Woning_LabelExport.csv"));

    ui.folderChoices = {platform::FromPath(folder.Path())};
    view.ExportLabels();
    // One line per element in column order, and none for the empty position 4. The accented letter
    // is the single byte E9, not the two bytes of UTF-8. A switch labelled only "S1" keeps its
    // separator, while the surge device has its label alone.
    EXPECT_EQ(Csv("Woning_LabelExport.csv"), "K1:A;Fr\xE9quence\r\n"
                                             "K1:diffA;Diff\r\n"
                                             "S1;\r\n"
                                             "S12;Keuken\r\n"
                                             "Overspanning\r\n");
    EXPECT_EQ(opened, std::vector<platform::Path>{folder.Path() / "Woning_LabelExport.csv"});
}

TEST_F(ViewLabelExportTest, ThePrinterPathSetsTheFlagOnlyAroundThePrintCommand) {
    choice = SelectNewType::kFirst;
    // A printer whose dialog notes the sheet flags and is then cancelled.
    struct FlagHost : CQuorvantelixView::PrintHost {
        explicit FlagHost(CQuorvantelixView& v) : view(v) {}
        bool DoPreparePrinting(CQuorvantelixView::PrintJobInfo&) override {
            // Either flag counts, so each export adds one true if its own flag is up while
            // printing is prepared.
            during.push_back(view.PrintingLabels || view.PrintingCircuitList);
            // Refusing here cancels the print, which shows that the flags are lowered on that
            // route too.
            return false;
        }
        CQuorvantelixView& view;
        std::vector<bool> during;
    } host(view);
    view.SetPrintHost(&host);
    std::vector<bool>& during = host.during;
    view.ExportLabels();
    std::wstring path;
    view.ExportCircuitList(L"Verdeelkast_K1", path);
    EXPECT_EQ(during, (std::vector<bool>{true, true}));
    EXPECT_FALSE(view.PrintingLabels);
    EXPECT_FALSE(view.PrintingCircuitList);
    // The printer route writes no file and so hands back no path.
    EXPECT_TRUE(path.empty());
    // The host is a local of this test and the view outlives it, so the pointer must go first.
    view.SetPrintHost(nullptr);
}

TEST_F(ViewLabelExportTest, TheCircuitListIsWrittenInEachLanguageAndItsTextsClearedAndReset) {
    auto device = [this](std::int32_t id) {
        return &*std::find_if(k1().ProtectionDevices().begin(), k1().ProtectionDevices().end(),
                              [id](const CProtectObject& d) { return d.GetId() == id; });
    };
    device(10)->SetLabel(L"Keuken", false);
    device(10)->SetCircuitDescription(L"Verlichting");
    // This text is a marker: the export writes the text generated from the connected elements in
    // its place.
    device(11)->SetCircuitDescription(L"QuorvantelixNone");
    // The export takes its rows from this list, filled by hand here because nothing is drawn. The
    // pointers refer to devices that K1 owns.
    view.CircuitListItems = {device(10), device(11)};
    // Tables first, then designs, then boxes: the list of K1.
    CurrentPageIndices[kCurrentTable] = static_cast<std::int32_t>(view.TablePages.size() + view.OntwerpPages.size());
    // The string goes in as the device's name and comes back as the generated text, which the
    // export must match.
    std::wstring generated = L"K1:B";
    view.OnBuildConnectedElementsText(generated);

    struct Case {
        const wchar_t* language;
        const wchar_t* list;
        const char* file;
    };
    for (const Case c : {Case{L"NL", L"Verdeelkast_K1", "Woning_Verdeelkast_K1_TabelExport.csv"},
                         Case{L"EN", L"Fuse Box_K1", "Woning_Fuse Box_K1_TableExport.csv"}}) {
        // The language changes the file name, "TabelExport" or "TableExport", but not the rows.
        Config::Instance()->SetLanguage(c.language);
        ui.folderChoices = {platform::FromPath(folder.Path())};
        std::wstring path;
        view.ExportCircuitList(c.list, path);
        EXPECT_EQ(path, platform::FromPath(folder.Path() / c.file));
        // The box prefix is dropped, so K1:A becomes "A", followed by its label in brackets if it
        // has one.
        EXPECT_EQ(Csv(c.file), "A (Keuken);Verlichting\r\nB;" + platform::ToPath(generated).string() + "\r\n");
    }
    // The configuration is shared by the whole process, so the language is put back for later
    // tests.
    Config::Instance()->SetLanguage(L"NL");

    // True leaves the descriptions empty, and an empty one is exported as nothing after the
    // separator; false, further down, sets the marker again, which brings back the generated text.
    view.ClearCircuitListTexts(true);
    EXPECT_EQ(device(10)->GetCircuitDescription(), L"");
    EXPECT_EQ(device(11)->GetCircuitDescription(), L"");
    ui.folderChoices = {platform::FromPath(folder.Path())};
    std::wstring path;
    view.ExportCircuitList(L"Verdeelkast_K1", path);
    // This is the file name of the first Dutch export, so the new content also shows that an
    // existing file is overwritten.
    EXPECT_EQ(Csv("Woning_Verdeelkast_K1_TabelExport.csv"), "A (Keuken);\r\nB;\r\n");
    view.ClearCircuitListTexts(false);
    EXPECT_EQ(device(10)->GetCircuitDescription(), L"QuorvantelixNone");
}

TEST_F(ViewLabelExportTest, AFolderThatCannotBeWrittenShowsTheFileErrorAndLeavesNoFile) {
    // The parent exists but this folder does not, and the export must report that rather than
    // create it.
    ui.folderChoices = {platform::FromPath(folder.Path() / "missing")};
    std::wstring path;
    view.ExportCircuitList(L"Verdeelkast_K1", path);
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_NE(ui.Messages()[0].find(L"Kan het bestand niet openen."), std::wstring::npos);
    EXPECT_FALSE(fs::exists(folder.Path() / "missing"));
    EXPECT_TRUE(opened.empty());
}

} // namespace
