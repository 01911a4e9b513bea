// Printing through the real toolkit: the view's print job (the project's
// pages and the label sheets) and the parts list go through the GTK print
// dialog, which is answered on the test's display with its "Print to File"
// printer, and the PDF it writes is read back with poppler.
//
// GTK prints without its dialog only to a printer that is not virtual, and
// its file printer is virtual (the dialog-less print operation skips it), so
// on a machine without a real printer the dialog is the only way to the file:
// the test answers it as the user would, choosing the file printer and OK.

#include "app/CQuorvantelixApp.h"
#include "dialogs/PartsListPrintout.h"
#include "dialogs/PrintOrderDlg.h"
#include "dialogs/PrintPreview.h"
#include "dialogs/SelectNewType.h"
#include "dialogs/gui/WxDocumentPrinter.h"
#include "platform/PdfPage.h"
#include "project/ProjectTestFixture.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"
#include "support/TestHome.h"
#include "view/CQuorvantelixView.h"
#include "view/CurrentPageIndices.h"
#include "view/DeferredText.h"
#include "view/gui/ViewPrintHost.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/cmndata.h>
#include <wx/paper.h>
#include <wx/timer.h>

#include <cmath>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <string>

namespace {

bool EnsureToolkit() {
    if (wxTheApp != nullptr) {
        return true;
    }
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new wxApp());
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
}

// The GTK calls the answer needs, looked up in the running program (they come with the GUI library).
struct GtkPrintCalls {
    GtkPrintCalls() {
        Find(listToplevels, "gtk_window_list_toplevels");
        Find(freeList, "g_list_free");
        Find(widgetName, "gtk_widget_get_name");
        Find(newSettings, "gtk_print_settings_new");
        Find(setPrinter, "gtk_print_settings_set_printer");
        Find(set, "gtk_print_settings_set");
        Find(setDialogSettings, "gtk_print_unix_dialog_set_settings");
        Find(selectedPrinter, "gtk_print_unix_dialog_get_selected_printer");
        Find(printerName, "gtk_printer_get_name");
        Find(respond, "gtk_dialog_response");
        Find(unref, "g_object_unref");
        Find(defaultSettings, "gtk_settings_get_default");
        Find(setProperty, "g_object_set");
    }
    template <typename F> void Find(F& function, const char* name) {
        function = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        ok = ok && function != nullptr;
    }

    struct List {
        void* data;
        List* next;
        List* prev;
    };
    bool ok = true;
    List* (*listToplevels)() = nullptr;
    void (*freeList)(List*) = nullptr;
    const char* (*widgetName)(void*) = nullptr;
    void* (*newSettings)() = nullptr;
    void (*setPrinter)(void*, const char*) = nullptr;
    void (*set)(void*, const char*, const char*) = nullptr;
    void (*setDialogSettings)(void*, void*) = nullptr;
    void* (*selectedPrinter)(void*) = nullptr;
    const char* (*printerName)(void*) = nullptr;
    void (*respond)(void*, int) = nullptr;
    void (*unref)(void*) = nullptr;
    void* (*defaultSettings)() = nullptr;
    void (*setProperty)(void*, const char*, ...) = nullptr;
};

constexpr char kFilePrinter[] = "Print to File";
constexpr int kResponseOk = -5;
constexpr int kResponseCancel = -6;

// Answers the next GTK print dialog as the user would: the file printer, this
// PDF file, OK once the printer is chosen; Cancel when that takes too long, so
// that a dialog never waits for a user.
class PrintDialogAnswer : public wxTimer {
public:
    PrintDialogAnswer(const GtkPrintCalls& gtk, const std::filesystem::path& pdf) : gtk_(gtk), pdf_(pdf) { Start(20); }
    ~PrintDialogAnswer() override { Stop(); }

