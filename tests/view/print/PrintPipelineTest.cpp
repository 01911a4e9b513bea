/*
 * Runs the view's print commands from the page-order dialog to the finished paper, with scripted
 * dialogs and a printer that copies onto bitmaps. A normal job asks for the order, renders the
 * chosen pages into PrintBitmaps and PrintQueue, opens the printer dialog, then begins the job and
 * prints page by page. Label and circuit-list sheets take another path, with a preview that has to
 * be confirmed. Whichever way a job ends, its bitmaps, queue, page names and flags must be
 * cleared, which most tests check last.
 */
#include "common/CurrentPageIndices.h"
#include "common/DeferredText.h"
#include "dialogs/PrintOrderDlg.h"
#include "dialogs/PrintPreview.h"
#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"
#include "project/ProjectTestFixture.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "view/view/CQuorvantelixView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include <set>
#include <string>
#include <vector>

namespace {

using Metrics = CQuorvantelixView::PrinterMetrics;

constexpr platform::Colour kCutGrey = platform::Rgb(200, 200, 200);
constexpr wchar_t kNothingToPrint[] = L"Er zijn geen schema's om te printen.";
// PrintMessages compares the start of a message with this, so the text that follows it plays no
// part.
constexpr wchar_t kNoDiagram[] = L"Er kan geen \u00e9\u00e9ndraadschema gegenereerd worden";

// A printer of 1630 x 1080 pixels that prints a page at scale 1, 50 pixels
// in from the printable page's left edge and 35 down; its paper is a bitmap.
class FakePrinter : public CQuorvantelixView::PrintHost {
public:
    // Stands for the printer dialog. It notes what the job offers at that moment, and a false
    // return ends the command before PrintPages is reached.
    bool DoPreparePrinting(CQuorvantelixView::PrintJobInfo& info) override {
        ++dialogs;
        offeredPages = info.maxPage;
        jobName = info.jobName;
        return accept;
    }
    // Keeps the order the view relies on: OnBeginPrinting once, then OnPrint for each page,
    // counted from 1. The begin call may stop the job, so its flag is read before any paper is
    // made.
    void PrintPages(CQuorvantelixView& view, CQuorvantelixView::PrintJobInfo& info) override {
        view.OnBeginPrinting(metrics, info);
        if (!info.continuePrinting) {
            return;
        }
        // The limit is read after OnBeginPrinting because sheet jobs don't know their count in the
        // dialog: the circuit list offers 0 pages there and still prints one.
        for (std::int32_t n = 1; n <= info.maxPage; ++n) {
            papers.emplace_back(metrics.horzRes, metrics.vertRes);
            platform::DeviceContext dc(papers.back());
            dc.SetTextMeasurer(&measurer);
            view.OnPrint(metrics, n, dc);
        }
    }

