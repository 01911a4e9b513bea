/*
 * Gives drawn elements their version-13 lines and searches the "_"-ended token texts that tie
 * elements together. A line comes in without an id, the running counter supplies one, and the
 * write puts it into the new line. Token turns that id into the form AddToken collects in a
 * switched-by text. Links have the same shape: GetOutputLinks cuts them by output, LinksContain
 * searches them by name.
 */
#include "upgrade/to13/ElementBases.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"
#include "upgrade/to11/CSwitchingObject.h"
#include "upgrade/to11/ElementBases.h"

#include <algorithm>
#include <limits>

namespace TranslateTo12Data {
namespace {

constexpr std::wstring_view kEntry = L"::";

bool Between(std::int32_t kind, std::int32_t first, std::int32_t last) {
    return kind >= first && kind <= last;
}

void AppendFlag(std::wstring& line, bool flag) {
    line += flag ? L"true;" : L"false;";
}

} // namespace

void CQuorvantelixDraw::ReadLine(std::wstring_view& line, std::int32_t& counter) {
    TranslateTo11Data::CQuorvantelixDraw base;
    base.ReadLine(line, counter);
    x1 = base.x1;
    y1 = base.y1;
    x2 = base.x2;
    y2 = base.y2;
    mirrored = base.mirrored;
    // The earlier reader has already raised the counter; TakeElementId here as well would use up
    // two ids for one element.
    elementId = base.runningNumber;
}

void CQuorvantelixDraw::WriteLine(std::wstring& line) const {
    AppendBaseNumbers(line);
    AppendFlag(line, mirrored);
    line += L'\n';
}

void CQuorvantelixDraw::AppendBaseNumbers(std::wstring& line) const {
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, x2);
    AppendLineNumber(line, y2);
    AppendLineNumber(line, elementId);
}

void CQuorvantelixDraw::CopyValues(const CQuorvantelixDraw& other) {
    *this = other;
}

// Leaves the mirror flag and the kind alone, so a reused work element keeps its last ones until
// the caller sets them.
void CQuorvantelixDraw::ReadTextRecord(std::wstring_view& line, std::int32_t& counter) {
    x1 = TakeLineNumber(line);
    y1 = TakeLineNumber(line);
    x2 = TakeLineNumber(line);
    y2 = TakeLineNumber(line);
    textSize = TakeLineNumber(line);
    group = TakeLineNumber(line);
    TakeText(line, typeName);
    TakeElementId(counter);
}

void CQuorvantelixDraw::WriteTextRecord(std::wstring& line) const {
    AppendLineNumber(line, x1);
    AppendLineNumber(line, y1);
    AppendLineNumber(line, x2);
    AppendLineNumber(line, y2);
    AppendLineNumber(line, textSize);
    AppendLineNumber(line, group);
    AppendLineNumber(line, elementId);
    AppendLineText(line, typeName);
    line += L'\n';
}

// Raises first, then stores: a counter of 0 gives id 1 and stays at 1, the last id handed out.
void CQuorvantelixDraw::TakeElementId(std::int32_t& counter) {
    // The counter wraps as the 32-bit counter it stands for did.
    counter =
        counter == std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::min() : counter + 1;
    elementId = counter;
}

std::wstring CQuorvantelixDraw::Token() const {
    return platform::ToText(elementId) + L"_";
}

bool CQuorvantelixDraw::IsProtectionKind() const {
    return UpgradeKinds::IsProtectionKind(kind);
}

bool CQuorvantelixDraw::IsAccessoryKind() const {
    return kind == 524 || kind == 526 || kind == 529 || kind == 531 || kind == 534 || kind == 720 || kind == 723 ||
           kind == 796;
}

bool CQuorvantelixDraw::IsExternalElementKind() const {
    return UpgradeKinds::IsExternalElementKind(kind);
}

bool CQuorvantelixDraw::IsMachineKind() const {
    return Between(kind, 441, 447) || Between(kind, 449, 458) || kind == 617;
}

bool CQuorvantelixDraw::IsSELVModuleKind() const {
    return UpgradeKinds::IsSELVModuleKind(kind);
}

bool CQuorvantelixDraw::IsTwoWaySwitchKind() const {
    return Between(kind, 477, 480) || Between(kind, 491, 494);
}

std::wstring CSituatieschemaObject::GetOutputLinks(std::wstring_view output) const {
    const std::wstring start = std::wstring(output) + std::wstring(kEntry);
    // The "_" in front keeps output 2 from matching inside "_12::"; an entry at the very start has
    // no "_" and is tested apart.
    const std::wstring inside = L"_" + start;
    const std::size_t insideAt = links.find(inside);
    if (links.starts_with(start) || insideAt != std::wstring::npos) {
        std::wstring_view rest = links;
        if (insideAt != std::wstring::npos) {
            rest.remove_prefix(insideAt);
        }
        rest.remove_prefix(rest.find(kEntry) + kEntry.size());
        // With links "1::a_b_2::c_", output 1 has "a_b_2::c_" left here; cutting at the next "::"
        // gives "a_b_2", and cutting after the last "_" gives "a_b_". Output 2 has no entry behind
        // it and returns "c_".
        const std::size_t next = rest.find(kEntry);
        if (next != std::wstring_view::npos) {
            // The next output's number goes with its entry.
            rest = rest.substr(0, next);
            const std::size_t last = rest.rfind(L'_');
            rest = last == std::wstring_view::npos ? std::wstring_view() : rest.substr(0, last + 1);
        }
        return std::wstring(rest);
    }
    if (links.find(L'_') == std::wstring::npos || platform::Atol(outputCount) == 1) {
        return links;
    }
    return {};
}

void CSituatieschemaObject::SetLinked(bool value) {
    // Tests the type name, so that must be set before the flag.
    linked = typeName == L"Drukknop" || typeName == L"Ventielsturing" || typeName.find(L"Rolluik") != std::wstring::npos
                 ? true
                 : value;
}

bool CSituatieschemaObject::LinksContain(std::wstring_view name) const {
    // A last token counts only with its closing "_": "12" is not found in "3_12".
    const std::wstring token = std::wstring(name) + L"_";
    return links == name || links.starts_with(token) || links.find(L"_" + token) != std::wstring::npos;
}

std::wstring CircuitOf(std::wstring_view name) {
    return TranslateTo11Data::GetNameWithoutNumber(name);
}

void AddToken(std::wstring& switchedBy, std::wstring_view token) {
    // The token must bring its own "_", or the next one appended would run into it. "2_" is not
    // taken for the end of "12_", and an empty token adds nothing.
    if (switchedBy.starts_with(token) || switchedBy.find(L"_" + std::wstring(token)) != std::wstring::npos) {
        return;
    }
    switchedBy += token;
}

void TakeText(std::wstring_view& line, std::wstring& into) {
    into.assign(TakeLineField(line));
}

std::int32_t OutputCountOf(std::wstring_view outputCount) {
    // Only the upper end is bounded; a count of 0 or below comes back unchanged.
    return std::min(platform::Atol(outputCount), TranslateTo11Data::CSwitchingObject::kMaxOutputs);
}

} // namespace TranslateTo12Data
