#pragma once

// The view's printing through the toolkit: the printer dialog (the GTK print
// dialog, which can also print to a PDF file) and a print job whose printout
// hands each page's cairo context, in printer pixels from the paper's
// top-left corner, to the view's own print pipeline.

#include "view/view/CQuorvantelixView.h"

#include <memory>

class wxWindow;
class wxPrintData;
class wxPrintDialogData;

class ViewPrintHost : public CQuorvantelixView::PrintHost {
public:
    // The dialogs are children of parent (which may be nullptr).
    explicit ViewPrintHost(wxWindow* parent);
    ~ViewPrintHost() override;

    bool DoPreparePrinting(CQuorvantelixView::PrintJobInfo& info) override;
    void PrintPages(CQuorvantelixView& view, CQuorvantelixView::PrintJobInfo& info) override;

    // The printer as the pipeline reads it, from what the toolkit tells: the
    // paper rectangle relative to the printable page, the printable page in
    // pixels and in millimetres.
    static CQuorvantelixView::PrinterMetrics Metrics(int paperX, int paperY, int paperWidth, int paperHeight,
                                                     int pageWidth, int pageHeight, int pageWidthMm);
    // Whether the job's settings send it to a file rather than to a printer.
    static bool PrintsToFile(const wxPrintData& data);

private:
    wxWindow* parent_;
    // The settings prepared for the job that follows.
    std::unique_ptr<wxPrintDialogData> data_;
};
