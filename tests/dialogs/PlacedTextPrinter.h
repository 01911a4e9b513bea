#pragma once

// How gtest shows a placed text of a printed page; every test file that
// compares them includes this, so all of them print alike.

#include "dialogs/PartsListPrintout.h"
#include "platform/Text.h"

#include <ostream>

inline void PrintTo(const PlacedText& t, std::ostream* os) {
    *os << "(" << t.x << ", " << t.y << ", \"" << platform::ToUtf8(t.text) << "\")";
}
