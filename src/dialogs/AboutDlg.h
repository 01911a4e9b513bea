#pragma once

// The about box (dialog 101, "Quorvantelix"): the program's version, a line
// naming its maker, a help line with the support address, and a button that
// copies the error log of the projects folder ("foutLog.txt") as
// "QuorvantelixLog.txt" into a folder the user chooses, so that it can be sent
// to support. This class holds the dialog's behaviour; its skin lays out the
// texts, the program's picture, the button and OK.

#include "platform/FileSystem.h"
#include "platform/UiServices.h"

#include <string>

class AboutDlg : public platform::DialogForm {
public:
    static constexpr const char* kFormName = "AboutDlg";

    AboutDlg();
    ~AboutDlg() override;

    std::string FormName() const override { return kFormName; }

    // Shows the dialog modally; it ends with OK.
    platform::DialogResult DoModal();

    // The dialog opens: the texts take the user-interface language ("NL",
    // "FR", "EN"; any other code keeps the Dutch texts of the resource, the
    // version line without the version).
    void OnInitDialog();
    const std::wstring& GetVersionText() const { return version_; }
    const std::wstring& GetMakerText() const { return maker_; }
    const std::wstring& GetHelpText() const { return help_; }
    const std::wstring& GetLogButtonText() const { return logButton_; }

    // "Log Ophalen": the folder choice, titled with triplet 4964; cancelling
    // does nothing. The log is copied over an existing copy; the message that
    // asks to mail it follows, also when there is no log to copy. A copy that
    // fails shows the copy error instead of that message.
    void OnGetLog();

    // The log the button copies and the name of its copy.
    static platform::Path LogPath();
    static constexpr const wchar_t* kCopyName = L"QuorvantelixLog.txt";
    static constexpr std::int32_t kFolderTitleTriplet = 4964;

private:
    std::wstring version_;
    std::wstring maker_;
    std::wstring help_;
    std::wstring logButton_;
};
