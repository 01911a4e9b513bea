#include "model/ElementLine.h"

#include "platform/Text.h"
#include "project/ProjectData.h"

#include <algorithm>
#include <iterator>

namespace {

LineFieldCheck*& ActiveCheck() {
    thread_local LineFieldCheck* check = nullptr;
    return check;
}

std::int32_t& GivenIds() {
    thread_local std::int32_t given = 0;
    return given;
}

void NoteDamage() {
    if (LineFieldCheck* check = ActiveCheck()) {
        check->MarkDamaged();
    }
}

// The field as "%ld" and "%i" write it: an optional sign and digits, with a
// value that fits in 32 bits. Such a field's value is what Atol reads.
bool IsWrittenNumber(std::wstring_view field, std::int32_t& value) {
    const bool negative = field.starts_with(L'-');
    if (negative || field.starts_with(L'+')) {
        field.remove_prefix(1);
    }
    if (field.empty()) {
        return false;
    }
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    std::int64_t magnitude = 0;
    for (wchar_t c : field) {
        if (c < L'0' || c > L'9') {
            return false;
        }
        magnitude = magnitude * 10 + (c - L'0');
        if (magnitude > limit) {
            return false;
        }
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

void CheckFlag(std::wstring_view field) {
    if (field != L"true" && field != L"false") {
        NoteDamage();
    }
}

// Where the field at the front of the line ends (its ";"), npos without one.
// Fields are a few characters long: a plain loop finds the end sooner than a
// library search that first sets itself up for long texts.
std::size_t FieldEnd(std::wstring_view line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == L';') {
            return i;
        }
    }
    return std::wstring_view::npos;
}

// Whether the line begins with the short text, compared in place: the
// library compare is a call per field for a handful of characters.
bool BeginsWith(std::wstring_view line, std::wstring_view text) {
    if (line.size() < text.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (line[i] != text[i]) {
            return false;
        }
    }
    return true;
}

// A number field as the writers write it, read in one pass: its length with
// its ";" and its value, or 0 for any other field (which the careful reading
// then takes). At most ten digits, so the magnitude cannot overflow before
// the 32-bit test; a longer written number is beyond 32 bits anyway, and the
// careful reading finds that too.
std::size_t WrittenNumberField(std::wstring_view line, std::int32_t& value) {
    std::size_t at = 0;
    const bool negative = !line.empty() && line[0] == L'-';
    if (negative || (!line.empty() && line[0] == L'+')) {
        at = 1;
    }
    const std::size_t digits = at;
    std::int64_t magnitude = 0;
    while (at < line.size() && at - digits < 10 && line[at] >= L'0' && line[at] <= L'9') {
        magnitude = magnitude * 10 + (line[at] - L'0');
        ++at;
    }
    const std::int64_t limit = negative ? std::int64_t{2147483648} : std::int64_t{2147483647};
    if (at == digits || at >= line.size() || line[at] != L';' || magnitude > limit) {
        return 0;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return at + 1;
}

} // namespace

LineFieldCheck::LineFieldCheck() : previous_(ActiveCheck()) {
    ActiveCheck() = this;
}

LineFieldCheck::~LineFieldCheck() {
    ActiveCheck() = previous_;
}

std::wstring_view TakeLineField(std::wstring_view& line) {
    const std::size_t end = FieldEnd(line);
    if (end == std::wstring_view::npos) {
        NoteDamage();
        return {};
    }
    std::wstring_view field = line.substr(0, end);
    line.remove_prefix(end + 1);
    return field;
}

std::int32_t TakeLineNumber(std::wstring_view& line) {
    std::int32_t value = 0;
    if (std::size_t length = WrittenNumberField(line, value)) {
        line.remove_prefix(length);
        return value;
    }
    const std::size_t end = FieldEnd(line);
    if (end == std::wstring_view::npos) {
        NoteDamage();
        return 0;
    }
    const std::wstring_view field = line.substr(0, end);
    line.remove_prefix(end + 1);
    // Not as the writers write it: read as atol reads it and, under a check, damage.
    if (IsWrittenNumber(field, value)) {
        return value;
    }
    NoteDamage();
    return platform::Atol(field);
}

std::wstring TakeLineText(std::wstring_view& line) {
    return std::wstring(TakeLineField(line));
}

bool TakeLineFlag(std::wstring_view& line) {
    // The two fields the writers write, taken whole.
    static constexpr std::wstring_view kTrue = L"true;";
    static constexpr std::wstring_view kFalse = L"false;";
    if (BeginsWith(line, kTrue)) {
        line.remove_prefix(kTrue.size());
        return true;
    }
    if (BeginsWith(line, kFalse)) {
        line.remove_prefix(kFalse.size());
        return false;
    }
    const std::size_t end = FieldEnd(line);
    if (end == std::wstring_view::npos) {
        NoteDamage();
        return false;
    }
    const std::wstring_view field = line.substr(0, end);
    line.remove_prefix(end + 1);
    CheckFlag(field);
    return field.starts_with(L"true");
}

bool TakeLeadingFlag(std::wstring_view& line) {
    const bool flag = line.starts_with(L"true");
    const bool present = line.find(L';') != std::wstring_view::npos;
    const std::wstring_view field = TakeLineField(line);
    if (present && ActiveCheck()) {
        CheckFlag(field);
    }
    return flag;
}

std::int32_t IdsGivenToRecords() {
    return GivenIds();
}

std::int32_t TakeLineId(std::wstring_view& line) {
    std::int32_t id = TakeLineNumber(line);
    if (id == -1) {
        id = NextElementId();
        ++GivenIds();
        if (LineFieldCheck* check = ActiveCheck()) {
            check->MarkRepaired();
        }
    }
    RaiseElementId(id);
    return id;
}

std::wstring_view DecimalDigits(std::int32_t value, DecimalRoom& room) {
    // The digits from the last, into room for the longest, "-2147483648".
    wchar_t* const end = room.data() + room.size();
    wchar_t* at = end;
    // The magnitude as unsigned, which holds that of the 32-bit minimum too.
    std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
    do {
        *--at = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) {
        *--at = L'-';
    }
    return {at, static_cast<std::size_t>(end - at)};
}

void AppendLineNumber(std::wstring& line, std::int32_t value) {
    DecimalRoom room;
    // One character at a time: cheaper than a copy for so few.
    for (wchar_t c : DecimalDigits(value, room)) {
        line += c;
    }
    line += L';';
}

void AppendLineText(std::wstring& line, std::wstring_view text) {
    // A text seldom holds a line break: up to the first one it goes in whole.
    std::size_t plain = 0;
    while (plain < text.size() && text[plain] != L'\r' && text[plain] != L'\n') {
        ++plain;
    }
    if (plain > 0) {
        line.append(text.substr(0, plain));
    }
    for (std::size_t i = plain; i < text.size(); ++i) {
        if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') {
            continue;
        }
        line += text[i] == L'\n' || text[i] == L'\r' ? L' ' : text[i];
    }
    line += L';';
}

void AddToNumberInLine(std::wstring& line, std::int32_t position, std::int32_t delta) {
    std::size_t at = static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, std::int64_t(line.size())));
    std::wstring_view tail = std::wstring_view(line).substr(at);
    std::wstring_view rest = tail;
    std::int32_t number = TakeLineNumber(rest);
    // The sum wraps at 32 bits as the stored numbers' own arithmetic did.
    auto sum = static_cast<std::int32_t>(static_cast<std::uint32_t>(number) + static_cast<std::uint32_t>(delta));
    std::wstring result(line, 0, at);
    AppendLineNumber(result, sum);
    result += rest;
    line = std::move(result);
}
