/*
 * Follows a parts list from its text form to the three places it goes: the rows of the dialog, a
 * CSV file and a printed page. SetPartsList hands over the text and OnInitDialog turns it into
 * rows, so that order is kept throughout; the stray elements box later asks the drawing view for a
 * new text. Folder choice, printer, view and the opening of the file are replaced by recording
 * versions, so the tests can see what was asked and decide how it ends. Notices arrive in the
 * project fixture, while printer errors arrive as messages of the user interface.
 */
#include "dialogs/PartsListDlg.h"

#include "DialogsFixture.h"
#include "PlacedTextPrinter.h"
#include "platform/TextFile.h"
#include "project/AdminData.h"

#include <filesystem>

using D = PartsListDlg;
using Rows = std::vector<PartsListRow>;

namespace {

// A parts list whose exported files are recorded instead of opened.
class RecordingPartsList : public PartsListDlg {
public:
    std::vector<platform::Path> opened;

protected:
    void OpenExportedFile(const platform::Path& file) override { opened.push_back(file); }
};

// The user interface, also recording the titles of the folder choices.
class FolderUi : public testing_support::ScriptedUi {
public:
    std::optional<std::wstring> ChooseFolder(const std::wstring& caption, const std::wstring& startFolder) override {
        // The title is noted before the scripted answer is fetched, so a choice that ends in a
        // cancel is recorded too.
        folderTitles.push_back(caption);
        return ScriptedUi::ChooseFolder(caption, startFolder);
    }
    std::vector<std::wstring> folderTitles;
};

// The drawing view's stand-in: a short list, and a longer one with the stray elements.
class PartsView : public platform::ViewMessages {
public:
    std::int32_t OnBuildPartsListText(std::int32_t includeLoose, std::wstring& partsList) override {
        flags.push_back(includeLoose);
        // The longer list makes four rows with the titles, one of them empty for BLANK, and the
        // short list makes two, so the row count tells which one was used.
        partsList = includeLoose == 1 ? L"Lamp_LED_4;BLANK;Schakelaar_1;" : L"Lamp_LED_3;";
        return 0;
    }
    std::vector<std::int32_t> flags;
};

// Prints onto a small sheet with fixed text metrics, drawing every page into
// a bitmap at a quarter of the layout's size, and ends as told.
class FakePrinter : public DocumentPrinter {
public:
    // The job name is noted for every outcome. A cancelled job stops there, without a layout or a
    // sheet, whereas a failed one is still laid out and drawn before the failure is returned. The
    // pages are read after Prepare, which receives the paper and the measurer.
    Result Print(PrintDocument& document) override {
        jobName = document.JobName();
        if (result.outcome != Outcome::Cancelled) {
            const std::int32_t count = document.Prepare(paper, measurer);
            if (auto* printout = dynamic_cast<PartsListPrintout*>(&document)) {
                laidOut = printout->Pages();
            }
            for (std::int32_t i = 0; i < count; ++i) {
                // The paper of 2400 by 3200 becomes a bitmap of 600 by 800, and the transform
                // scales the drawing to match. The document itself draws in full-size coordinates.
                platform::Bitmap sheet(paper.physicalWidth / 4, paper.physicalHeight / 4);
                platform::DeviceContext dc(sheet);
                dc.SetWorldTransform(platform::Transform::Scale(0.25, 0.25));
                document.DrawPage(i, dc);
                sheets.push_back(std::move(sheet));
            }
        }
        return result;
    }

    Result result{Outcome::Printed, {}};
    PrintPageGeometry paper{2400, 3200, 2400, 3200, 0, 0};
    platform::FixedTextMeasurer measurer{0.5};
    std::wstring jobName;
    std::vector<PrintedPage> laidOut;
    std::vector<platform::Bitmap> sheets;
};

// A test that wants the messages shown to the user has to read them from folders, because the ui
// inherited from the base fixture is no longer the one in use.
class PartsListDlgTest : public DialogsTest {
protected:
    // The area is in sheet coordinates, a quarter of the layout's, and its right and bottom edges
    // are left out. An area may therefore end exactly at the sheet's 600 by 800.
    static bool HasInk(const platform::Bitmap& sheet, platform::Rect area) {
        for (std::int32_t y = area.top; y < area.bottom; ++y) {
            for (std::int32_t x = area.left; x < area.right; ++x) {
                if (sheet.GetPixel(x, y) != platform::kWhite) {
                    return true;
                }
            }
        }
        return false;
    }

