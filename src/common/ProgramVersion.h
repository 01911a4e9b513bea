#pragma once

// The program's version as the short text shown in the about box and the start
// page and written as a new project's data version: "1.026" for the product
// version 1.0.2.6, whose last three characters are the data version (26).

#include <string>

// The short form of the product version, worked out once and then kept.
std::wstring GetProgramVersion();

// The short form of a product version "a.b.c.d": its characters 1 to 3, 5 and 7,
// cut by position, so a two-digit part shifts them ("1.0.12.3" gives "1.01.");
// characters a short value lacks are left out.
std::wstring ShortenProductVersion(const std::wstring& productVersion);
