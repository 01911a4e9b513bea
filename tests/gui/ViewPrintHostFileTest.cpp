/*
 * Checks that print data counts as printing to a file when either its print mode says so or its
 * printer is named "Print to File", and that an empty printer name in printer mode does not.
 */
#include "view/gui/ViewPrintHost.h"

#include <wx/cmndata.h>

#include <gtest/gtest.h>

namespace {

TEST(ViewPrintHost, TheDialogsFilePrinterCountsAsPrintingToFile) {
    struct Case {
        const wchar_t* printer;
        wxPrintMode mode;
        bool toFile;
    };
    const Case cases[] = {
        {L"Print to File", wxPRINT_MODE_PRINTER, true},
        {L"Office laser", wxPRINT_MODE_FILE, true},
        {L"Office laser", wxPRINT_MODE_PRINTER, false},
        {L"", wxPRINT_MODE_PRINTER, false},
    };
    for (const Case& c : cases) {
        wxPrintData data;
        data.SetPrinterName(c.printer);
        data.SetPrintMode(c.mode);
        EXPECT_EQ(ViewPrintHost::PrintsToFile(data), c.toFile) << c.printer;
    }
}

} // namespace
