// Placeholders until the language texts, catalogues and error log are built.
#include "common/LanguageStrings.h"
#include "common/MessageCatalogue.h"
#include "common/QuestionCatalogue.h"
#include "common/QuorvantelixErrorLog.h"

// Gives an empty text for every number, so the result cannot tell a known number from an unknown
// one.
std::wstring LoadLanguageString(std::int32_t) { return {}; }
std::wstring TranslateToDutch(const std::wstring& text, bool) { return text; }
std::wstring TranslateDutchText(const std::wstring& text, std::int32_t) { return text; }
std::wstring LoadTextByType(const std::wstring&, const std::wstring&, std::int32_t) { return {}; }
// Returns at once, so a caller such as QuestionDlg::OnOK still refuses the answer, though no box
// appears.
void ShowMessage(std::wstring, std::int32_t, bool, const std::wstring&) {}
// No is also what a question without a row gets.
platform::Answer AskQuestion(std::wstring, std::int32_t, const std::wstring&) { return platform::Answer::No; }
QuorvantelixErrorLog::~QuorvantelixErrorLog() = default;
void QuorvantelixErrorLog::Write(const std::wstring&, const std::wstring&) {}
