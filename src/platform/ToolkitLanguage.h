#pragma once

// The language of the texts the toolkit and the C library translate
// themselves: the buttons and captions of the print, file and folder dialogs
// and the system's error texts. It follows the program's language, whatever
// the desktop's locale, through the message catalogues alone: the program
// never takes the desktop's locale, so numbers, character classes and
// collation stay those of the "C" locale and every number is read and written
// with a decimal point, as the stored files need it.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// "NL" Dutch, "FR" French, any other code English. Dialogs opened after the
// call speak the language.
void SetToolkitLanguage(std::wstring_view programLanguage);

// This process's environment with the message-language variable as the
// desktop set it, and without what the toolkit's start was told
// (ToolkitStart.h), for the programs this one starts: a browser or a file
// manager opened from the editor keeps the user's own language.
std::vector<std::string> DesktopEnvironment();

} // namespace platform