    void Notify() override {
        void* dialog = FindDialog();
        if (!dialog) {
            return;
        }
        if (!chosen_) {
            void* settings = gtk_.newSettings();
            gtk_.setPrinter(settings, kFilePrinter);
            gtk_.set(settings, "output-uri", ("file://" + pdf_.string()).c_str());
            gtk_.set(settings, "output-file-format", "pdf");
            gtk_.setDialogSettings(dialog, settings);
            gtk_.unref(settings);
            chosen_ = true;
            return;
        }
        void* printer = gtk_.selectedPrinter(dialog);
        if (printer && std::strcmp(gtk_.printerName(printer), kFilePrinter) == 0) {
            gtk_.respond(dialog, kResponseOk);
            Stop();
        } else if (++waited_ > 250) {
            gtk_.respond(dialog, kResponseCancel);
            Stop();
        }
    }

private:
    void* FindDialog() const {
        void* dialog = nullptr;
        GtkPrintCalls::List* windows = gtk_.listToplevels();
        for (GtkPrintCalls::List* w = windows; w; w = w->next) {
            if (std::strcmp(gtk_.widgetName(w->data), "GtkPrintUnixDialog") == 0) {
                dialog = w->data;
            }
        }
        gtk_.freeList(windows);
        return dialog;
    }

    const GtkPrintCalls& gtk_;
    std::filesystem::path pdf_;
    bool chosen_ = false;
    int waited_ = 0;
};

struct PdfFacts {
    std::int32_t pages = -1;
    double width = 0.0; // points
    double height = 0.0;
};

PdfFacts Read(const std::filesystem::path& pdf) {
    PdfFacts facts;
    facts.pages = platform::GetPdfPageCount(pdf.wstring()).value_or(-1);
    if (const auto size = platform::GetPdfPageSize(pdf.wstring(), 0)) {
        facts.width = size->widthPoints;
        facts.height = size->heightPoints;
    }
    return facts;
}

class PrintToFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureToolkit());
        ASSERT_TRUE(gtk.ok);
        // Only the file printer: the CUPS backend would look for a print server this machine has not.
        gtk.setProperty(gtk.defaultSettings(), "gtk-print-backends", "file", nullptr);
        CQuorvantelixApp::Instance().LoadDefaultPrinter();
        Config& config = *Config::Instance();
        for (auto [on, toggle] : {std::pair{config.GetAddCoverPage(), &Config::ToggleAddCoverPage},
                                  {config.GetAddLegend(), &Config::ToggleAddLegend},
                                  {config.GetAddOntwerp(), &Config::ToggleAddOntwerp}}) {
            if (on) {
                (config.*toggle)();
            }
        }
        view.Home = &blankStartPage;
        view.OnInitialUpdate(1450, 850);
        view.SetPrintHost(&host);
        ui.dialogs["PrintOrderDlg"] = [](platform::DialogForm& form) {
            auto& dialog = static_cast<PrintOrderDlg&>(form);
            dialog.printList = {L"Situatieschema A", L"Situatieschema B"};
            return platform::DialogResult::Ok;
        };
    }
    void TearDown() override {
        view.SetPrintHost(nullptr);
        view.ClearProject(false);
        ClearDeferredTexts();
    }

    // The paper the toolkit prints on when nothing else is chosen (the one of the machine's locale), in points.
    static std::pair<double, double> DefaultPaper(bool landscape) {
        wxPrintData data;
        data.ConvertToNative();
        data.ConvertFromNative();
        const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId());
        const wxSize mm = paper ? paper->GetSize() : data.GetPaperSize(); // tenths of a millimetre
        const double w = mm.x / 254.0 * 72.0;
        const double h = mm.y / 254.0 * 72.0;
        return landscape ? std::pair{std::max(w, h), std::min(w, h)} : std::pair{std::min(w, h), std::max(w, h)};
    }
    static void ExpectPaper(const PdfFacts& facts, bool landscape) {
        const auto [w, h] = DefaultPaper(landscape);
        EXPECT_NEAR(facts.width, w, 1.0);
        EXPECT_NEAR(facts.height, h, 1.0);
    }

    OpenProjectFixture project{L"Villa"};
    testing_support::ScriptedUi ui;
    testing_support::TempDir folder;
    GtkPrintCalls gtk;
    CQuorvantelixView::StartPage blankStartPage;
    CQuorvantelixView view;
    ViewPrintHost host{nullptr};
};