    // These numbers give scale 1 for a page of 1430 x 930: 1630 less 200 of margin is 1430. The
    // page is then centred at (1530 - 1430) / 2 = 50 and (1000 - 930) / 2 = 35.
    Metrics metrics{1630, 1080, 1530, 1000, 50, 40, 300.0, L"Kantoor", false};
    bool accept = true;
    int dialogs = 0;
    // Starts at -1 to tell a dialog that was not opened from one that offered 0 pages.
    std::int32_t offeredPages = -1;
    std::wstring jobName;
    // A list leaves each bitmap at its address while further papers are added.
    std::list<platform::Bitmap> papers;
    platform::FixedTextMeasurer measurer;
};

class PrintPipelineTest : public ::testing::Test {
protected:
    // Builds two situation plans, a table and two floor plans, so a reordered job has both several
    // pages of one kind and single ones of others. The view gets its printer here because no
    // command is run before this.
    void SetUp() override {
        view.Home = &blankStartPage;
        view.OnInitialUpdate(1450, 850);
        view.SetPrintHost(&printer);
        for (const wchar_t* name : {L"A", L"B"}) {
            ASSERT_TRUE(view.SituatieSchemaPages.emplace_back().Load(L"Villa", name, false));
        }
        ASSERT_TRUE(view.TablePages.emplace_back().Load(L"Villa", L"T", 0));
        view.FloorplanPages.emplace_back();
        // The cable route is the second floor plan on purpose of index: its texts and overlay must
        // carry 1, its plan's index, although it is the first page of its kind to be printed.
        view.FloorplanPages.emplace_back().SetPlanKind(1);
        // The handler reads order when the dialog opens, so a test can change the answer between
        // two commands without installing a new handler.
        ui.dialogs["PrintOrderDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<PrintOrderDlg&>(form);
            ++orderDialogs;
            offered = dialog.defaultOrder;
            // No value means the dialog is cancelled. An empty list is different: it is confirmed
            // with Ok and leaves no page to print.
            if (!order) {
                return platform::DialogResult::Cancel;
            }
            dialog.printList = *order;
            return platform::DialogResult::Ok;
        };
    }
    // The printer is declared after the view and so is destroyed before it; the view has to let go
    // of the pointer first.
    void TearDown() override {
        view.SetPrintHost(nullptr);
        view.ClearProject(false);
        ClearDeferredTexts();
    }

    // Config offers toggles and no setters, so each option is flipped when it differs from the one
    // wanted. The instance is shared between tests, so one that counts pages sets its options
    // first and can't rely on defaults.
    void SetOptions(bool cover, bool legend, bool designs) {
        Config& config = *Config::Instance();
        if (config.GetAddCoverPage() != cover) {
            config.ToggleAddCoverPage();
        }
        if (config.GetAddLegend() != legend) {
            config.ToggleAddLegend();
        }
        if (config.GetAddOntwerp() != designs) {
            config.ToggleAddOntwerp();
        }
        ASSERT_EQ(config.GetAddCoverPage(), cover);
        ASSERT_EQ(config.GetAddLegend(), legend);
    }

    // The queued page-number texts ("n/count"), in queue order: text, page number, label.
    std::vector<std::tuple<std::wstring, std::int32_t, std::wstring>> PageNumbers() const {
        // Page numbers are recognised by exactly one slash, bold type and the strip's y of 25
        // together; a slash alone could also occur in another text.
        std::vector<std::tuple<std::wstring, std::int32_t, std::wstring>> numbers;
        for (const DeferredText& t : DeferredTexts()) {
            // The date of the header strip holds two.
            if (std::count(t.text.begin(), t.text.end(), L'/') == 1 && t.y == 25 && t.bold) {
                numbers.emplace_back(t.text, t.pageNumber, t.label);
            }
        }
        return numbers;
    }
    const DeferredText* Find(const std::wstring& text) const {
        for (const DeferredText& t : DeferredTexts()) {
            if (t.text == text) {
                return &t;
            }
        }
        return nullptr;
    }
    // The state between two jobs. The queue holds pointers to bitmaps, so it must be empty
    // whenever the bitmaps are gone.
    void ExpectNothingLeft() const {
        EXPECT_TRUE(view.PrintBitmaps.empty());
        EXPECT_TRUE(view.PrintQueue.empty());
        EXPECT_TRUE(view.PrintPageNames.empty());
        EXPECT_FALSE(view.PrintRendering);
        EXPECT_FALSE(view.PrintRenderAllowed);
    }

    // The messages of the print pipeline itself: the single-line diagram of
    // this project, whose box feeds nothing from the meter cabinet, says so
    // each time its sheets are made, printing or not.
    std::vector<std::wstring> PrintMessages() const {
        std::vector<std::wstring> messages = ui.Messages();
        std::erase_if(messages, [](const std::wstring& m) { return m.starts_with(kNoDiagram); });
        return messages;
    }

