// The element readers of the step to 13: any text as a section's joined
// lines, read record after record by each of the step's version-11 readers.
// A read only ever takes the front of the text; a read that takes nothing
// ends the section (the load then fails), so no loop runs on; every element
// written is one line of its writer's fixed number of fields.
#include "FuzzCheck.h"

#include "platform/Cp1252.h"
#include "upgrade/to13/Accessory.h"
#include "upgrade/to13/BoxComponents.h"
#include "upgrade/to13/FloorplanData.h"
#include "upgrade/to13/Omvormer.h"
#include "upgrade/to13/PlanSymbols.h"
#include "upgrade/to13/SELVElement.h"
#include "upgrade/to13/Switch.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool TakenFromTheFront(std::wstring_view before, std::wstring_view after) {
    return after.size() <= before.size() && after.data() + after.size() == before.data() + before.size();
}

// Reads the text as one section with one reused element, as the loaders do;
// fields 0 for writers whose count depends on the element (the obstruction).
template <typename Element, typename Read>
void ReadSection(std::wstring_view text, Element& element, std::size_t fields, Read read) {
    std::int32_t counter = 0;
    while (!text.empty()) {
        const std::wstring_view before = text;
        read(element, text, counter);
        QV_FUZZ_CHECK(TakenFromTheFront(before, text));
        if (text.size() == before.size()) {
            break;
        }
        std::wstring written;
        element.WriteLine(written);
        QV_FUZZ_CHECK(!written.empty() && written.find(L'\n') == written.size() - 1);
        if (fields != 0) {
            // A text read never holds ";", so the count written is the writer's own.
            QV_FUZZ_CHECK(static_cast<std::size_t>(std::count(written.begin(), written.end(), L';')) == fields);
        }
    }
}

template <typename Element> void ReadLines(std::wstring_view text, std::size_t fields) {
    Element element;
    ReadSection(text, element, fields, [](Element& e, std::wstring_view& t, std::int32_t& n) { e.ReadLine(t, n); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace TranslateTo12Data;
    const std::wstring text = platform::DecodeCp1252(std::string_view(reinterpret_cast<const char*>(data), size));

    ReadLines<CQuorvantelixDraw>(text, 6);
    ReadLines<Wall>(text, 8);
    ReadLines<Obstruction>(text, 0);
    ReadLines<Switch>(text, 27);
    ReadLines<Accessory>(text, 14);
    ReadLines<Plug>(text, 24);
    ReadLines<LightPoint>(text, 18);
    ReadLines<Machine>(text, 11);
    ReadLines<Alarm>(text, 17);
    ReadLines<Omvormer>(text, 27);
    ReadLines<CProtectObject>(text, 28);
    ReadLines<SELVElement>(text, 17);
    for (bool supply : {false, true}) {
        ExternalElement component;
        ReadSection(text, component, 13, [supply](ExternalElement& e, std::wstring_view& t, std::int32_t& n) {
            e.ReadBoxLine(t, supply, n);
        });
    }
    CQuorvantelixDraw label;
    std::wstring_view rest = text;
    std::int32_t counter = 0;
    while (!rest.empty()) {
        const std::size_t before = rest.size();
        label.ReadTextRecord(rest, counter);
        if (rest.size() == before) {
            break;
        }
    }
    SELVElement module;
    module.outputLinks = text;
    module.partList = text;
    module.GetChannelLink(L"1");
    module.GetChannelNumber();
    module.links = text;
    module.GetOutputLinks(L"2");
    module.LinksContain(L"1");
    return 0;
}
