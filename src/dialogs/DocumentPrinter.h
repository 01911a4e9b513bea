#pragma once

// Printing a document page by page on a printer the user picks. Core code
// describes the document (PrintDocument: a job name, a layout made once the
// paper is known, and a drawing of each page); the skin shows the print
// dialog, runs the job and reports how it ended.
//
// Documents are laid out in printer dots of a fixed resolution, 600 units per
// inch, whatever the printer's own: the printer maps those units onto its page
// before a page is drawn.

#include "platform/DeviceContext.h"
#include "platform/TextMeasurer.h"

#include <cstdint>
#include <string>

// The layout units of a printed document.
constexpr std::int32_t kPrintUnitsPerInch = 600;

// The paper of a print job, in layout units, as a printer device describes
// itself: the whole sheet, the part it can print on and where that part starts.
struct PrintPageGeometry {
    std::int32_t physicalWidth = 0;
    std::int32_t physicalHeight = 0;
    std::int32_t printableWidth = 0;
    std::int32_t printableHeight = 0;
    std::int32_t physicalOffsetX = 0;
    std::int32_t physicalOffsetY = 0;
};

class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    // The name the print job is known by.
    virtual std::wstring JobName() const = 0;
    // Lays the document out on the chosen paper, measuring text as the printer
    // draws it; returns the number of pages (at least 1).
    virtual std::int32_t Prepare(const PrintPageGeometry& paper, const platform::TextMeasurer& measurer) = 0;
    // Draws page `index` (from 0) in layout units.
    virtual void DrawPage(std::int32_t index, platform::DeviceContext& dc) = 0;
};

class DocumentPrinter {
public:
    enum class Outcome { Printed, Cancelled, Failed };
    struct Result {
        Outcome outcome = Outcome::Cancelled;
        // After a failure: the print framework's description of it.
        std::wstring error;
    };

    virtual ~DocumentPrinter() = default;
    // Shows the print dialog (without a selection, page numbers or printing to
    // a file where the dialog allows) and prints the document on the chosen
    // printer. Printed only when the job was handed over whole.
    virtual Result Print(PrintDocument& document) = 0;
};
