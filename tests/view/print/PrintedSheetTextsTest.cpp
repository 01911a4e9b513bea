// What a printed page holds whatever the screen drew before it: the label
// sheets, the circuit list and every page of the document, printed while the
// window repaints under each dialog of the print (as it does when a dialog
// closes over it), come out exactly as printed with nothing drawn on screen.

#include "view/ChainFixture.h"

#include "common/DeferredText.h"
#include "dialogs/PrintOrderDlg.h"
#include "dialogs/PrintPreview.h"
#include "dialogs/SelectNewType.h"
#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"
#include "settings/Config.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>

namespace {

// The view's window: a repaint paints the whole client area at once.
class PaintingWindow : public ViewWindow {
public:
    explicit PaintingWindow(CQuorvantelixView& view) : view_(view) {}
    void RepaintNow() override { Expose(); }
    void Expose() {
        platform::Bitmap screen(1450, 850, platform::kWhite);
        platform::DeviceContext dc(screen);
        view_.OnPaint(dc, 1450, 850);
    }

private:
    CQuorvantelixView& view_;
};

// A printer whose paper is a bitmap per page; its dialog, closing, uncovers the window.
class PaperPrinter : public CQuorvantelixView::PrintHost {
public:
    explicit PaperPrinter(std::function<void()> dialogClosed) : dialogClosed_(std::move(dialogClosed)) {}
    bool DoPreparePrinting(CQuorvantelixView::PrintJobInfo&) override {
        dialogClosed_();
        return true;
    }
    void PrintPages(CQuorvantelixView& view, CQuorvantelixView::PrintJobInfo& info) override {
        view.OnBeginPrinting(metrics, info);
        for (std::int32_t n = 1; info.continuePrinting && n <= info.maxPage; ++n) {
            platform::Bitmap& paper = papers.emplace_back(metrics.horzRes, metrics.vertRes, platform::kWhite);
            platform::DeviceContext dc(paper);
            dc.SetTextMeasurer(&measurer);
            view.OnPrint(metrics, n, dc);
        }
    }

    CQuorvantelixView::PrinterMetrics metrics{1630, 1080, 1530, 1000, 50, 40, 300.0, L"Kantoor", false};
    std::list<platform::Bitmap> papers;
    platform::FixedTextMeasurer measurer;

private:
    std::function<void()> dialogClosed_;
};

class PrintedSheetTextsTest : public ChainFixture {
protected:
    PrintedSheetTextsTest() {
        view.Home = &blankStartPage;
        view.OnInitialUpdate(1450, 850);
        view.SetPrintHost(&printer);
        view.SetWindow(&window);
        // The design "Kast", whose breakers and residual-current device show their
        // circuit, current and label on screen; a table and a cable route beside the plan.
        CabinetLayout layout;
        layout.rowCount = L"1";
        layout.modulesPerRow = L"8";
        layout.labelHeight = L"20";
        view.OntwerpPages.emplace_back().Load(project.name, L"Kast", layout);
        std::int32_t column = 0;
        for (CProtectObject& device : k1().ProtectionDevices()) {
            device.SetDesignName(L"Kast", false);
            device.SetDesignRow(0, false);
            device.SetDesignColumn(column++, false);
            device.SetDesignWidth(1, false);
            device.SetLabel(L"Verlichting", false);
            device.SetRatedCurrent(L"16");
        }
        view.TablePages.emplace_back().Load(project.name, L"T", 0);
        view.FloorplanPages.emplace_back().SetPlanKind(1);

        Config& config = *Config::Instance();
        for (auto [on, toggle] : {std::pair{config.GetAddCoverPage(), &Config::ToggleAddCoverPage},
                                  {config.GetAddLegend(), &Config::ToggleAddLegend},
                                  {config.GetAddOntwerp(), &Config::ToggleAddOntwerp}}) {
            if (!on) {
                (config.*toggle)();
            }
        }
        ui.dialogs["SelectNewType"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<SelectNewType&>(form);
            dialog.OnInitDialog();
            dialog.SetFirstChecked(true);
            dialog.Result = dialog.OnOk();
            DialogClosed();
            return platform::DialogResult::Ok;
        };
        ui.dialogs["PrintOrderDlg"] = [this](platform::DialogForm& form) {
            auto& dialog = static_cast<PrintOrderDlg&>(form);
            dialog.printList = dialog.defaultOrder;
            DialogClosed();
            return platform::DialogResult::Ok;
        };
        ui.dialogs["PrintPreview"] = [this](platform::DialogForm& form) {
            static_cast<PrintPreview&>(form).OnPrint();
            DialogClosed();
            return platform::DialogResult::Ok;
        };
    }
    ~PrintedSheetTextsTest() override {
        view.SetPrintHost(nullptr);
        view.SetWindow(nullptr);
        view.ClearProject(false);
        ClearDeferredTexts();
    }

    void DialogClosed() {
        if (exposes) {
            window.Expose();
        }
    }

    // The papers of one print of the page the window shows. With the
    // screen's texts kept, the window drew the design before that page and
    // repaints under every dialog; else the print starts from no text at all.
    std::vector<std::vector<std::uint8_t>> Print(const std::function<void()>& showPage,
                                                 const std::function<void()>& print, bool screenTexts) {
        ClearCurrentPageIndices();
        view.SelectOntwerpPage(0);
        EXPECT_FALSE(DeferredTexts().empty()) << "the design's texts are on screen";
        ClearCurrentPageIndices();
        showPage();
        if (!screenTexts) {
            ClearDeferredTexts();
        }
        exposes = screenTexts;
        printer.papers.clear();
        print();
        exposes = false;
        std::vector<std::vector<std::uint8_t>> papers;
        for (const platform::Bitmap& paper : printer.papers) {
            papers.push_back(paper.ToRgb());
        }
        return papers;
    }

    testing_support::ScriptedUi ui;
    CQuorvantelixView::StartPage blankStartPage;
    PaintingWindow window{view};
    PaperPrinter printer{[this] { DialogClosed(); }};
    bool exposes = false;
};

TEST_F(PrintedSheetTextsTest, EveryPrintedPageHoldsItsOwnTextsWhateverTheScreenDrew) {
    const std::int32_t designList = static_cast<std::int32_t>(view.TablePages.size());
    struct Route {
        const char* name;
        std::function<void()> showPage;
        std::function<void()> print;
    };
    const Route routes[] = {
        {"the label sheet of the design on screen", [&] { view.SelectOntwerpPage(0); }, [&] { view.ExportLabels(); }},
        {"the circuit list of the design on screen", [&] { view.SelectTablePage(designList, 0); },
         [&] {
             std::wstring path;
             view.ExportCircuitList(L"Kast", path);
         }},
        {"the document: cover, legend, plan, table, cable route and design", [&] { view.SelectOntwerpPage(0); },
         [&] { view.RunPrintCommand(); }},
    };
    for (const Route& route : routes) {
        const auto alone = Print(route.showPage, route.print, false);
        ASSERT_FALSE(alone.empty()) << route.name;
        const auto afterScreen = Print(route.showPage, route.print, true);
        ASSERT_EQ(afterScreen.size(), alone.size()) << route.name;
        for (std::size_t page = 0; page < alone.size(); ++page) {
            EXPECT_TRUE(afterScreen[page] == alone[page]) << route.name << ", page " << page + 1;
        }
    }
}

} // namespace
