/*
 * Gives wide strings a set of helpers: search and cutting by signed 32-bit positions, splitting
 * and joining on a separator, case mapping, number reading and writing, printf-style formatting
 * and UTF-8 conversion. Formatting runs in one direction: FormatArgs parses each percent sequence
 * into a Spec, takes the arguments in order, hands them to FormatInteger or FormatFloating, and
 * Pad brings the result to its width. Case mapping uses fixed ranges and tables, and numbers go
 * through to_chars or a "C" locale, so the process locale changes none of it. The one thing kept
 * between calls is that locale, which Atof creates on first use; Tokenize leaves its progress with
 * the caller.
 */
#include "platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <locale.h>
#include <stdlib.h>

namespace platform {
namespace {

// Atol skips these six characters before a number. They are the same six as in kWhitespace, so a
// change to one set should be made in both or trimming and number reading will disagree.
bool IsSpace(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\v' || c == L'\f';
}

constexpr std::wstring_view kWhitespace = L" \t\r\n\v\f";

// Turns a signed position or count into one that substr accepts: -3 becomes 0, and 12 for a text
// of 5 becomes 5. The negative test has to come before the cast, because a negative value cast to
// size_t is huge and would end up as size instead of 0.
std::size_t Clamp(std::int32_t value, std::size_t size) {
    if (value < 0) {
        return 0;
    }
    return std::min(static_cast<std::size_t>(value), size);
}

std::wstring Widen(std::string_view ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

} // namespace

// Returns the index of the first match at or after start, or -1. A negative start searches from
// the beginning, and a start past the end finds nothing.
std::int32_t Find(std::wstring_view text, std::wstring_view what, std::int32_t start) {
    if (start < 0) {
        start = 0;
    }
    if (static_cast<std::size_t>(start) > text.size()) {
        return -1;
    }
    auto pos = text.find(what, static_cast<std::size_t>(start));
    // An empty search text matches at start itself, but not at the very end: in "abc" it is found
    // at 1 when start is 1, and gives -1 when start is 3.
    if (pos == std::wstring_view::npos || (what.empty() && pos >= text.size())) {
        return -1;
    }
    return static_cast<std::int32_t>(pos);
}

std::int32_t Find(std::wstring_view text, wchar_t what, std::int32_t start) {
    // The view points at the by-value parameter, which lives until this call returns, so no copy
    // of the character is needed.
    return Find(text, std::wstring_view(&what, 1), start);
}

std::int32_t ReverseFind(std::wstring_view text, wchar_t what) {
    auto pos = text.rfind(what);
    return pos == std::wstring_view::npos ? -1 : static_cast<std::int32_t>(pos);
}

std::wstring Mid(std::wstring_view text, std::int32_t first) {
    return std::wstring(text.substr(Clamp(first, text.size())));
}

// A negative first is moved to 0 without shortening count, so Mid("hello", -2, 3) is "hel". A
// count that runs past the end is cut by substr.
std::wstring Mid(std::wstring_view text, std::int32_t first, std::int32_t count) {
    if (count <= 0) {
        return {};
    }
    std::size_t from = Clamp(first, text.size());
    return std::wstring(text.substr(from, static_cast<std::size_t>(count)));
}

std::wstring Left(std::wstring_view text, std::int32_t count) {
    return std::wstring(text.substr(0, Clamp(count, text.size())));
}

std::wstring Right(std::wstring_view text, std::int32_t count) {
    // With n held to the length, the subtraction below cannot wrap; a count larger than the text
    // returns all of it.
    std::size_t n = Clamp(count, text.size());
    return std::wstring(text.substr(text.size() - n));
}

// Replaces non-overlapping matches from left to right and returns their number: "aaa" with "aa"
// turned into "b" becomes "ba", count 1. The result is built apart and text is assigned only after
// the search ends, so from and to may themselves be views into text.
std::int32_t Replace(std::wstring& text, std::wstring_view from, std::wstring_view to) {
    // An empty pattern would match at pos without moving it forward, and the loop below would
    // never end.
    if (from.empty()) {
        return 0;
    }
    std::int32_t count = 0;
    std::wstring result;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(from, pos);
        if (hit == std::wstring::npos) {
            break;
        }
        result.append(text, pos, hit - pos);
        result.append(to);
        // The search resumes behind the match in the old text, so inserted text is not searched
        // again and replacing "a" by "aa" terminates.
        pos = hit + from.size();
        ++count;
    }
    // Without a match text is left untouched; otherwise the tail behind the last match still has
    // to be added.
    if (count > 0) {
        result.append(text, pos, std::wstring::npos);
        text = std::move(result);
    }
    return count;
}

std::int32_t Replace(std::wstring& text, wchar_t from, wchar_t to) {
    std::int32_t count = 0;
    for (auto& c : text) {
        if (c == from) {
            c = to;
            ++count;
        }
    }
    return count;
}

std::int32_t Remove(std::wstring& text, wchar_t what) {
    auto before = text.size();
    // std::remove moves the kept characters forward in their order and returns the new end; erase
    // then cuts off the leftover tail.
    text.erase(std::remove(text.begin(), text.end(), what), text.end());
    return static_cast<std::int32_t>(before - text.size());
}

std::int32_t Count(std::wstring_view text, wchar_t what) {
    return static_cast<std::int32_t>(std::count(text.begin(), text.end(), what));
}

std::wstring TrimLeft(std::wstring_view text, std::wstring_view characters) {
    auto pos = text.find_first_not_of(characters);
    // No position means that text is empty or consists of trimmed characters alone; both give an
    // empty string.
    return pos == std::wstring_view::npos ? std::wstring() : std::wstring(text.substr(pos));
}

std::wstring TrimRight(std::wstring_view text, std::wstring_view characters) {
    auto pos = text.find_last_not_of(characters);
    return pos == std::wstring_view::npos ? std::wstring() : std::wstring(text.substr(0, pos + 1));
}

std::wstring Trim(std::wstring_view text, std::wstring_view characters) {
    // The inner call returns a temporary string that lives until the whole expression is done, and
    // TrimLeft returns a copy, so no view outlives its text.
    return TrimLeft(TrimRight(text, characters), characters);
}

std::wstring Trim(std::wstring_view text) { return Trim(text, kWhitespace); }
std::wstring TrimLeft(std::wstring_view text) { return TrimLeft(text, kWhitespace); }
std::wstring TrimRight(std::wstring_view text) { return TrimRight(text, kWhitespace); }

// Yields one piece more than there are separators, empty ones included: "a;;b;" gives "a", "",
// "b", "", and an empty text gives a single empty piece.
std::vector<std::wstring> Split(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> pieces;
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = text.find(separator, pos);
        if (hit == std::wstring_view::npos) {
            pieces.emplace_back(text.substr(pos));
            return pieces;
        }
        pieces.emplace_back(text.substr(pos, hit - pos));
        pos = hit + 1;
    }
}

