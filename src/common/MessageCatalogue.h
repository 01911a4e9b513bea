#pragma once

// Every message shown with one OK button, chosen by a context (as a rule the
// caller's class name) and a number, in the user-interface language.

#include <cstdint>
#include <string>

void ShowMessage(std::wstring context, std::int32_t number, bool fileError, const std::wstring& extra);
