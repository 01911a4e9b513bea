#pragma once

// The application object: the program's start-up in its fixed order (the
// first start's cleaning, the settings with the terms of use, the main window
// with the Getting Started guide on a first start, the installation-folder
// guard, the undo history, the company data on a first start), the printer
// settings that printing follows, and the name of the open project. The
// toolkit's side of start-up (making and showing the window) is a Shell the
// application is given.

#include "dialogs/PrinterChoice.h"
#include "platform/FileSystem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CQuorvantelixApp : public PrinterChoice {
public:
    // What start-up needs of the toolkit.
    class Shell {
    public:
        virtual ~Shell() = default;
        // Makes the main frame with its panes and activates it; false when it could not be made.
        virtual bool CreateMainWindow() = 0;
        virtual void ShowMainWindowMaximised() = 0;
        virtual bool MainWindowExists() const = 0;
        // The main window's normal close (WM_CLOSE).
        virtual void CloseMainWindow() = 0;
        // Runs a step once the main window is on the screen, so that a dialog has a window to stand over.
        virtual void RunWhenShown(std::function<void()> step) = 0;
    };

    // The tail of the program's path that marks a start from the installation
    // folder, compared case-sensitively.
    static constexpr std::wstring_view kInstallationFolderTail = L"QuorvantelixInstall/Quorvantelix/Quorvantelix.exe";

    // The one application object.
    static CQuorvantelixApp& Instance();

    // Start-up. False ends the program without a window (terms declined,
    // settings that cannot be read, no main window); true runs the message loop.
    bool InitInstance(Shell& shell, const platform::Path& programPath);

    // Without config.cfg, or with an empty one (a first start, or settings
    // removed): deletes the files of Projects/Demo/version whose names hold
    // "_v1.0" and the folder config/version. Only under an absolute data root;
    // only regular files and the one folder.
    static void FirstStartCleanup();

    // True when the program runs from the installation folder.
    static bool IsInstallationFolder(const platform::Path& programPath);

    // True once, to the main window a first start makes: it shows the
    // Getting Started guide when it is first activated.
    bool TakeGettingStartedGuide();

    // Loads the default printer's settings (portrait), replacing any selection.
    void LoadDefaultPrinter();
    // Sets the orientation (1 portrait, 2 landscape) of the printer selection
    // and answers it; nothing, and no change, before a selection exists.
    PrinterSelection* SetPrintOrientation(std::int16_t orientation) override;
    const std::optional<PrinterSelection>& GetPrinterSelection() const override { return printer_; }
    // Forgets the printer selection, as before start-up.
    void ResetPrinter() { printer_.reset(); }

    // The open project's name; empty while no project is open (the start page).
    static std::wstring GetCurrentProjectName();
    static void SetCurrentProjectName(const std::wstring& name);

private:
    // The one application object is the printer choice printing reads, for as long as it lives.
    CQuorvantelixApp() { SetPrinterChoice(this); }
    ~CQuorvantelixApp() override { SetPrinterChoice(nullptr); }

    std::optional<PrinterSelection> printer_;
    // Set while a first start makes its main window.
    bool gettingStartedDue_ = false;
};