// Reads back what JoinItems writes, provided that no item contains the separator. Just one empty
// last piece is dropped: "a;b;" gives "a" and "b", "a;;" gives "a" and "", and an empty text gives
// no items.
std::vector<std::wstring> SplitItems(std::wstring_view text, wchar_t separator) {
    std::vector<std::wstring> items = Split(text, separator);
    if (!items.empty() && items.back().empty()) {
        items.pop_back();
    }
    return items;
}

// The separator follows every item, the last one too. This keeps an empty list ("") apart from a
// list of one empty item (";").
std::wstring JoinItems(const std::vector<std::wstring>& items, wchar_t separator) {
    std::wstring joined;
    for (const auto& item : items) {
        joined += item;
        joined += separator;
    }
    return joined;
}

// Fetches piece number index, counted from 0, without splitting the whole text. An index beyond
// the last piece returns false and leaves piece empty, while an existing empty piece returns true:
// in "a;" index 1 is such a piece. text must not be a view of piece, which is cleared before text
// is read.
bool ExtractSubString(std::wstring& piece, std::wstring_view text, std::int32_t index, wchar_t separator) {
    piece.clear();
    if (index < 0) {
        return false;
    }
    std::size_t pos = 0;
    for (std::int32_t i = 0; i < index; ++i) {
        std::size_t hit = text.find(separator, pos);
        if (hit == std::wstring_view::npos) {
            return false;
        }
        pos = hit + 1;
    }
    std::size_t end = text.find(separator, pos);
    piece = std::wstring(text.substr(pos, end == std::wstring_view::npos ? std::wstring_view::npos : end - pos));
    return true;
}

