#pragma once

// Text helpers over std::wstring (one wchar_t is one character), with the
// semantics the product's string handling relies on: positions are 32-bit,
// "not found" is -1, out-of-range arguments are clamped rather than thrown,
// and formatting and number parsing never depend on the process locale.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

// Position of `what` in `text` at or after `start`; -1 when absent. An empty
// `what` is found at `start` when start lies inside the text.
std::int32_t Find(std::wstring_view text, std::wstring_view what, std::int32_t start = 0);
std::int32_t Find(std::wstring_view text, wchar_t what, std::int32_t start = 0);
// Position of the last `what`; -1 when absent.
std::int32_t ReverseFind(std::wstring_view text, wchar_t what);

// Substrings, clamped to the text: a negative first is taken as 0, a count past
// the end stops at the end, a negative count gives an empty text.
std::wstring Mid(std::wstring_view text, std::int32_t first);
std::wstring Mid(std::wstring_view text, std::int32_t first, std::int32_t count);
std::wstring Left(std::wstring_view text, std::int32_t count);
std::wstring Right(std::wstring_view text, std::int32_t count);

// Replaces every non-overlapping occurrence, left to right; returns how many.
// An empty `from` replaces nothing.
std::int32_t Replace(std::wstring& text, std::wstring_view from, std::wstring_view to);
std::int32_t Replace(std::wstring& text, wchar_t from, wchar_t to);
// Removes every occurrence of a character; returns how many.
std::int32_t Remove(std::wstring& text, wchar_t what);
// Number of occurrences of a character.
std::int32_t Count(std::wstring_view text, wchar_t what);

// Whitespace is space, tab, CR, LF, vertical tab and form feed.
std::wstring Trim(std::wstring_view text);
std::wstring TrimLeft(std::wstring_view text);
std::wstring TrimRight(std::wstring_view text);
// Trims the given characters instead of whitespace.
std::wstring Trim(std::wstring_view text, std::wstring_view characters);
std::wstring TrimLeft(std::wstring_view text, std::wstring_view characters);
std::wstring TrimRight(std::wstring_view text, std::wstring_view characters);

// Every piece between separators, empty ones included: "a;;b" gives a, "", b
// and "a;" gives a, "". An empty text gives one empty piece.
std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator);
// The items of a list in which every item is followed by the separator
// ("a;b;"): the pieces without the empty one after the last separator. A last
// item without its separator still counts; an empty text has no items.
std::vector<std::wstring> SplitItems(std::wstring_view text, wchar_t separator);
// Joins items, each followed by the separator ("a;b;").
std::wstring JoinItems(const std::vector<std::wstring>& items, wchar_t separator);
// The piece with the given index, counted from 0, between separators; false
// (and an empty piece) when there are fewer pieces.
bool ExtractSubString(std::wstring& piece, std::wstring_view text, std::int32_t index, wchar_t separator);
// Tokens between any of the delimiters, skipping empty ones. `position` starts
// at 0 and is advanced past the token; it becomes -1, with an empty result,
// when no token is left.
std::wstring Tokenize(std::wstring_view text, std::wstring_view delimiters, std::int32_t& position);

// Case mapping for the characters of Windows-1252 (ASCII and Latin-1 letters,
// plus Š/š, Œ/œ, Ž/ž, Ÿ/ÿ); other characters are kept.
std::wstring ToUpper(std::wstring_view text);
std::wstring ToLower(std::wstring_view text);
wchar_t ToUpper(wchar_t c);
wchar_t ToLower(wchar_t c);
// <0, 0, >0 after mapping both to lower case, then by code unit.
int CompareNoCase(std::wstring_view a, std::wstring_view b);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);

bool StartsWith(std::wstring_view text, std::wstring_view prefix);
bool EndsWith(std::wstring_view text, std::wstring_view suffix);
bool IsAsciiDigit(wchar_t c);
// True when the text is not empty and holds only the digits 0 to 9.
bool IsAllDigits(std::wstring_view text);

// Number parsing as C's atol and atof read their input in the "C" locale:
// leading whitespace, an optional sign, then as many characters as form a
// number; junk after it is ignored and a text without a number gives 0.
// Atof, as atof does, also reads hexadecimal ("0x1A"), "inf"/"infinity" and
// "nan", in any case.
// Atol saturates at the 32-bit limits, as the 32-bit long of the original
// platform did.
std::int32_t Atol(std::wstring_view text);
double Atof(std::wstring_view text);

// Decimal text of a number ("-12"), and of a double with a fixed number of
// decimals, always with a '.' ("12.50").
std::wstring ToText(std::int32_t value);
std::wstring ToText(std::int64_t value);
std::wstring ToText(double value, int decimals);

// One argument of Format.
using FormatArg = std::variant<std::int64_t, double, std::wstring_view>;

// printf-style formatting with a literal pattern, independent of the locale.
// Supported: %d %i %ld %li %u %lu %x %X %c %s %ls %S %f %e %g with flags
// (- + space 0 #), width and precision (also '*'), and %%. Integer arguments
// are taken as 32-bit values for %d/%i/%ld (the product's long is 32-bit),
// so a value above 2^31-1 wraps as it did there. A missing argument formats
// as nothing; a user's or a file's text is only ever an argument, never the
// pattern.
std::wstring FormatArgs(std::wstring_view pattern, const std::vector<FormatArg>& args);

namespace detail {
inline FormatArg ToFormatArg(int v) { return std::int64_t{v}; }
inline FormatArg ToFormatArg(long v) { return std::int64_t{v}; }
inline FormatArg ToFormatArg(long long v) { return std::int64_t{v}; }
inline FormatArg ToFormatArg(unsigned v) { return std::int64_t{v}; }
inline FormatArg ToFormatArg(unsigned long v) { return static_cast<std::int64_t>(v); }
inline FormatArg ToFormatArg(double v) { return v; }
inline FormatArg ToFormatArg(wchar_t v) { return std::int64_t{v}; }
inline FormatArg ToFormatArg(const std::wstring& v) { return std::wstring_view(v); }
inline FormatArg ToFormatArg(std::wstring_view v) { return v; }
inline FormatArg ToFormatArg(const wchar_t* v) { return std::wstring_view(v ? v : L""); }
} // namespace detail

template <typename... Args>
std::wstring Format(std::wstring_view pattern, const Args&... args) {
    return FormatArgs(pattern, {detail::ToFormatArg(args)...});
}

// UTF-8 for file names and for the libraries; invalid UTF-8 bytes decode as U+FFFD.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

// The hash of a map keyed by text that is asked with a view, so that a
// look-up copies nothing: std::unordered_map<std::wstring, T, TextHash,
// std::equal_to<>>.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::wstring_view text) const noexcept { return std::hash<std::wstring_view>{}(text); }
};

} // namespace platform
