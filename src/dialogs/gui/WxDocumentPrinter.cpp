/*
 * Prints a document through wxPrinter by wrapping it in a printout that answers the framework's
 * callbacks. The printout first hands the document the paper's measurements in layout units and
 * gets the number of pages back, then has each requested page drawn under a transform from layout
 * units to printer pixels. While the job runs a log target gathers error messages, and Print turns
 * the outcome into printed, cancelled or failed with a text.
 */
#include "dialogs/gui/WxDocumentPrinter.h"

#include "app/CQuorvantelixApp.h"
#include "platform/gui/WxPrintJob.h"
#include "platform/gui/WxUiServices.h"

#include <wx/log.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the error messages the framework logs while a job runs, instead of
// letting it show them itself, so the failure is told once, by the caller.
class ErrorCollector : public wxLog {
public:
    // Takes over as the active log target for its own lifetime. The destructor puts the previous
    // target back, so the object has to stay in a scope around the job.
    ErrorCollector() : previous_(wxLog::SetActiveTarget(this)) {}
    ~ErrorCollector() override { wxLog::SetActiveTarget(previous_); }

    const wxString& Errors() const { return errors_; }

protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
        // In wxWidgets a smaller level is more serious, so this keeps errors and fatal errors, one
        // per line, and drops warnings and information.
        if (level <= wxLOG_Error) {
            if (!errors_.empty()) {
                errors_ += '\n';
            }
            errors_ += text;
        }
    }

private:
    wxLog* previous_;
    wxString errors_;
};

// Holds the document by reference and the page count that the document reports while preparing;
// the page callbacks all rely on that count.
class DocumentPrintout : public wxPrintout {
public:
    explicit DocumentPrintout(PrintDocument& document)
        : wxPrintout(platform::gui::ToWx(document.JobName())), document_(document) {}

    // The framework calls this before it asks for page information, so pages_ is known by then. A
    // document that reports no pages still counts as one.
    void OnPreparePrinting() override {
        int ppiX = 0;
        int ppiY = 0;
        GetPPIPrinter(&ppiX, &ppiY);
        int pageWidth = 0;
        int pageHeight = 0;
        GetPageSizePixels(&pageWidth, &pageHeight);
        const wxRect paper = GetPaperRectPixels();
        const PrintPageGeometry geometry = WxDocumentPrinter::PaperInLayoutUnits(
            ppiX, ppiY, pageWidth, pageHeight, paper.x, paper.y, paper.width, paper.height);
        pages_ = std::max(1, document_.Prepare(geometry, measurer_));
    }

    bool HasPage(int page) override { return page >= 1 && page <= pages_; }

    void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
        *minPage = 1;
        *maxPage = std::max(1, pages_);
        *fromPage = 1;
        *toPage = *maxPage;
    }

    bool OnPrintPage(int page) override {
        wxDC* dc = GetDC();
        // On GTK the printer's device context hands out its cairo context, in
        // printer pixels from the paper's top-left corner.
        auto* cairo = dc ? static_cast<_cairo*>(dc->GetHandle()) : nullptr;
        // Returning false tells the framework that the page failed, which ends the job.
        if (cairo == nullptr) {
            return false;
        }
        int ppiX = 0;
        int ppiY = 0;
        GetPPIPrinter(&ppiX, &ppiY);
        if (ppiX <= 0 || ppiY <= 0) {
            return false;
        }
        const wxRect paper = GetPaperRectPixels();
        platform::DeviceContext context(cairo);
        // On every page: the user may print a range that leaves out the first.
        context.SetDocumentTitle(document_.JobName());
        // Scales layout units to pixels and moves the origin to the paper's corner. At 300 ppi the
        // scale is 300 / 600 = 0.5; with paper.x = -50, layout x = 600 lands on pixel 600 * 0.5 -
        // 50 = 250.
        context.SetWorldTransform(platform::Transform{static_cast<double>(ppiX) / kPrintUnitsPerInch, 0.0, 0.0,
                                                      static_cast<double>(ppiY) / kPrintUnitsPerInch,
                                                      static_cast<double>(paper.x), static_cast<double>(paper.y)});
        // The framework counts pages from 1, the document from 0.
        document_.DrawPage(page - 1, context);
        return true;
    }

private:
    PrintDocument& document_;
    platform::PangoTextMeasurer measurer_;
    int pages_ = 1;
};

// Rounds to the nearest unit: 2480 pixels at 300 ppi give 4960. A resolution of 0 or less yields 0
// instead of a division by zero.
std::int32_t ToLayoutUnits(int pixels, int ppi) {
    return ppi > 0 ? static_cast<std::int32_t>(std::lround(static_cast<double>(pixels) * kPrintUnitsPerInch / ppi)) : 0;
}

} // namespace

WxDocumentPrinter::WxDocumentPrinter(wxWindow* parent) : parent_(parent) {}

WxDocumentPrinter::~WxDocumentPrinter() = default;

PrintPageGeometry WxDocumentPrinter::PaperInLayoutUnits(int ppiX, int ppiY, int pageWidth, int pageHeight, int paperX,
                                                        int paperY, int paperWidth, int paperHeight) {
    PrintPageGeometry geometry;
    geometry.physicalWidth = ToLayoutUnits(paperWidth, ppiX);
    geometry.physicalHeight = ToLayoutUnits(paperHeight, ppiY);
    geometry.printableWidth = ToLayoutUnits(pageWidth, ppiX);
    geometry.printableHeight = ToLayoutUnits(pageHeight, ppiY);
    // The paper rectangle starts above and left of the printable page.
    geometry.physicalOffsetX = ToLayoutUnits(-paperX, ppiX);
    geometry.physicalOffsetY = ToLayoutUnits(-paperY, ppiY);
    return geometry;
}

DocumentPrinter::Result WxDocumentPrinter::Print(PrintDocument& document) {
    wxPrintDialogData data;
    data.EnableSelection(false);
    data.EnablePageNumbers(false);
    data.EnablePrintToFile(false);
    data.SetAllPages(true);
    // The application's printer selection, whose orientation the view's print preparation sets.
    if (const auto& selection = CQuorvantelixApp::Instance().GetPrinterSelection()) {
        data.GetPrintData().SetOrientation(selection->orientation == PrinterSelection::kLandscape ? wxLANDSCAPE
                                                                                                  : wxPORTRAIT);
    }
    platform::gui::ProposeOutputFileName(data.GetPrintData(), document.JobName());
    wxPrinter printer(&data);
    DocumentPrintout printout(document);
    // Has to exist before Print is called, because only messages logged after this point are
    // gathered.
    ErrorCollector errors;
    if (printer.Print(parent_, &printout, true)) {
        return {Outcome::Printed, {}};
    }
    // A cancelled print also returns false, so the last error is what tells it from a failure.
    if (wxPrinter::GetLastError() == wxPRINTER_CANCELLED) {
        return {Outcome::Cancelled, {}};
    }
    wxString error = errors.Errors();
    if (error.empty()) {
        error = _("Could not start printing.");
    }
    return {Outcome::Failed, platform::gui::FromWx(error)};
}