// Returns the next run of non-delimiters and moves position behind it. Start with position 0 and
// repeat until it becomes -1; tokens are never empty, as runs of delimiters are skipped. For
// "a,,b" with "," the calls give "a" (position 2), "b" (position 4), then an empty string and -1.
std::wstring Tokenize(std::wstring_view text, std::wstring_view delimiters, std::int32_t& position) {
    if (position < 0 || static_cast<std::size_t>(position) >= text.size()) {
        position = -1;
        return {};
    }
    std::size_t start = text.find_first_not_of(delimiters, static_cast<std::size_t>(position));
    if (start == std::wstring_view::npos) {
        position = -1;
        return {};
    }
    std::size_t end = text.find_first_of(delimiters, start);
    if (end == std::wstring_view::npos) {
        end = text.size();
    }
    // Steps over the one delimiter that ended the token, but not past the end. A last token leaves
    // position at text.size(), so it is still returned with a valid position and the next call
    // reports the end.
    position = static_cast<std::int32_t>(std::min(end + 1, text.size()));
    return std::wstring(text.substr(start, end - start));
}

// Covers ASCII, the Latin-1 letters and four pairs outside Latin-1; other characters come back
// unchanged, among them 0xDF, which has no single capital in this table. ToLower is the mirror
// image, so a pair added here belongs there too.
wchar_t ToUpper(wchar_t c) {
    if (c >= L'a' && c <= L'z') {
        return static_cast<wchar_t>(c - 32);
    }
    // Latin-1 small letters à..þ except the division sign map 32 down.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return static_cast<wchar_t>(c - 32);
    }
    switch (c) {
    case 0x0161: return 0x0160; // š
    case 0x0153: return 0x0152; // œ
    case 0x017E: return 0x017D; // ž
    case 0x00FF: return 0x0178; // ÿ
    default: return c;
    }
}

wchar_t ToLower(wchar_t c) {
    if (c >= L'A' && c <= L'Z') {
        return static_cast<wchar_t>(c + 32);
    }
    // The Latin-1 capitals lie 32 below their small letters; 0xD7 in their midst is the
    // multiplication sign and stays as it is.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<wchar_t>(c + 32);
    }
    switch (c) {
    case 0x0160: return 0x0161;
    case 0x0152: return 0x0153;
    case 0x017D: return 0x017E;
    case 0x0178: return 0x00FF;
    default: return c;
    }
}

std::wstring ToUpper(std::wstring_view text) {
    std::wstring result(text);
    for (auto& c : result) {
        c = ToUpper(c);
    }
    return result;
}

std::wstring ToLower(std::wstring_view text) {
    std::wstring result(text);
    for (auto& c : result) {
        c = ToLower(c);
    }
    return result;
}

