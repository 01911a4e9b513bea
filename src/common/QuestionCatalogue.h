#pragma once

// Every yes/no question, chosen by a context (compared exactly; the empty
// context has no rows) and a number, in the user-interface language ("NL"
// Dutch, "FR" French, any other code English).

#include "platform/UiServices.h"

#include <cstdint>
#include <string>

// Shows the question with Yes and No and returns the answer:
// platform::Answer::Yes (IDYES, 6) or platform::Answer::No (IDNO, 7). A
// question without a row is answered No without showing anything.
platform::Answer AskQuestion(std::wstring context, std::int32_t number, const std::wstring& extra);