    // Installed after the fixture's, so it is the one in use.
    FolderUi folders;
};

} // namespace

TEST_F(PartsListDlgTest, FillListTurnsTheEntriesIntoRowsBelowTheTitles) {
    const PartsListRow dutchTitles{L"Component", L"Aantal", L"Specificaties"};
    const PartsListRow blank{};
    struct Case {
        const char* name;
        std::wstring text;
        Rows rows;
    };
    // An entry ends at ';' and its fields are split at '_'. The first field is the component, the
    // last is the count, and whatever lies between is joined with spaces: Kabel_XVB_3G2,5_3 gives
    // Kabel, 3 and "XVB 3G2,5". A comma is ordinary text. BLANK stands for a row with three empty
    // cells.
    const Case cases[] = {
        {"no parts: the titles alone", L"", Rows{dutchTitles}},
        {"two specification fields and a count", L"Kabel_XVB_3G2,5_3;",
         Rows{dutchTitles, {L"Kabel", L"3", L"XVB 3G2,5"}}},
        {"a single '_': no specification", L"Lamp_2;", Rows{dutchTitles, {L"Lamp", L"2", L""}}},
        {"two BLANK entries are two empty rows", L"A_x_1;BLANK;BLANK;B_2;",
         Rows{dutchTitles, {L"A", L"1", L"x"}, blank, blank, {L"B", L"2", L""}}},
        {"a last entry without its ';' still counts", L"A_1;B_y_z_2",
         Rows{dutchTitles, {L"A", L"1", L""}, {L"B", L"2", L"y z"}}},
        {"an entry without '_' keeps to itself", L"Los;A_1;", Rows{dutchTitles, {L"Los", L"", L""}, {L"A", L"1", L""}}},
    };
    for (const auto& c : cases) {
        // No language has been chosen at this point, and the titles are expected in Dutch.
        D dlg;
        dlg.SetPartsList(c.text);
        dlg.OnInitDialog();
        EXPECT_EQ(dlg.Rows(), c.rows) << c.name;
        EXPECT_TRUE(dlg.PartsListText().empty()) << c.name << ": the text is used up";
    }

    struct Language {
        std::wstring code;
        PartsListRow titles;
        std::wstring caption, exportButton, printButton, doneButton, check;
    };
    const Language languages[] = {
        {L"NL", dutchTitles, L"Stuklijst", L"Exporteer Naar Excel (.csv)", L"Print", L"Gedaan",
         L"Inclusief Losse Elementen "},
        {L"FR",
         {L"Composant", L"Nombre", L"Caractéristiques"},
         L"Nomenclature",
         L"Exporter vers Excel (.csv)",
         L"Imprimer",
         L"Fini",
         L"Inclure Éléments Lâches"},
        {L"EN",
         {L"Component", L"Number", L"Specifications"},
         L"Bill of Materials",
         L"Export To Excel (.csv)",
         L"Print",
         L"Done",
         L"Include Stray Elements"},
    };
    for (const auto& l : languages) {
        // The language is set before the dialog is made, and each language gets a dialog of its
        // own, so no title or button text can be left from the previous one.
        SetLanguage(l.code);
        D dlg;
        dlg.OnInitDialog();
        ASSERT_EQ(dlg.Rows().size(), 1u);
        EXPECT_EQ(dlg.Rows()[0], l.titles);
        EXPECT_EQ(dlg.Text(D::kCaption), l.caption);
        EXPECT_EQ(dlg.Text(D::kExportButton), l.exportButton);
        EXPECT_EQ(dlg.Text(D::kPrintButton), l.printButton);
        EXPECT_EQ(dlg.Text(D::kDoneButton), l.doneButton);
        EXPECT_EQ(dlg.Text(D::kIncludeStrayCheck), l.check);
    }
}