// Orders by the lower-case code values, not by the rules of a language, and returns -1, 0 or 1.
// When one text is the beginning of the other, the shorter comes first.
int CompareNoCase(std::wstring_view a, std::wstring_view b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        wchar_t ca = ToLower(a[i]);
        wchar_t cb = ToLower(b[i]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) { return CompareNoCase(a, b) == 0; }

bool StartsWith(std::wstring_view text, std::wstring_view prefix) { return text.starts_with(prefix); }
bool EndsWith(std::wstring_view text, std::wstring_view suffix) { return text.ends_with(suffix); }
bool IsAsciiDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// An empty text is no number here, and a sign or a space makes the answer false.
bool IsAllDigits(std::wstring_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t c) { return IsAsciiDigit(c); });
}

// Reads leading whitespace, one optional sign and then digits up to the first other character: "
// -12abc" gives -12, and a text without digits gives 0. Values outside 32 bits stop at the nearest
// limit.
std::int32_t Atol(std::wstring_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsSpace(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    std::int64_t value = 0;
    // One above the largest int32, so that -2147483648 can still be reached after negation.
    // Holding value here at each digit also keeps the next multiplication by 10 well inside 64
    // bits, however many digits follow.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - L'0');
        if (value > kLimit) {
            value = kLimit;
        }
    }
    if (negative) {
        value = -value;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Text behind the number is ignored and a text without a number gives 0, so "12.5 m" is 12.5 and
// "1,5" is 1.
double Atof(std::wstring_view text) {
    // strtod of the "C" locale reads exactly what atof reads (decimal and hexadecimal numbers,
    // infinity, NaN) whatever the process locale is. No number holds a character outside ASCII
    // (nor a NUL), so the text is handed over up to the first such character.
    static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    std::string ascii;
    ascii.reserve(std::min<std::size_t>(text.size(), 64));
    for (wchar_t c : text) {
        // wchar_t may be signed, so the first test stops at negative values as well as at NUL.
        if (c <= 0 || c >= 0x80) {
            break;
        }
        ascii += static_cast<char>(c);
    }
    return strtod_l(ascii.c_str(), nullptr, kCLocale);
}

// The explicit 64-bit value selects the other overload; passing value as it is would call this
// function again.
std::wstring ToText(std::int32_t value) { return ToText(std::int64_t{value}); }

std::wstring ToText(std::int64_t value) {
    // The longest 64-bit value has 20 characters with its sign, so to_chars cannot run out of room
    // and its error code needs no check.
    char buffer[32];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    return Widen(std::string_view(buffer, static_cast<std::size_t>(ptr - buffer)));
}

// The star takes decimals as the precision, so 2.5 with 2 decimals gives "2.50".
std::wstring ToText(double value, int decimals) { return Format(L"%.*f", decimals, value); }

namespace {

// One parsed percent sequence. A width of 0 asks for no padding, and a precision of -1 means that
// none was given, which differs from 0: the conversions then use their defaults.
struct Spec {
    bool left = false;
    bool plus = false;
    bool space = false;
    bool zero = false;
    bool alternate = false;
    int width = 0;
    int precision = -1;
    wchar_t conversion = 0;
};

// Lets an integer conversion accept a floating argument, cut toward zero (2.9 gives 2). A string
// argument counts as 0, so a mismatch between pattern and arguments still yields output.
std::int64_t ArgAsInteger(const FormatArg& arg) {
    if (auto* i = std::get_if<std::int64_t>(&arg)) {
        return *i;
    }
    if (auto* d = std::get_if<double>(&arg)) {
        return static_cast<std::int64_t>(*d);
    }
    return 0;
}

double ArgAsDouble(const FormatArg& arg) {
    if (auto* d = std::get_if<double>(&arg)) {
        return *d;
    }
    if (auto* i = std::get_if<std::int64_t>(&arg)) {
        return static_cast<double>(*i);
    }
    return 0.0;
}

// Pads a converted field to its width: sign and digits are kept apart so that
// zero padding goes between them, as printf does.
std::wstring Pad(const Spec& spec, std::wstring sign, std::wstring body, bool allowZero) {
    std::size_t length = sign.size() + body.size();
    std::size_t width = spec.width > 0 ? static_cast<std::size_t>(spec.width) : 0;
    if (length >= width) {
        return sign + body;
    }
    std::size_t fill = width - length;
    // Left alignment is tested first and so wins over the zero flag, as in printf.
    if (spec.left) {
        return sign + body + std::wstring(fill, L' ');
    }
    if (spec.zero && allowZero) {
        return sign + std::wstring(fill, L'0') + body;
    }
    return std::wstring(fill, L' ') + sign + body;
}

// Writes the low 32 bits of value, signed for d and i and unsigned for the rest: -1 gives "-1"
// with %d, "4294967295" with %u and "ffffffff" with %x.
std::wstring FormatInteger(const Spec& spec, std::int64_t value) {
    std::wstring sign;
    std::wstring digits;
    char buffer[40];
    wchar_t c = spec.conversion;
    if (c == L'd' || c == L'i') {
        // The product's int and long are 32-bit.
        std::int32_t v = static_cast<std::int32_t>(value);
        // Negated in 64 bits, because the magnitude of -2147483648 does not fit in 32.
        std::int64_t magnitude = v < 0 ? -std::int64_t{v} : std::int64_t{v};
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        (void)ec;
        digits = Widen(std::string_view(buffer, static_cast<std::size_t>(ptr - buffer)));
        if (v < 0) {
            sign = L"-";
        } else if (spec.plus) {
            sign = L"+";
        } else if (spec.space) {
            sign = L" ";
        }
    } else {
        std::uint32_t v = static_cast<std::uint32_t>(value);
        int base = (c == L'x' || c == L'X') ? 16 : (c == L'o' ? 8 : 10);
        auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, base);
        (void)ec;
        digits = Widen(std::string_view(buffer, static_cast<std::size_t>(ptr - buffer)));
        if (c == L'X') {
            digits = ToUpper(digits);
        }
        // The prefix travels in the sign slot so that zero padding goes behind it: %#06x of 255
        // gives "0x00ff". Zero gets no prefix.
        if (spec.alternate && v != 0 && base == 16) {
            sign = c == L'X' ? L"0X" : L"0x";
        }
    }
    if (spec.precision >= 0) {
        // As in printf, the value 0 with precision 0 prints no digits at all; only sign and
        // padding remain.
        if (spec.precision == 0 && digits == L"0") {
            digits.clear();
        }
        if (digits.size() < static_cast<std::size_t>(spec.precision)) {
            digits.insert(0, static_cast<std::size_t>(spec.precision) - digits.size(), L'0');
        }
    }
    // A given precision already sets the number of zeros and turns the zero flag off: %06.3d of 5
    // gives three spaces and "005".
    return Pad(spec, sign, digits, spec.precision < 0);
}

std::wstring FormatFloating(const Spec& spec, double value) {
    std::wstring sign;
    // signbit also catches -0.0, which a comparison with 0 would miss. The sign is taken off here
    // so that Pad can put zeros between it and the digits.
    if (std::signbit(value) && !std::isnan(value)) {
        sign = L"-";
        value = -value;
    } else if (spec.plus) {
        sign = L"+";
    } else if (spec.space) {
        sign = L" ";
    }
    // These have no digits to fill with zeros, so the zero flag is ignored and spaces are used.
    if (std::isinf(value) || std::isnan(value)) {
        return Pad(spec, sign, std::isnan(value) ? L"nan" : L"inf", false);
    }
    int precision = spec.precision < 0 ? 6 : spec.precision;
    std::chars_format format = std::chars_format::fixed;
    wchar_t c = spec.conversion;
    if (c == L'e' || c == L'E') {
        format = std::chars_format::scientific;
    } else if (c == L'g' || c == L'G') {
        format = std::chars_format::general;
        // %g counts significant digits and needs at least one, so printf treats 0 as 1.
        if (precision == 0) {
            precision = 1;
        }
    }
    char buffer[400];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    // to_chars fails when the text does not fit the buffer, as for 1e200 with 300 decimals, which
    // needs 502 characters. The field then shows a question mark at its usual width.
    if (ec != std::errc()) {
        return Pad(spec, sign, L"?", false);
    }
    std::wstring body = Widen(std::string_view(buffer, static_cast<std::size_t>(ptr - buffer)));
    if (format != std::chars_format::fixed) {
        // printf writes at least two exponent digits ("1e+05"), to_chars as few as needed.
        auto e = body.find(L'e');
        // A tail of three characters, such as "e+5", has a single exponent digit; the zero goes in
        // behind the sign and makes it "e+05".
        if (e != std::wstring::npos && body.size() - e == 3) {
            body.insert(e + 2, 1, L'0');
        }
        if (c == L'E' || c == L'G') {
            body = ToUpper(body);
        }
    }
    // The # flag keeps the decimal point even without decimals: %#.0f of 3 gives "3.".
    if (spec.alternate && precision == 0 && body.find(L'.') == std::wstring::npos) {
        body += L'.';
    }
    return Pad(spec, sign, body, true);
}

} // namespace

// Expands pattern with printf-style conversions. Each value is checked by its stored type, so a
// missing or mismatched argument gives a default (0, a space for %c, an empty text for %s) and
// surplus arguments are ignored. In each pass i ends on the last character used, and the loop's
// own increment moves on from there.
std::wstring FormatArgs(std::wstring_view pattern, const std::vector<FormatArg>& args) {
    std::wstring out;
    std::size_t next = 0;
    // Hands out the arguments strictly in order. A star for width or precision uses one up too, so
    // %*.*f takes width, precision and value in that order.
    auto take = [&]() -> const FormatArg* { return next < args.size() ? &args[next++] : nullptr; };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        wchar_t c = pattern[i];
        if (c != L'%') {
            out += c;
            continue;
        }
        // Remembered so that a sequence that is cut off or unknown can be copied out exactly as
        // written.
        std::size_t start = i;
        ++i;
        if (i >= pattern.size()) {
            out += L'%';
            break;
        }
        if (pattern[i] == L'%') {
            out += L'%';
            continue;
        }
        Spec spec;
        // Flags may come in any order and repeat. A leading 0 is taken here as a flag, so %05d has
        // the zero flag and width 5.
        for (; i < pattern.size(); ++i) {
            wchar_t f = pattern[i];
            if (f == L'-') {
                spec.left = true;
            } else if (f == L'+') {
                spec.plus = true;
            } else if (f == L' ') {
                spec.space = true;
            } else if (f == L'0') {
                spec.zero = true;
            } else if (f == L'#') {
                spec.alternate = true;
            } else {
                break;
            }
        }
        if (i < pattern.size() && pattern[i] == L'*') {
            const FormatArg* a = take();
            int w = a ? static_cast<int>(ArgAsInteger(*a)) : 0;
            // A negative width from an argument means left alignment in the positive width, as in
            // printf.
            if (w < 0) {
                spec.left = true;
                w = -w;
            }
            spec.width = w;
            ++i;
        } else {
            for (; i < pattern.size() && IsAsciiDigit(pattern[i]); ++i) {
                // The cap at every digit keeps a long run of digits from overflowing the int, and
                // bounds the padding that a pattern can ask for.
                spec.width = std::min(spec.width * 10 + (pattern[i] - L'0'), 4096);
            }
        }
        if (i < pattern.size() && pattern[i] == L'.') {
            ++i;
            // A point without digits means precision 0, so %.f prints no decimals.
            spec.precision = 0;
            if (i < pattern.size() && pattern[i] == L'*') {
                const FormatArg* a = take();
                int p = a ? static_cast<int>(ArgAsInteger(*a)) : 0;
                // A negative precision argument counts as none given.
                spec.precision = p < 0 ? -1 : std::min(p, 300);
                ++i;
            } else {
                for (; i < pattern.size() && IsAsciiDigit(pattern[i]); ++i) {
                    spec.precision = std::min(spec.precision * 10 + (pattern[i] - L'0'), 300);
                }
            }
        }
        // Length modifiers carry no meaning here: every integer is 32-bit.
        while (i < pattern.size() && (pattern[i] == L'l' || pattern[i] == L'h')) {
            ++i;
        }
        if (i >= pattern.size()) {
            out.append(pattern.substr(start));
            break;
        }
        spec.conversion = pattern[i];
        const FormatArg* arg = nullptr;
        switch (spec.conversion) {
        case L'd':
        case L'i':
        case L'u':
        case L'x':
        case L'X':
        case L'o':
            arg = take();
            out += FormatInteger(spec, arg ? ArgAsInteger(*arg) : 0);
            break;
        case L'f':
        case L'F':
        case L'e':
        case L'E':
        case L'g':
        case L'G':
            arg = take();
            out += FormatFloating(spec, arg ? ArgAsDouble(*arg) : 0.0);
            break;
        case L'c':
            arg = take();
            out += Pad(spec, L"", std::wstring(1, static_cast<wchar_t>(arg ? ArgAsInteger(*arg) : L' ')), false);
            break;
        case L's':
        case L'S': {
            arg = take();
            std::wstring text;
            if (arg) {
                // Only a string argument is printed; a number given to %s leaves the field empty
                // rather than being converted.
                if (auto* s = std::get_if<std::wstring_view>(arg)) {
                    text = std::wstring(*s);
                }
            }
            // The precision is the largest number of characters taken, so %.3s of "wall" gives
            // "wal".
            if (spec.precision >= 0 && text.size() > static_cast<std::size_t>(spec.precision)) {
                text.resize(static_cast<std::size_t>(spec.precision));
            }
            out += Pad(spec, L"", text, false);
            break;
        }
        default:
            // An unknown conversion is copied as it stands.
            out.append(pattern.substr(start, i - start + 1));
            break;
        }
    }
    return out;
}