TEST_F(PrintToFileTest, ATwoPageProjectBecomesTwoLandscapePages) {
    for (const wchar_t* name : {L"A", L"B"}) {
        ASSERT_TRUE(view.SituatieSchemaPages.emplace_back().Load(L"Villa", name, false));
    }
    const std::filesystem::path pdf = folder.Path() / "project.pdf";
    {
        PrintDialogAnswer answer(gtk, pdf);
        view.RunPrintCommand();
    }
    const PdfFacts facts = Read(pdf);
    EXPECT_EQ(facts.pages, 2);
    ExpectPaper(facts, true);
}

TEST_F(PrintToFileTest, TheLabelSheetsArePrintedAsThePreviewShowedThem) {
    OntwerpData& design = view.OntwerpPages.emplace_back();
    design.Layout().rowCount = L"1";
    design.Layout().modulesPerRow = L"6";
    design.Layout().labelHeight = L"10";
    for (std::int32_t column = 0; column < 6; ++column) {
        CQuorvantelixDraw module;
        module.SetKindId(CQuorvantelixDraw::kKindDesignModule, false, false);
        module.SetTypeName(L"M" + std::to_wstring(column), false);
        module.SetDesignRow(0, false);
        module.SetDesignColumn(column, false);
        module.SetDesignWidth(1, false);
        design.AddModule(module);
    }
    CurrentPageIndices[kCurrentOntwerp] = 0;
    ui.dialogs["SelectNewType"] = [](platform::DialogForm& form) {
        auto& dialog = static_cast<SelectNewType&>(form);
        dialog.OnInitDialog();
        dialog.SetFirstChecked(true);
        dialog.Result = dialog.OnOk();
        return platform::DialogResult::Ok;
    };
    std::size_t previewed = 0;
    std::int32_t mode = -1;
    ui.dialogs["PrintPreview"] = [&](platform::DialogForm& form) {
        auto& preview = static_cast<PrintPreview&>(form);
        previewed = view.PrintQueue.size();
        mode = preview.Mode();
        preview.OnPrint();
        return platform::DialogResult::Ok;
    };
    const std::filesystem::path pdf = folder.Path() / "labels.pdf";
    {
        PrintDialogAnswer answer(gtk, pdf);
        view.ExportLabels();
    }
    EXPECT_EQ(mode, PrintPreview::kConfirmPdfPrint) << "the file printer counts as a PDF printer";
    ASSERT_GE(previewed, 1u);
    const PdfFacts facts = Read(pdf);
    EXPECT_EQ(facts.pages, static_cast<std::int32_t>(previewed));
    ExpectPaper(facts, true);
}

TEST_F(PrintToFileTest, ThePartsListRunsOverTwoPortraitPages) {
    std::vector<PartsListRow> rows = {PartsListPrintout::Titles(0)};
    for (int i = 1; i <= 120; ++i) {
        rows.push_back({L"Part" + std::to_wstring(i), std::to_wstring(i), L"Specificatie"});
    }
    PartsListPrintout printout(AdminDataRecord{}, rows, 0, L"Quorvantelix");
    CQuorvantelixApp::Instance().SetPrintOrientation(PrinterSelection::kPortrait);
    WxDocumentPrinter printer(nullptr);
    const std::filesystem::path pdf = folder.Path() / "parts.pdf";
    DocumentPrinter::Result result;
    {
        PrintDialogAnswer answer(gtk, pdf);
        result = printer.Print(printout);
    }
    EXPECT_EQ(result.outcome, DocumentPrinter::Outcome::Printed);
    ASSERT_EQ(printout.Pages().size(), 2u);
    const PdfFacts facts = Read(pdf);
    EXPECT_EQ(facts.pages, 2);
    ExpectPaper(facts, false);
}

} // namespace