    OpenProjectFixture project{L"Villa"};
    testing_support::ScriptedUi ui;
    CQuorvantelixView::StartPage blankStartPage;
    CQuorvantelixView view;
    FakePrinter printer;
    // Starts without a value, so a test that doesn't set it gets a cancelled order dialog.
    std::optional<std::vector<std::wstring>> order;
    std::vector<std::wstring> offered;
    int orderDialogs = 0;
};

TEST_F(PrintPipelineTest, TheQueueFollowsTheUsersOrderAndTheTextsFollowTheirPages) {
    // With cover, legend and designs off, the job holds just the four pages of the order.
    SetOptions(false, false, false);
    order = {L"Situatieschema B", L"Tabel T", L"Situatieschema A", L"Kabeltracé&Blokschema"};
    ASSERT_TRUE(view.PreparePrintPageList());

    EXPECT_EQ(offered, (std::vector<std::wstring>{L"Situatieschema A", L"Situatieschema B", L"Tabel T",
                                                  L"Kabeltracé&Blokschema"}));
    // These are the keys the cover's contents group by. A situation plan keeps its full name,
    // while the table and the cable route turn into "Table" and "Floorplan".
    EXPECT_EQ(view.PrintPageNames,
              (std::vector<std::wstring>{L"Situatieschema B", L"Table", L"Situatieschema A", L"Floorplan"}));
    ASSERT_EQ(view.PrintQueue.size(), 4u);
    EXPECT_EQ(view.PrintBitmaps.size(), 4u);
    // A set drops repeats, so a size of 4 means that no two entries share a bitmap.
    EXPECT_EQ(std::set<const platform::Bitmap*>(view.PrintQueue.begin(), view.PrintQueue.end()).size(), 4u);
    // B was captured second: its texts now belong to situation-plan page 0, A's to page 1.
    ASSERT_NE(Find(L"B"), nullptr);
    // The number is the place among printed pages of the same kind: B comes before A in the order,
    // so B gets 0 and A gets 1, whatever their places in the project.
    EXPECT_EQ(Find(L"B")->pageNumber, 0);
    EXPECT_EQ(Find(L"B")->label, L"Situatieschema");
    EXPECT_EQ(Find(L"A")->pageNumber, 1);
    EXPECT_EQ(Find(L"T")->pageNumber, 0);
    EXPECT_EQ(Find(L"T")->label, L"Table");
    EXPECT_EQ(Find(L"Kabeltracé")->pageNumber, 1) << "the cable route is floor plan 1";
    // The overlay number of each entry: its place among its kind, a cable route its plan's index.
    std::vector<std::int32_t> overlays;
    for (std::size_t k = 0; k < view.PrintQueue.size(); ++k) {
        overlays.push_back(view.PrintOverlayNumber(k));
    }
    EXPECT_EQ(overlays, (std::vector<std::int32_t>{0, 0, 1, 1}));
    // The page indexes are back, and nothing is selected.
    EXPECT_EQ(CurrentPageIndices[kCurrentSituationPlan], -1);
    EXPECT_EQ(view.SelectedId, -1);
    // The job counts as running until OnEndPrinting, although capturing is already over. No
    // printer is involved here, so the test has to end the job itself.
    EXPECT_TRUE(view.PrintRendering);
    EXPECT_FALSE(view.PrintRenderAllowed);
    view.OnEndPrinting();
    ExpectNothingLeft();
}

TEST_F(PrintPipelineTest, PagesAreNumberedWithAndWithoutTheCover) {
    struct Case {
        bool cover;
        std::vector<std::tuple<std::wstring, std::int32_t, std::wstring>> numbers;
    };
    const Case cases[] = {
        {false, {{L"1/3", 0, L"Situatieschema"}, {L"2/3", 0, L"Table"}, {L"3/3", 1, L"Situatieschema"}}},
        // The cover carries no number; the page after it is 1 of count - 1.
        {true,
         {{L"1/4", -6, L"Legend"},
          {L"2/4", 0, L"Situatieschema"},
          {L"3/4", 0, L"Table"},
          {L"4/4", 1, L"Situatieschema"}}},
    };
    for (const Case& c : cases) {
        SetOptions(c.cover, c.cover, false);
        order = {L"Situatieschema B", L"Tabel T", L"Situatieschema A"};
        // The printer is reused, so the papers of the first case would be counted again. The
        // queued texts need no clearing, as a new page list empties them.
        printer.papers.clear();
        view.RunPrintCommand();
        // Cover and legend add two pages to the three ordered.
        EXPECT_EQ(printer.offeredPages, c.cover ? 5 : 3);
        EXPECT_EQ(printer.jobName, L"Villa") << "the job is named after the open project";
        // The texts outlive the job: they can still be read after its bitmaps are gone.
        EXPECT_EQ(PageNumbers(), c.numbers) << c.cover;
        ASSERT_EQ(printer.papers.size(), c.cover ? 5u : 3u);
        // The page sits 50 in and 35 down at scale 1: its frame line at x 15 lands on x 65.
        const platform::Bitmap& first = printer.papers.back();
        EXPECT_TRUE(first.GetPixel(65, 35 + 500) != platform::kWhite ||
                    first.GetPixel(64, 35 + 500) != platform::kWhite);
        // x 40 lies left of the page's edge at 50, so nothing may be drawn there.
        EXPECT_EQ(first.GetPixel(40, 35 + 500), platform::kWhite);
        ExpectNothingLeft();
    }
}

TEST_F(PrintPipelineTest, ThePrintedPageIsCentredAndScaledForThePaper) {
    struct Case {
        Metrics printer;
        platform::Rect target;
        double scale;
    };
    const Case cases[] = {
        // A4 landscape at 600 dpi, 100 pixels unprintable on every side: the width decides.
        {{7016, 4961, 6816, 4761, 100, 100, 289.0, L"", false}, {0, 164, 6816, 4596}, 6816.0 / 1430},
        // Letter portrait at 300 dpi, 75 unprintable: 200 of margin are kept from the width.
        {{2550, 3300, 2400, 3150, 75, 75, 203.0, L"", false}, {25, 811, 2375, 2339}, 2350.0 / 1430},
    };
    for (const Case& c : cases) {
        // In the first case 6816 / 1430 is about 4.77, which makes the page 4432 high, and (4761 -
        // 4432) / 2 puts it at 164. In the second, 2550 - 200 = 2350 gives a height of 1528, with
        // (2400 - 2350) / 2 = 25 at the left and (3150 - 1528) / 2 = 811 above.
        const CQuorvantelixView::PrintPlacement placement = view.PlacePrintedPage(c.printer);
        EXPECT_EQ(placement.target, c.target);
        EXPECT_DOUBLE_EQ(placement.scale, c.scale);
    }
}

TEST_F(PrintPipelineTest, TheSheetsKeepTheirMarginsOnEveryPrinter) {
    // Margins under 100 and 75 pixels: the sheet still starts 100 from the paper's left and 75 from its top.
    const Metrics narrow{5100, 6600, 4960, 6500, 70, 50, 420.0, L"Kantoor", false};
    // The paper less 100 on both sides and 75 above and below: 5100 - 200 and 6600 - 150. The
    // origin makes up what the printer's own margin lacks, 100 - 70 = 30 and 75 - 50 = 25.
    EXPECT_EQ(CQuorvantelixView::PrintSheetRect(narrow), (platform::Rect{0, 0, 4900, 6450}));
    EXPECT_EQ(CQuorvantelixView::PrintSheetOrigin(narrow), (platform::Point{30, 25}));
    const Metrics wide{5100, 6600, 4860, 6400, 120, 100, 410.0, L"Kantoor", false};
    // Here 4900 x 6450 would exceed the printable 4860 x 6400, so the sheet is 4 smaller than that
    // area. The margins already pass 100 and 75, and the origin stays at 0 and doesn't turn
    // negative.
    EXPECT_EQ(CQuorvantelixView::PrintSheetRect(wide), (platform::Rect{0, 0, 4856, 6396}));
    EXPECT_EQ(CQuorvantelixView::PrintSheetOrigin(wide), (platform::Point{0, 0}));
    for (auto [name, toFile, pdf] : {std::tuple{L"Microsoft Print to PDF", false, true},
                                     {L"PDFCreator", false, false},
                                     {L"Kantoor", true, true}}) {
        Metrics m = narrow;
        m.deviceName = name;
        m.printToFile = toFile;
        // Having PDF somewhere in the name is not enough, as the second case shows. Printing to a
        // file makes even an ordinary device count.
        EXPECT_EQ(CQuorvantelixView::IsPdfPrinter(m), pdf) << platform::ToUtf8(name);
    }
}

TEST_F(PrintPipelineTest, EveryWayOutLeavesNoBitmapAndTheShownPage) {
    SetOptions(false, false, false);
    // The page on screen before the commands. Rendering changes the indexes while it captures, so
    // this one must be back afterwards.
    CurrentPageIndices[kCurrentTable] = 0;

    // The order dialog cancelled: no printer dialog.
    order.reset();
    view.RunPrintCommand();
    EXPECT_EQ(printer.dialogs, 0);
    ExpectNothingLeft();
    EXPECT_EQ(CurrentPageIndices[kCurrentTable], 0);

    // The printer dialog cancelled.
    order = {L"Tabel T"};
    printer.accept = false;
    view.RunPrintCommand();
    // The counter runs on through the whole test: this is the first printer dialog, and the later
    // checks for 1 mean that no other was opened.
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_TRUE(printer.papers.empty());
    ExpectNothingLeft();

    // Every page moved to the do-not-print list: message 2 and no job of no pages.
    printer.accept = true;
    order = std::vector<std::wstring>{};
    view.RunPrintCommand();
    EXPECT_EQ(printer.dialogs, 1);
    // Messages pile up too, so a single entry also shows that the two cancelled commands said
    // nothing.
    EXPECT_EQ(PrintMessages(), (std::vector<std::wstring>{kNothingToPrint}));
    ExpectNothingLeft();

    // The preview closed: the same page again.
    ui.dialogs["PrintPreview"] = [](platform::DialogForm& form) {
        // Closes the preview as the user would, without its print button; the view has to end the
        // job by itself.
        static_cast<PrintPreview&>(form).OnClose();
        return platform::DialogResult::Cancel;
    };
    order = {L"Tabel T"};
    view.ShowPrintPreview();
    ExpectNothingLeft();
    EXPECT_EQ(CurrentPageIndices[kCurrentTable], 0);
    EXPECT_EQ(printer.dialogs, 1);
}

TEST_F(PrintPipelineTest, ANothingToPrintProjectSaysSoBeforeAnyDialog) {
    view.SituatieSchemaPages.clear();
    view.TablePages.clear();
    view.FloorplanPages.clear();
    // Set so that an order dialog, if one did open, would be confirmed and not cancelled.
    order = std::vector<std::wstring>{};
    view.RunPrintCommand();
    view.ShowPrintPreview();
    EXPECT_EQ(orderDialogs, 0);
    // One message from each of the two commands.
    EXPECT_EQ(PrintMessages(), (std::vector<std::wstring>{kNothingToPrint, kNothingToPrint}));
    ExpectNothingLeft();
}

TEST_F(PrintPipelineTest, ThePreviewNumbersAsPrintingAndItsPrintButtonAsksTheOrderAgain) {
    // With the cover but no legend, two ordered pages make three, numbered out of 2.
    SetOptions(true, false, false);
    std::int32_t shownPages = 0;
    std::int32_t shownMode = 0;
    ui.dialogs["PrintPreview"] = [&](platform::DialogForm& form) {
        auto& preview = static_cast<PrintPreview&>(form);
        shownPages = preview.PageCount();
        shownMode = preview.Mode();
        // Pressed while the preview is still open, from inside its handler.
        preview.OnPrint();
        return platform::DialogResult::Ok;
    };
    order = {L"Situatieschema A", L"Tabel T"};
    view.ShowPrintPreview();
    EXPECT_EQ(shownPages, 3);
    EXPECT_EQ(shownMode, PrintPreview::kAsRendered);
    // "Print" starts the print command afresh, the order dialog first.
    EXPECT_EQ(orderDialogs, 2);
    // The cover is printed as well, although it carries no number.
    EXPECT_EQ(printer.papers.size(), 3u);
    // The printer numbered as the preview did (the new page list emptied the preview's texts).
    const auto numbers = PageNumbers();
    // Two numbers and not four: those of the preview are gone by the time the printer's pages are
    // queued.
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(std::get<0>(numbers[0]), L"1/2");
    EXPECT_EQ(std::get<0>(numbers[1]), L"2/2");
    ExpectNothingLeft();
}

// Adds a design to print labels from and a preview that confirms at once and notes the mode it was
// opened in.
class LabelSheetsTest : public PrintPipelineTest {
protected:
    // One design row of six modules, the widths given; 10 pixels per mm, labels 10 mm high.
    void MakeDesign(const std::vector<std::pair<std::int32_t, std::int32_t>>& modules) {
        // Each pair is a column and a width in modules, so {3, 2} covers the columns 3 and 4. The
        // design is added at the end but index 0 is made current, so earlier designs must be
        // cleared first.
        OntwerpData& design = view.OntwerpPages.emplace_back();
        design.Layout().rowCount = L"1";
        design.Layout().modulesPerRow = L"6";
        design.Layout().labelHeight = L"10";
        for (auto [column, width] : modules) {
            CQuorvantelixDraw module;
            module.SetKindId(CQuorvantelixDraw::kKindDesignModule, false, false);
            module.SetTypeName(L"M" + std::to_wstring(column), false);
            module.SetDesignRow(0, false);
            module.SetDesignColumn(column, false);
            module.SetDesignWidth(width, false);
            design.AddModule(module);
        }
        CurrentPageIndices[kCurrentOntwerp] = 0;
        ui.dialogs["PrintPreview"] = [this](platform::DialogForm& form) {
            auto& preview = static_cast<PrintPreview&>(form);
            previewMode = preview.Mode();
            preview.OnPrint();
            return platform::DialogResult::Ok;
        };
    }
    // Looks along 30 pixels and not at one, so a cut line with gaps is still found.
    bool CutLineAt(const platform::Bitmap& sheet, std::int32_t y) const {
        for (std::int32_t x = 600; x < 630; ++x) {
            if (sheet.GetPixel(x, y) == kCutGrey) {
                return true;
            }
        }
        return false;
    }
    // A value no preview is expected to report, so a test can tell that none was opened.
    std::int32_t previewMode = -7;
};

TEST_F(LabelSheetsTest, StripsWrapAndSheetsEndWithoutABlankOne) {
    struct Case {
        std::int32_t sheetHeight;
        std::size_t sheets;
    };
    // Four modules fit a strip of 1000 pixels from x 150; six make two strips of 100 pixels.
    for (const Case c : {Case{450, 1}, Case{200, 1}, Case{150, 2}}) {
        // MakeDesign adds to the list and selects index 0, so without this the design of the
        // previous case would be current.
        view.OntwerpPages.clear();
        MakeDesign({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}});
        ASSERT_TRUE(view.RenderOntwerpPagesForPrint(10.0, {0, 0, 1000, c.sheetHeight}, false));
        // Two strips need 200 pixels: 450 has room to spare, 200 is filled exactly and must not
        // start a blank sheet, and 150 holds one strip per sheet.
        EXPECT_EQ(view.PrintQueue.size(), c.sheets) << c.sheetHeight;
        EXPECT_EQ(view.PrintBitmaps.size(), c.sheets);
        EXPECT_EQ(previewMode, PrintPreview::kConfirmPrint);
        const platform::Bitmap& first = *view.PrintQueue.front();
        EXPECT_TRUE(CutLineAt(first, 0));
        EXPECT_TRUE(CutLineAt(first, 100));
        // Ends the job before the next case, whose bitmap count would otherwise include these.
        view.OnEndPrinting();
        ExpectNothingLeft();
        CurrentPageIndices[kCurrentOntwerp] = 0;
    }
}

