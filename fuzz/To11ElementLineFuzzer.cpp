// The line cursor and section loop of the step to 11: any text as a
// section's joined lines, read record after record by each of the step's
// readers. A read only ever takes the front of the text; a read that takes
// nothing ends the section (the load then fails), so no loop runs on; every
// element written is one line.
#include "FuzzCheck.h"

#include "platform/Cp1252.h"
#include "upgrade/to11/BoxComponents.h"
#include "upgrade/to11/ElementBases.h"
#include "upgrade/to11/FloorplanData.h"
#include "upgrade/to11/PlanSymbols.h"
#include "upgrade/to11/SELVData.h"
#include "upgrade/to11/Switch.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool TakenFromTheFront(std::wstring_view before, std::wstring_view after) {
    return after.size() <= before.size() && after.data() + after.size() == before.data() + before.size();
}

// Reads the text as one section with one reused element, as the loaders do.
template <typename Element, typename Read, typename Write>
void ReadSection(std::wstring_view text, Element& element, Read read, Write write) {
    std::int32_t counter = 0;
    std::int32_t records = 0;
    while (!text.empty()) {
        const std::wstring_view before = text;
        read(element, text, counter);
        QV_FUZZ_CHECK(TakenFromTheFront(before, text));
        if (text.size() == before.size()) {
            break;
        }
        ++records;
        std::wstring written;
        write(element, written);
        QV_FUZZ_CHECK(!written.empty() && written.find(L'\n') == written.size() - 1);
    }
    // The read that took nothing may have counted itself before the loop ended.
    QV_FUZZ_CHECK(counter == records || counter == records + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace TranslateTo11Data;
    const std::wstring text = platform::DecodeCp1252(std::string_view(reinterpret_cast<const char*>(data), size));

    CQuorvantelixDraw fitting;
    ReadSection(
        text, fitting, [](auto& e, std::wstring_view& t, std::int32_t& n) { e.ReadLine(t, n); },
        [](auto& e, std::wstring& w) { e.WriteLine(w); });
    CQuorvantelixDraw label;
    ReadSection(
        text, label, [](auto& e, std::wstring_view& t, std::int32_t& n) { e.ReadTextRecord(t, n); },
        [](auto& e, std::wstring& w) { e.WriteTextRecord(w); });
    Wall wall;
    ReadSection(
        text, wall, [](auto& e, std::wstring_view& t, std::int32_t& n) { e.ReadLine(t, n); },
        [](auto& e, std::wstring& w) { e.WriteLine(w); });
    Obstruction obstruction;
    ReadSection(
        text, obstruction, [](auto& e, std::wstring_view& t, std::int32_t& n) { e.ReadLine(t, n); },
        [](auto& e, std::wstring& w) { e.WriteLine(w); });
    auto read = [](auto& e, std::wstring_view& t, std::int32_t& n) { e.ReadLine(t, n); };
    auto write = [](auto& e, std::wstring& w) { e.WriteLine(w); };
    Switch switchElement;
    ReadSection(text, switchElement, read, write);
    Plug plug;
    ReadSection(text, plug, read, write);
    LightPoint lightPoint;
    ReadSection(text, lightPoint, read, write);
    Machine machine;
    ReadSection(text, machine, read, write);
    Telecom telecom;
    ReadSection(text, telecom, read, write);
    Accessory accessory;
    ReadSection(text, accessory, read, write);
    Alarm alarm;
    ReadSection(text, alarm, read, write);
    CProtectObject device;
    ReadSection(text, device, read, write);
    SELVElement module;
    ReadSection(text, module, read, write);
    for (bool selv : {false, true}) {
        ExternalElement component;
        ReadSection(
            text, component, [selv](auto& e, std::wstring_view& t, std::int32_t& n) { e.ReadBoxLine(t, selv, n); },
            write);
    }
    fitting.SnapToGrid();
    GetNameWithoutNumber(text);
    return 0;
}
