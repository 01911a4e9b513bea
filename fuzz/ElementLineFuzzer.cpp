// The element-line records of the drawn-element base: any line read as a
// geometry, floor-plan or cabinet-design record, written back and read again,
// gives the same element; the readers only ever consume the line's front; the
// geometry operations on whatever was read stay within the coordinate range.
#include "FuzzCheck.h"

#include "model/CQuorvantelixDraw.h"
#include "model/ElementLine.h"
#include "platform/Cp1252.h"
#include "platform/TextFile.h"
#include "project/ProjectData.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Kinds whose readers take different paths: none, the floor-plan specials,
// a symbol, an appliance (always reloaded) and a switch.
constexpr std::int32_t kKinds[] = {CQuorvantelixDraw::kKindNone,
                                   CQuorvantelixDraw::kKindText,
                                   CQuorvantelixDraw::kKindStraightWall,
                                   CQuorvantelixDraw::kKindFixedConstruction,
                                   406,
                                   441,
                                   476};

bool ConsumedFromTheFront(std::wstring_view line, std::wstring_view rest) {
    return rest.data() + rest.size() == line.data() + line.size() && rest.size() <= line.size();
}

CQuorvantelixDraw OfKind(std::int32_t kind) {
    CQuorvantelixDraw element;
    element.SetKindId(kind, false, false);
    return element;
}

// Reads a record, writes it, reads that back and writes again: the two written
// lines are the same, and the second reading takes its whole line.
template <typename Read, typename Write>
CQuorvantelixDraw RoundTrip(std::wstring_view line, std::int32_t kind, Read read, Write write) {
    CQuorvantelixDraw element = OfKind(kind);
    std::wstring_view rest = line;
    (element.*read)(rest);
    QV_FUZZ_CHECK(ConsumedFromTheFront(line, rest));
    std::wstring written;
    (element.*write)(written);
    QV_FUZZ_CHECK(!written.empty() && written.back() == L'\n');
    QV_FUZZ_CHECK(written.find(L'\n') == written.size() - 1);

    CQuorvantelixDraw back = OfKind(kind);
    std::wstring_view again = std::wstring_view(written).substr(0, written.size() - 1);
    (back.*read)(again);
    QV_FUZZ_CHECK(again.empty());
    std::wstring rewritten;
    (back.*write)(rewritten);
    QV_FUZZ_CHECK(rewritten == written);
    return element;
}

void MoveAround(CQuorvantelixDraw& element, std::size_t seed) {
    const platform::Point start = element.GetStart();
    const platform::Point end = element.GetEnd();
    const platform::Rect bound{start.x, end.y, end.x, start.y};
    element.GetWallOffset();
    element.GetSymbolScale();
    element.GetSlope();
    element.SetLength(static_cast<double>(end.x) - start.y, seed % 2 == 0);
    element.Rotate(static_cast<double>(element.GetId()) / 7.0);
    element.ScalePoints(static_cast<double>(seed % 5) - 1.5);
    element.KeepInside(bound);
    element.MoveByIfInside(start.x, end.y, bound);
    element.ShiftHorizontally(seed % 3 == 0 ? 1 : -1, bound, start.y);
    element.ShiftVertically(seed % 3 == 1 ? 1 : -1, bound, end.x);
    element.ScaleLength(static_cast<double>(start.x));
    CQuorvantelixDraw copy(element);
    QV_FUZZ_CHECK(copy.GetStart() == element.GetStart() && copy.GetEnd() == element.GetEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetProjectGlobals();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::TextLineReader reader(bytes);
    std::wstring line;
    std::size_t index = 0;
    while (reader.ReadLine(line)) {
        const std::int32_t kind = kKinds[index % std::size(kKinds)];
        CQuorvantelixDraw element = RoundTrip(line, kind, &CQuorvantelixDraw::ReadLine, &CQuorvantelixDraw::WriteLine);
        QV_FUZZ_CHECK(element.GetId() != -1);
        RoundTrip(line, kind, &CQuorvantelixDraw::ReadFloorplanLine, &CQuorvantelixDraw::WriteFloorplanLine);
        RoundTrip(line, kind, &CQuorvantelixDraw::ReadDesignLine, &CQuorvantelixDraw::WriteDesignLine);
        MoveAround(element, index);

        std::wstring changed = line;
        const auto position = static_cast<std::int32_t>(line.size() % 11) - 1;
        AddToNumberInLine(changed, position, static_cast<std::int32_t>(line.size()) * 7919);
        const std::size_t kept = position < 0 ? 0 : std::min<std::size_t>(position, line.size());
        QV_FUZZ_CHECK(changed.compare(0, kept, line, 0, kept) == 0);
        ++index;
    }
    return 0;
}