TEST_F(PartsListDlgTest, TheStrayElementsBoxRebuildsTheListFromTheView) {
    PartsView view;
    platform::ScopedReceiver<platform::ViewMessages> receiver(&view);
    D dlg;
    dlg.SetPartsList(L"Lamp_LED_3;");
    dlg.OnInitDialog();
    ASSERT_EQ(dlg.Rows().size(), 2u);
    dlg.OnIncludeStrayElements(true);
    EXPECT_EQ(dlg.Rows().size(), 4u);
    EXPECT_EQ(dlg.Rows()[3], (PartsListRow{L"Schakelaar", L"1", L""}));
    // Going back to two rows shows that the list is replaced and not added to. The view receives
    // the state of the box as 1 or 0.
    dlg.OnIncludeStrayElements(false);
    EXPECT_EQ(dlg.Rows().size(), 2u);
    EXPECT_EQ(view.flags, (std::vector<std::int32_t>{1, 0}));

    // Without a view the list is empty: the titles alone.
    platform::ScopedReceiver<platform::ViewMessages> none(nullptr);
    dlg.OnIncludeStrayElements(true);
    EXPECT_EQ(dlg.Rows().size(), 1u);
}

TEST_F(PartsListDlgTest, TheCsvFileHoldsEveryRowAsWindows1252WithCrLfAndOpens) {
    testing_support::TempDir folder;
    RecordingPartsList dlg;
    dlg.SetPartsList(L"Kabel_XVB_3G2,5 €_3;BLANK;BLANK;Lamp_2;");
    dlg.OnInitDialog();
    folders.folderChoices.push_back(platform::FromPath(folder.Path()));
    dlg.OnExportCsv();

    const platform::Path file = folder.Path() / "Woning_ExportComp.csv";
    // The raw bytes are compared, so encoding and line ends count: the euro sign is the single
    // byte 80 hex in Windows-1252. Three cells give two separators, which is why an empty row
    // becomes ";;" and a part without a specification ends in ';'. The file name starts with the
    // name of the open project.
    EXPECT_EQ(testing_support::ReadBytes(file),
              "Component;Aantal;Specificaties\r\nKabel;3;XVB 3G2,5 \x80\r\n;;\r\n;;\r\nLamp;2;\r\n");
    EXPECT_EQ(dlg.opened, (std::vector<platform::Path>{file}));
    EXPECT_EQ(folders.folderTitles, (std::vector<std::wstring>{L"Selecteer Export Map"}));
    EXPECT_TRUE(project.notices.notices.empty());

    // A cancelled choice writes and opens nothing.
    std::filesystem::remove(file);
    // The one scripted folder was used up by the first export, so this choice counts as cancelled.
    // The file was removed beforehand, so finding it again would mean that something was written.
    dlg.OnExportCsv();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(dlg.opened.size(), 1u);
    EXPECT_TRUE(project.notices.notices.empty());
}

TEST_F(PartsListDlgTest, AFailedExportIsToldLeavesTheEarlierFileAndOpensNothing) {
    testing_support::TempDir folder;
    RecordingPartsList dlg;
    dlg.SetPartsList(L"Lamp_2;");
    dlg.OnInitDialog();

    // A folder that is not there: the file cannot be made.
    folders.folderChoices.push_back(platform::FromPath(folder.Path() / "weg"));
    dlg.OnExportCsv();
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{FileErrorMessage(L"PartsListDlg", 2)}));

    // The file cannot be put in place: the earlier export stays as it was.
    project.notices.Clear();
    const platform::Path file = folder.Path() / "Woning_ExportComp.csv";
    testing_support::WriteBytes(file, "earlier\r\n");
    // The export first writes another file in the same folder and then renames it to the target.
    // The hook runs between those steps and deletes everything but the target, so the rename has
    // nothing to move and fails while the earlier export is untouched.
    platform::testing_hooks::SetBeforeRenameHook([](const platform::Path& target) {
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
            if (entry.path() != target) {
                std::filesystem::remove(entry.path());
            }
        }
    });
    folders.folderChoices.push_back(platform::FromPath(folder.Path()));
    dlg.OnExportCsv();
    // The hook is global, so it is taken out again before it can disturb a later write in the same
    // run.
    platform::testing_hooks::SetBeforeRenameHook(nullptr);
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{FileErrorMessage(L"PartsListDlg", 4)}));
    EXPECT_EQ(testing_support::ReadBytes(file), "earlier\r\n");
    EXPECT_TRUE(dlg.opened.empty());
}

