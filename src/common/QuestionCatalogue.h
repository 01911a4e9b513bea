#pragma once

// Every yes/no question, chosen by a context and a number, in the
// user-interface language.

#include "platform/UiServices.h"

#include <cstdint>
#include <string>

// The answer: platform::Answer::Yes (IDYES, 6) or platform::Answer::No (IDNO, 7).
platform::Answer AskQuestion(std::wstring context, std::int32_t number, const std::wstring& extra);
