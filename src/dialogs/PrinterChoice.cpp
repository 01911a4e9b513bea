/*
 * Keeps one borrowed pointer to the printer choice in use and answers a fallback object without a
 * selection while that pointer is null.
 */
#include "dialogs/PrinterChoice.h"

namespace {

class NoPrinter : public PrinterChoice {
public:
    PrinterSelection* SetPrintOrientation(std::int16_t orientation) override {
        (void)orientation;
        return nullptr;
    }
    const std::optional<PrinterSelection>& GetPrinterSelection() const override { return none_; }

private:
    std::optional<PrinterSelection> none_;
};

PrinterChoice* installed = nullptr;

} // namespace

PrinterChoice& Printer() {
    // Built on the first call and kept, so the returned reference stays valid.
    static NoPrinter nobody;
    return installed ? *installed : nobody;
}

void SetPrinterChoice(PrinterChoice* choice) {
    installed = choice;
}