TEST_F(PartsListDlgTest, PrintingTellsDoneOnlyAfterAJobThatWentWell) {
    AdminDataRecord record;
    record.projectName = L"Woning";
    record.customerName = L"Jan Peeters";
    record.projectStreet = L"Kerkstraat";
    record.projectNumber = L"12";
    record.projectPostcode = L"9000";
    record.projectCity = L"Gent";
    // The header is read from this file in the project folder, so it has to exist before printing.
    // Street and number share a line, as do postcode and city, and the lines are 85 units apart:
    // 150, 235, 320, 405.
    ASSERT_TRUE(AdminData().Write(record, project.Folder() / "AdministrationData.txt"));
    D dlg;
    dlg.SetPartsList(L"Kabel_XVB_3;");
    dlg.OnInitDialog();

    FakePrinter printed;
    dlg.OnPrint(printed);
    EXPECT_EQ(printed.jobName, L"Woning Stuklijst");
    EXPECT_EQ(project.notices.notices, (std::vector<Notice>{Message(L"", 11)}));
    EXPECT_TRUE(folders.Messages().empty());
    ASSERT_EQ(printed.laidOut.size(), 1u);
    const auto& texts = printed.laidOut[0].texts;
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], (PlacedText{150, 150, L"Woning"}));
    EXPECT_EQ(texts[1], (PlacedText{150, 235, L"Jan Peeters"}));
    EXPECT_EQ(texts[2], (PlacedText{150, 320, L"Kerkstraat 12"}));
    EXPECT_EQ(texts[3], (PlacedText{150, 405, L"9000 Gent"}));
    ASSERT_EQ(printed.sheets.size(), 1u);
    // The header's first line is drawn at (150, 150) of the layout, (37, 37) of the sheet.
    EXPECT_TRUE(HasInk(printed.sheets[0], {37, 37, 120, 55}));
    // y 300 on the sheet is 1200 in the layout, well below the titles and the single row.
    EXPECT_FALSE(HasInk(printed.sheets[0], {0, 300, 600, 800})) << "nothing below the rows";

    project.notices.Clear();
    FakePrinter cancelled;
    cancelled.result = {DocumentPrinter::Outcome::Cancelled, {}};
    dlg.OnPrint(cancelled);
    EXPECT_TRUE(project.notices.notices.empty());
    EXPECT_TRUE(folders.Messages().empty());

    FakePrinter failed;
    failed.result = {DocumentPrinter::Outcome::Failed, L"Error while printing: the printer is offline"};
    dlg.OnPrint(failed);
    EXPECT_TRUE(project.notices.notices.empty()) << "no \"Gedaan!\" after a failure";
    // The printer's own text reaches the user unchanged, as a message and not as a notice.
    EXPECT_EQ(folders.Messages(), (std::vector<std::wstring>{L"Error while printing: the printer is offline"}));

    struct Language {
        std::wstring code, jobName;
    };
    // The same dialog is printed again after the language has changed, so the job name has to be
    // put together at printing time and not in OnInitDialog.
    for (const Language& l : {Language{L"FR", L"Woning Nomenclature"}, Language{L"EN", L"Woning Bill of Materials"}}) {
        SetLanguage(l.code);
        FakePrinter printer;
        dlg.OnPrint(printer);
        EXPECT_EQ(printer.jobName, l.jobName);
    }
}

TEST_F(PartsListDlgTest, AProjectWithoutAdministrativeDataPrintsAnEmptyHeader) {
    D dlg;
    dlg.OnInitDialog();
    FakePrinter printer;
    dlg.OnPrint(printer);
    ASSERT_EQ(printer.laidOut.size(), 1u);
    // The blank lines of the header and the titles.
    const std::vector<PlacedText> expected = {{150, 320, L" "},
                                              {150, 405, L" "},
                                              {150, 490, L" "},
                                              {150, 575, L" "},
                                              {150, 745, L"Component"},
                                              {1100, 745, L"Aantal"},
                                              {1450, 745, L"Specificaties"}};
    // The name and customer lines at 150 and 235 are empty and place no text. The lines at 320 and
    // 405 keep the space that would join street and number, postcode and city. The titles come at
    // 745, which is seven steps of 85 below 150, so an empty header takes up its full height.
    EXPECT_EQ(printer.laidOut[0].texts, expected);
}
