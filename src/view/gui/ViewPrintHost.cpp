#include "view/gui/ViewPrintHost.h"

#include "dialogs/PrinterChoice.h"
#include "platform/gui/WxPrintJob.h"
#include "platform/gui/WxUiServices.h"

#include <wx/log.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>

namespace {

// The document is known by the name its caller gave the job, the open
// project's, and as the program without one.
std::wstring JobName(const CQuorvantelixView::PrintJobInfo& info) {
    return info.jobName.empty() ? L"Quorvantelix" : info.jobName;
}

class ViewPrintout : public wxPrintout {
public:
    ViewPrintout(CQuorvantelixView& view, CQuorvantelixView::PrintJobInfo& info, wxPrinter& printer)
        : wxPrintout(platform::gui::ToWx(JobName(info))), view_(view), info_(info), printer_(printer) {}

    // The printer the user chose is known here: the sheet modes render their
    // sheets now, before the toolkit asks for the page range.
    void OnPreparePrinting() override {
        const wxRect paper = GetPaperRectPixels();
        int pageWidth = 0;
        int pageHeight = 0;
        GetPageSizePixels(&pageWidth, &pageHeight);
        int widthMm = 0;
        int heightMm = 0;
        GetPageSizeMM(&widthMm, &heightMm);
        metrics_ = ViewPrintHost::Metrics(paper.x, paper.y, paper.width, paper.height, pageWidth, pageHeight, widthMm);
        // The job's settings as the print dialog left them: the toolkit has
        // put them into the native settings the printer's data shares.
        wxPrintData chosen = printer_.GetPrintDialogData().GetPrintData();
        chosen.ConvertFromNative();
        metrics_.deviceName = platform::gui::FromWx(chosen.GetPrinterName());
        metrics_.printToFile = ViewPrintHost::PrintsToFile(chosen);
        view_.OnBeginPrinting(metrics_, info_);
    }

    bool HasPage(int page) override { return info_.continuePrinting && page >= 1 && page <= info_.maxPage; }

    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
        const int last = info_.continuePrinting ? info_.maxPage : 0;
        *minPage = 1;
        *maxPage = last;
        *fromPage = 1;
        *toPage = last;
    }

    bool OnBeginDocument(int startPage, int endPage) override {
        return info_.continuePrinting && wxPrintout::OnBeginDocument(startPage, endPage);
    }

    bool OnPrintPage(int page) override {
        wxDC* dc = GetDC();
        // On GTK the printer's device context hands out its cairo context, in
        // printer pixels from the paper's top-left corner.
        auto* cairo = dc != nullptr ? static_cast<_cairo*>(dc->GetHandle()) : nullptr;
        if (cairo == nullptr) {
            return false;
        }
        platform::DeviceContext context(cairo);
        // On every page: the user may print a range that leaves out the first.
        context.SetDocumentTitle(platform::gui::FromWx(GetTitle()));
        view_.OnPrint(metrics_, page, context);
        return true;
    }

private:
    CQuorvantelixView& view_;
    CQuorvantelixView::PrintJobInfo& info_;
    wxPrinter& printer_;
    CQuorvantelixView::PrinterMetrics metrics_;
};

} // namespace

ViewPrintHost::ViewPrintHost(wxWindow* parent) : parent_(parent) {}

ViewPrintHost::~ViewPrintHost() = default;

CQuorvantelixView::PrinterMetrics ViewPrintHost::Metrics(int paperX, int paperY, int paperWidth, int paperHeight,
                                                         int pageWidth, int pageHeight, int pageWidthMm) {
    CQuorvantelixView::PrinterMetrics metrics;
    metrics.physicalWidth = paperWidth;
    metrics.physicalHeight = paperHeight;
    metrics.horzRes = pageWidth;
    metrics.vertRes = pageHeight;
    // The paper rectangle starts above and left of the printable page.
    metrics.physicalOffsetX = -paperX;
    metrics.physicalOffsetY = -paperY;
    metrics.horzSizeMm = pageWidthMm;
    return metrics;
}

bool ViewPrintHost::PrintsToFile(const wxPrintData& data) {
    // The GTK print dialog's file printer, which writes a PDF (or another file format).
    return data.GetPrintMode() == wxPRINT_MODE_FILE || data.GetPrinterName() == wxS("Print to File");
}

// The GTK print dialog is shown by the print job itself (PrintPages): a print
// dialog run on its own starts a job of no pages there, which GTK cancels, so
// it would answer "cancelled" to every printer. Here the job's settings are
// only prepared.
bool ViewPrintHost::DoPreparePrinting(CQuorvantelixView::PrintJobInfo& info) {
    wxPrintDialogData data;
    data.EnableSelection(false);
    data.EnablePageNumbers(false);
    data.SetAllPages(true);
    data.SetMinPage(1);
    data.SetMaxPage(std::max(1, info.maxPage));
    // The orientation the pipeline chose for this job.
    if (const auto& selection = Printer().GetPrinterSelection()) {
        data.GetPrintData().SetOrientation(selection->orientation == PrinterSelection::kLandscape ? wxLANDSCAPE
                                                                                                  : wxPORTRAIT);
    }
    platform::gui::ProposeOutputFileName(data.GetPrintData(), JobName(info));
    data_ = std::make_unique<wxPrintDialogData>(data);
    return true;
}

void ViewPrintHost::PrintPages(CQuorvantelixView& view, CQuorvantelixView::PrintJobInfo& info) {
    if (!data_) {
        return;
    }
    wxPrinter printer(data_.get());
    ViewPrintout printout(view, info, printer);
    // A job the sheet preview stopped has no pages: the toolkit then drops the
    // job, but also logs and asserts about it. Neither is shown to the user.
    wxLogNull quiet;
    const wxAssertHandler_t assertHandler = wxSetAssertHandler(nullptr);
    // The GTK print dialog (printers, or a PDF file), then the job on the printer chosen.
    printer.Print(parent_, &printout, true);
    wxSetAssertHandler(assertHandler);
    data_.reset();
}