TEST_F(LabelSheetsTest, ALabelThatDoesNotFitMovesWholeToTheNextStrip) {
    // A module is (690 - 150) / 3 = 180 pixels wide. After three, the double one would end at 690
    // + 360 = 1050, past the 1000 of the strip, so it moves on whole and ends at 150 + 360 = 510.
    MakeDesign({{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 1}});
    ASSERT_TRUE(view.RenderOntwerpPagesForPrint(10.0, {0, 0, 1000, 450}, true));
    EXPECT_EQ(previewMode, PrintPreview::kConfirmPdfPrint);
    ASSERT_EQ(view.PrintQueue.size(), 1u);
    const platform::Bitmap& sheet = *view.PrintQueue.front();
    // Strip 1 ends with the third module's right edge at 690; the double module starts strip 2 at 150.
    EXPECT_EQ(sheet.GetPixel(690, 50), platform::kBlack);
    // A fourth single module would have ended at 870, so white here means strip 1 stays short.
    EXPECT_EQ(sheet.GetPixel(870, 50), platform::kWhite);
    EXPECT_EQ(sheet.GetPixel(150, 150), platform::kBlack);
    EXPECT_EQ(sheet.GetPixel(510, 150), platform::kBlack);
    EXPECT_TRUE(CutLineAt(sheet, 200));
    // Two strips of 100 pixels end at 200, so there is no third to close with a line.
    EXPECT_FALSE(CutLineAt(sheet, 300));
    view.OnEndPrinting();
}

