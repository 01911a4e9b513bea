/*
 * Reads and writes the common fields of drawn elements as ';'-separated lines, and holds the
 * shared resets of supply and reference and the helpers for fields and names. Fields are taken
 * from the front of a line in a fixed order, so the order of the calls is the file layout. The
 * running number is not part of the line: each read raises the caller's counter and keeps the
 * result.
 */
#include "upgrade/to11/ElementBases.h"

#include "model/ElementLine.h"

#include <limits>

namespace TranslateTo11Data {
namespace {

// The grid step of the box and module pages, and where a point nearer the
// page's edge snaps down instead of up.
constexpr std::int32_t kGrid = 10;
constexpr std::int32_t kSnapDownFromX = 715;
constexpr std::int32_t kSnapDownFromY = 415;

std::int32_t Snapped(std::int32_t value, std::int32_t snapDownFrom) {
    if (value % kGrid == 0) {
        return value;
    }
    // Truncating toward zero: down for positive values, up for negative ones.
    const std::int32_t truncated = value / kGrid * kGrid;
    // The truncated value is tested, not the value itself: x 718 gives 710, which is below 715,
    // and goes up to 720, while 723 gives 720 and stays there.
    if (value > 0 && truncated < snapDownFrom) {
        return truncated + kGrid;
    }
    return truncated;
}

void AppendFlagLast(std::wstring& line, bool flag) {
    line += flag ? L";true;\n" : L";false;\n";
}

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

} // namespace

void CQuorvantelixDraw::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    x2 = TakeLineNumber(line);
    y2 = TakeLineNumber(line);
    mirrored = TakeLeadingFlag(line);
    TakeRunningNumber(counter);
}

void CQuorvantelixDraw::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, x2);
    // Written bare because AppendFlagLast begins with the ';': 40 and a set flag end the line as
    // "40;true;".
    line += std::to_wstring(y2);
    AppendFlagLast(line, mirrored);
}

void CQuorvantelixDraw::CopyValues(const CQuorvantelixDraw& other) {
    x1 = other.x1;
    y1 = other.y1;
    x2 = other.x2;
    y2 = other.y2;
    kind = other.kind;
    typeName = other.typeName;
    mirrored = other.mirrored;
    textSize = other.textSize;
    group = other.group;
    // The number is copied as well, so both objects then have the same one and no counter moves.
    runningNumber = other.runningNumber;
}

void CQuorvantelixDraw::ReadTextRecord(std::wstring_view& line, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    x2 = TakeLineNumber(line);
    y2 = TakeLineNumber(line);
    textSize = TakeLineNumber(line);
    // The record read has no group field, but WriteTextRecord writes one before the text. A
    // written record therefore has one field more and does not fit this method again.
    group = 0;
    typeName = TakeLineText(line);
    TakeRunningNumber(counter);
}

void CQuorvantelixDraw::WriteTextRecord(std::wstring& line) const {
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, x2);
    AppendLineNumber(line, y2);
    AppendLineNumber(line, textSize);
    AppendLineNumber(line, group);
    AppendLineText(line, typeName);
    line += L'\n';
}

void CQuorvantelixDraw::SnapToGrid() {
    x1 = Snapped(x1, kSnapDownFromX);
    y1 = Snapped(y1, kSnapDownFromY);
}

// The counter holds the last number given out, so it is raised first: 7 gives 8. The test for the
// maximum avoids signed overflow, which is undefined in C++.
void CQuorvantelixDraw::TakeRunningNumber(std::int32_t& counter) {
    // The counter wraps as the 32-bit counter it stands for did.
    counter =
        counter == std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::min() : counter + 1;
    runningNumber = counter;
}

bool CSituatieschemaObject::IsSuppliedBy(std::wstring_view text) const {
    // Without the first test, an empty text would match the elements that have no supply.
    return !text.empty() && text == supply;
}

void CSituatieschemaObject::ResetSupply(bool direct) {
    switchedSupply = false;
    supply.clear();
    secondSupply.clear();
    directSupply = direct;
}

void CSituatieschemaObject::ResetReference() {
    referenceFlag = false;
    firstReference.clear();
    secondReference.clear();
}

// Only looks at the field and leaves the line as it is. An empty answer means either an empty
// field or no ';' left.
std::wstring_view NextField(std::wstring_view line) {
    const std::size_t end = line.find(L';');
    return end == std::wstring_view::npos ? std::wstring_view() : line.substr(0, end);
}

bool BeginsWithFlag(std::wstring_view line) {
    return line.starts_with(L"true") || line.starts_with(L"false");
}

std::wstring GetNameWithoutNumber(std::wstring_view name) {
    std::wstring result(name);
    if (!result.empty() && result.back() == L'_') {
        result.pop_back();
    }
    if (result.empty() || !IsDigit(result.back())) {
        return result;
    }
    // Digits before the first ':' belong to the box's name and stay. The cut is at the first digit
    // after it: "B2:K12_" loses its "_" and becomes "B2:K".
    const std::size_t colon = result.find(L':');
    const std::size_t tailStart = colon == std::wstring::npos ? 0 : colon + 1;
    for (std::size_t i = tailStart; i < result.size(); ++i) {
        if (IsDigit(result[i])) {
            result.erase(i);
            break;
        }
    }
    return result;
}

} // namespace TranslateTo11Data
