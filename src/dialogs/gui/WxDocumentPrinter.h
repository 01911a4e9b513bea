#pragma once

// Printing a document through the toolkit's printing: the GTK print dialog,
// then every page drawn through our device context over the printer's cairo
// context, with the document's layout units (600 per inch) mapped onto the
// printer's resolution and the paper's top-left corner. The framework's own
// error messages during the job are collected and handed back with a failure.

#include "dialogs/DocumentPrinter.h"

class wxWindow;

class WxDocumentPrinter : public DocumentPrinter {
public:
    // The print dialog is a child of parent (which may be nullptr).
    explicit WxDocumentPrinter(wxWindow* parent);
    ~WxDocumentPrinter() override;

    Result Print(PrintDocument& document) override;

    // The paper in layout units, from what the toolkit tells of the printer:
    // its resolution, the printable page and the paper rectangle relative to
    // the printable page's origin, all in printer pixels.
    static PrintPageGeometry PaperInLayoutUnits(int ppiX, int ppiY, int pageWidth, int pageHeight, int paperX,
                                                int paperY, int paperWidth, int paperHeight);

private:
    wxWindow* parent_;
};
