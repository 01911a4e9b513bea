#pragma once

// Small helpers of the switch page and the switching group: the receivers
// they ask (with none installed, ones that answer "nothing found") and the
// text operations their lists need.

#include "platform/Text.h"
#include "platform/WindowMessages.h"

#include <initializer_list>
#include <string>

namespace switch_pane {

inline constexpr const wchar_t* kDigits = L"0123456789";

platform::ViewMessages& View();
// Whether the open project has a home-automation page; false with no main window.
bool HasSelvPages();

// Whether the text is one of the names.
bool IsOneOf(const std::wstring& text, std::initializer_list<const wchar_t*> names);
// Takes the text before the next ";" off the front of a list, with its ";";
// an unterminated rest is the last entry.
std::wstring TakeEntry(std::wstring& list);
using platform::StartsWith;

} // namespace switch_pane
