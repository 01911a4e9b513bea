#pragma once

// The fields of an element line in a page file. Every field is its text
// followed by ";", and nothing is escaped: a text holding ";" cannot be read
// back whole, so the editors refuse it on entry. Numbers are signed 32-bit
// decimal integers, flags "true" or "false". The record that ends a line ends
// it with "\n", which the text file layer stores as CRLF.
//
// Readers take their fields from the front of the line, a view they advance,
// so nothing is copied or allocated per field. A field counts only when it is
// ended by ";": once the fields run out, every further number reads 0, every
// text empty, and the rest of the line (text after its last ";") stays as it is.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The text before the first ";", which is consumed with its ";". With no ";"
// left the field is empty and the line unchanged.
std::wstring_view TakeLineField(std::wstring_view& line);
// A field as a number, as atol reads it: leading blanks and a sign, digits up
// to the first other character, 0 without digits; saturated at 32 bits.
std::int32_t TakeLineNumber(std::wstring_view& line);
std::wstring TakeLineText(std::wstring_view& line);
// A flag: true when its field begins with "true" (a last field without its
// ";" reads false).
bool TakeLineFlag(std::wstring_view& line);
// A flag as the older data versions' readers test it: true when the rest of
// the line, from this field on, begins with "true" (so a last "true" without
// its ";" reads true); the field is then taken like any other.
bool TakeLeadingFlag(std::wstring_view& line);
// A field as an element id: -1 (none) takes the project's next id, and every
// id read raises the project's counter, so ids read are never handed out again.
// An id given so is a repair of the record (LineFieldCheck::Repaired).
std::int32_t TakeLineId(std::wstring_view& line);
// How many ids TakeLineId has given records without one, on this thread: the
// project's open compares it around a page's reading, since an id given so
// may be one that a page read later holds.
std::int32_t IdsGivenToRecords();

// Notices, while it lives, the fields that no writer of the current program
// produces, so that a page loader can refuse a damaged record instead of
// keeping what the readers made of it. The readers' values stay as above: the
// check only tells. Damage is a field missing (no ";" left in the record's
// text), a number field that is not an optional sign and digits or whose value
// lies beyond 32 bits, and a flag field that is neither "true" nor "false".
// Text fields are not examined. One check at a time on a thread: a check made
// while another lives takes over until it ends.
class LineFieldCheck {
public:
    LineFieldCheck();
    ~LineFieldCheck();
    LineFieldCheck(const LineFieldCheck&) = delete;
    LineFieldCheck& operator=(const LineFieldCheck&) = delete;

    bool Damaged() const { return damaged_; }
    void MarkDamaged() { damaged_ = true; }
    // Whether a reader gave the record a value its fields did not hold (an
    // element without an id got one), so that its page no longer reads as
    // its file holds it.
    bool Repaired() const { return repaired_; }
    void MarkRepaired() { repaired_ = true; }

private:
    LineFieldCheck* previous_;
    bool damaged_ = false;
    bool repaired_ = false;
};

// Room for a 32-bit number's sign and digits, "-2147483648".
using DecimalRoom = std::array<wchar_t, 11>;
// The number as "%ld" writes it, as a view into room.
std::wstring_view DecimalDigits(std::int32_t value, DecimalRoom& room);
// "%ld;" of the number.
void AppendLineNumber(std::wstring& line, std::int32_t value);
// The text and ";". A line break inside it (CRLF, LF or a lone CR) becomes a
// space: the page readers would otherwise split the line, and an empty line
// would end the section it stands in.
void AppendLineText(std::wstring& line, std::wstring_view text);

// Adds delta to the number field that starts at a position of a stored line.
// When the rest of the line from there holds no ";", the new number is
// inserted before it and nothing is removed.
void AddToNumberInLine(std::wstring& line, std::int32_t position, std::int32_t delta);