// Encodes each wchar_t as one code point in one to four bytes: 0xE9 becomes C3 A9 and 0x20AC
// becomes E2 82 AC.
std::string ToUtf8(std::wstring_view text) {
    std::string out;
    out.reserve(text.size());
    for (wchar_t wc : text) {
        auto c = static_cast<std::uint32_t>(wc);
        // Surrogates and values above the Unicode range have no UTF-8 form and become U+FFFD. A
        // negative wchar_t lands here too, since the cast makes it a large number.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Decodes bytes without ever failing: what is not valid UTF-8 becomes U+FFFD. The first byte sets
// the length and the smallest value that length may encode.
std::wstring FromUtf8(std::string_view bytes) {
    std::wstring out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        std::uint32_t c = 0;
        std::size_t extra = 0;
        std::uint32_t minimum = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
            minimum = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
            minimum = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
            minimum = 0x10000;
        } else {
            // A continuation byte without a start, or a byte that cannot begin a sequence, is
            // replaced singly.
            out += L'\xFFFD';
            ++i;
            continue;
        }
        bool valid = true;
        for (std::size_t k = 1; valid && k <= extra; ++k) {
            if (i + k >= bytes.size()) {
                valid = false;
                break;
            }
            auto cont = static_cast<unsigned char>(bytes[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            c = (c << 6) | (cont & 0x3F);
        }
        // Beyond broken or cut-off sequences this rejects overlong forms, surrogates and values
        // past U+10FFFF. C0 80, for example, decodes to 0, below the minimum of 0x80 for two
        // bytes.
        if (!valid || c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += L'\xFFFD';
            // Only the first byte is skipped, so a good character behind a broken sequence
            // survives: C3 41 gives U+FFFD and "A".
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += extra + 1;
    }
    return out;
}

} // namespace platform
