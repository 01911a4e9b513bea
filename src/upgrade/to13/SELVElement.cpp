/*
 * Translates a module line by taking the old fields off the front of the text and appending the
 * new ones in another order. Some fields that are read, such as links and upstream, are not
 * written, while others, such as partList, are written but have to be filled in between. The two
 * channel look-ups parse the underscore-separated lists outputLinks and partList; the one for the
 * number needs elementId to be set, which ReadLine does through the counter.
 */
#include "upgrade/to13/SELVElement.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <algorithm>
#include <optional>

namespace TranslateTo12Data {
namespace {

constexpr std::wstring_view kEntry = L"::";

} // namespace

void SELVElement::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    TakeText(line, outputCount);
    TakeText(line, typeName);
    TakeText(line, name);
    TakeText(line, label);
    TakeText(line, moduleTextA);
    TakeText(line, moduleTextB);
    // This field and the one after upstream are taken but not kept. Dropping either call would
    // shift the fields behind it by one.
    TakeLineField(line);
    TakeText(line, currentRating);
    TakeText(line, moduleTextD);
    TakeText(line, inputType);
    TakeText(line, upstream);
    TakeLineField(line);
    TakeText(line, moduleTextE);
    TakeText(line, links);
    TakeText(line, outputLinks);
    SetLinked(TakeLeadingFlag(line));
    if (const std::optional<std::int32_t> named = UpgradeKinds::SELVModuleKind(typeName)) {
        kind = *named;
    }
    TakeElementId(counter);
    if (platform::Atol(outputCount) > 1) {
        label.clear();
    }
}

void SELVElement::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, elementId);
    for (const std::wstring* text : {&partList, &typeName, &name, &label, &moduleTextA, &moduleTextB, &currentRating,
                                     &moduleTextD, &inputType, &switchedBy, &moduleTextE, &outputLinks}) {
        AppendLineText(line, *text);
    }
    // An empty text is still appended, so moduleTextG stays the last of the 17 fields.
    AppendLineText(line, inputType == L"230V" ? input230Text : std::wstring());
    AppendLineText(line, moduleTextG);
    line += L'\n';
}

std::wstring SELVElement::GetChannelLink(std::wstring_view output) const {
    const std::wstring start = std::wstring(output) + std::wstring(kEntry);
    // The leading "_" stops output "2" from matching inside "12::". In "1::A_2::B_C_", output "2"
    // is found at its "_" and yields "B_C", while output "1" is found at the start and yields "A".
    const std::wstring inside = L"_" + start;
    const std::size_t insideAt = outputLinks.find(inside);
    if (!outputLinks.starts_with(start) && insideAt == std::wstring::npos) {
        return {};
    }
    std::wstring_view rest = outputLinks;
    if (insideAt != std::wstring::npos) {
        rest.remove_prefix(insideAt);
    }
    rest.remove_prefix(rest.find(kEntry) + kEntry.size());
    const std::size_t next = rest.find(kEntry);
    if (next == std::wstring_view::npos) {
        // The entry's closing "_".
        return std::wstring(rest.substr(0, rest.empty() ? 0 : rest.size() - 1));
    }
    // The next output's number and the separator before it go.
    rest = rest.substr(0, next);
    // For output "1" of that example the rest is now "A_2"; cutting at the last "_" leaves "A",
    // and keeps underscores inside the text.
    const std::size_t last = rest.rfind(L'_');
    return last == std::wstring_view::npos ? std::wstring() : std::wstring(rest.substr(0, last));
}

std::wstring SELVElement::GetChannelNumber() const {
    const std::wstring own = platform::ToText(elementId) + L"_";
    const std::size_t at = partList.find(L"_" + own);
    if (partList.starts_with(own) || at == std::wstring::npos) {
        return L"1";
    }
    // Underscores up to the one before the own id count the ids ahead of it: in "12_15_18_", id 18
    // has two, so it is output 3.
    const auto underscores = std::count(partList.begin(), partList.begin() + static_cast<std::ptrdiff_t>(at) + 1, L'_');
    return platform::ToText(static_cast<std::int32_t>(underscores) + 1);
}

} // namespace TranslateTo12Data
