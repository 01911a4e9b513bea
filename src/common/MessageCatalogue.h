#pragma once

// Every message shown with one OK button, chosen by a context (as a rule the
// caller's class name, compared exactly; empty for the general messages) and
// a number, in the user-interface language ("NL" Dutch, "FR" French, any other
// code English). A row may insert the extra text, a triplet text or the support
// address. With the file-error flag and a non-empty context the number picks
// one of the five file errors (1 close, 2 open, 3 read, 4 write, 5 copy): it is
// shown, then logged as critical, which closes the main window; its extra
// text, when given, names the file in the log entry, and the read error's box
// shows that name on a line of its own below its text. A context or number
// without a row shows and logs nothing.

#include <cstdint>
#include <string>

void ShowMessage(std::wstring context, std::int32_t number, bool fileError, const std::wstring& extra);