TEST_F(LabelSheetsTest, ADesignWithoutModulesPrintsNothing) {
    MakeDesign({});
    EXPECT_FALSE(view.RenderOntwerpPagesForPrint(10.0, {0, 0, 1000, 450}, false));
    EXPECT_TRUE(view.PrintQueue.empty());
    EXPECT_TRUE(view.PrintBitmaps.empty());
    EXPECT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(previewMode, -7) << "no preview";
    // Through the printer: the job stops before the first sheet.
    view.PrintingLabels = true;
    CQuorvantelixView::PrintJobInfo info;
    // Called directly, as FakePrinter would do it. The cleared flag is what makes its PrintPages
    // return before making a paper.
    view.OnBeginPrinting(printer.metrics, info);
    EXPECT_FALSE(info.continuePrinting);
    view.OnEndPrinting();
    view.PrintingLabels = false;
    ExpectNothingLeft();
}

TEST_F(PrintPipelineTest, TheCircuitListPrintsItsConfirmedSheetsOneToOne) {
    std::int32_t shownMode = -7;
    ui.dialogs["PrintPreview"] = [&](platform::DialogForm& form) {
        auto& preview = static_cast<PrintPreview&>(form);
        shownMode = preview.Mode();
        preview.OnPrint();
        return platform::DialogResult::Ok;
    };
    // The flag selects the sheet mode for the command and is taken back by the caller afterwards.
    view.PrintingCircuitList = true;
    // The name alone decides the preview's mode: it ends in PDF, and printToFile stays false.
    printer.metrics.deviceName = L"Kantoor PDF";
    view.RunPrintCommand();
    view.PrintingCircuitList = false;
    EXPECT_EQ(shownMode, PrintPreview::kConfirmPdfPrint);
    // One sheet of the paper less its allowances, copied 100 in and 75 down on the paper.
    ASSERT_EQ(printer.papers.size(), 1u);
    // Not the initial -1, so the printer dialog did open; the sheet count is filled in after it.
    EXPECT_EQ(printer.offeredPages, 0) << "no page list in a sheet mode";
    ExpectNothingLeft();
}

} // namespace
