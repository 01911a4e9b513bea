// The switching links of the step to 11: any texts as a part's links, output
// count and items. Every operation ends (however damaged the list, its
// tokens without "_", or its output count), a token inserted is in the list
// afterwards, a sorted list holds only "_"-ended tokens, and the linked flag
// of a push button never clears.
#include "FuzzCheck.h"

#include "platform/Cp1252.h"
#include "upgrade/to11/CSwitchingObject.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class Part : public TranslateTo11Data::CSwitchingObject {
public:
    std::wstring type;

protected:
    const std::wstring& OwnerTypeName() const override { return type; }
};

// The input's pieces between 0x01 bytes: links, output count, item, another item, type name.
std::vector<std::wstring> Pieces(std::wstring_view text) {
    std::vector<std::wstring> pieces(5);
    std::size_t index = 0;
    for (wchar_t c : text) {
        if (c == L'\x01') {
            index = (index + 1) % pieces.size();
        } else {
            pieces[index] += c;
        }
    }
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using TranslateTo11Data::CSwitchingObject;
    const std::wstring text = platform::DecodeCp1252(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::wstring> pieces = Pieces(text);
    const std::wstring& item = pieces[2];
    const std::wstring& other = pieces[3];

    Part part;
    part.links = pieces[0];
    part.outputCount = pieces[1];
    part.type = pieces[4];
    const std::int32_t outputs = part.OutputCountValue();
    QV_FUZZ_CHECK(outputs <= CSwitchingObject::kMaxOutputs);
    for (std::int32_t k = 0; k <= 3; ++k) {
        const std::wstring output = TranslateTo11Data::NumberText(k);
        part.GetOutputLinks(output);
        part.OutputLinksContain(item, output);
    }
    part.FindOutputOf(item);
    CSwitchingObject::LinkLess(item, other);
    CSwitchingObject::LinkLess(other, item);
    CSwitchingObject::HasLinkToken(part.links, item, true);

    std::wstring list = part.links;
    const std::wstring token = item + L"_";
    CSwitchingObject::InsertLinkSorted(list, token);
    QV_FUZZ_CHECK(list.find(token) != std::wstring::npos);
    CSwitchingObject::SortLinks(list);
    QV_FUZZ_CHECK(list.empty() || list.back() == L'_');
    std::wstring merged = other;
    CSwitchingObject::MergeLinks(part.links, merged);

    Part copy = part;
    copy.InsertOutputLinks(token, L"2");
    copy.RemoveOutputLinks(L"2");
    copy.RemoveOutputLinks(L"1");
    copy.LinkBeside(other, item);
    copy.RemoveLink(copy.links, item, true);
    std::wstring separate = part.links;
    copy.RemoveLink(separate, other, false);
    copy.SetLinked(false);
    QV_FUZZ_CHECK(copy.IsLinked() == (copy.type == L"Drukknop" || copy.type == L"Ventielsturing" ||
                                      copy.type.find(L"Rolluik") != std::wstring::npos));
    return 0;
}
