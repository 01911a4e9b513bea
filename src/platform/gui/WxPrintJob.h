#pragma once

// A print job's name as the user sees it beyond the printer queue: the file
// name the print dialog proposes for printing to a file, and the title of the
// PDF written so (the dialog's file printer would say "output.pdf" and leave
// the title empty).

#include <string>

class wxPrintData;

namespace platform::gui {

// The file name the dialog's file printer proposes: the job's name, with the
// characters a file name cannot hold replaced by "_".
void ProposeOutputFileName(wxPrintData& data, const std::wstring& jobName);

// The job's name made a file name (without extension); "Quorvantelix" when nothing is left of it.
std::wstring OutputFileName(const std::wstring& jobName);

} // namespace platform::gui
