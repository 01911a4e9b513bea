#pragma once

// The printer the program prints on, as printing reads and sets it. The
// application object keeps the selection (loaded at start-up) and installs
// itself here, so that the view's print preparation and the printers below the
// application reach it without knowing the application.

#include <cstdint>
#include <optional>

// The printer the program prints on: the default printer's settings, loaded at
// start-up, and the orientation the view's print preparation sets.
struct PrinterSelection {
    static constexpr std::int16_t kPortrait = 1;
    static constexpr std::int16_t kLandscape = 2;
    std::int16_t orientation = kPortrait;
};

class PrinterChoice {
public:
    virtual ~PrinterChoice() = default;
    // Sets the orientation (1 portrait, 2 landscape) of the printer selection
    // and answers it; nothing, and no change, before a selection exists.
    virtual PrinterSelection* SetPrintOrientation(std::int16_t orientation) = 0;
    virtual const std::optional<PrinterSelection>& GetPrinterSelection() const = 0;
};

// The printer choice in use. Until one is installed, one without a selection
// answers, as the application does before start-up.
PrinterChoice& Printer();
// Installs a choice (borrowed; nullptr goes back to the one without a selection).
void SetPrinterChoice(PrinterChoice* choice);
