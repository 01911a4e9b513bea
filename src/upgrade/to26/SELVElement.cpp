/*
 * Converts a panel module to and from its line of semicolon-ended fields. Both ReadLine forms end
 * in Read, which takes the fields in the order WriteLine puts them and then sets the kind from the
 * type name. The design block at the end is optional on reading but is always written. The input
 * supply counts only for a 230V input: copying and writing both drop it for other input types.
 */
#include "upgrade/to26/SELVElement.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <algorithm>

namespace TranslateTo26 {

namespace {

// The name the step to 18 gives the general module, which the shared table
// of the older names does not know.
constexpr std::wstring_view kRenamedGeneralModule = L"Algemeen Module";
constexpr std::int32_t kGeneralModuleKind = 811;

} // namespace

SELVElement::SELVElement() {
    SetDesignWidth(4);
}

SELVElement::SELVElement(const SELVElement& other) : CBoxObject() {
    *this = other;
}

SELVElement& SELVElement::operator=(const SELVElement& other) {
    if (&other == this) {
        return *this;
    }
    busType_ = other.busType_;
    inputType_ = other.inputType_;
    extraSupplyCircuit_ = other.extraSupplyCircuit_;
    externalContact_ = other.externalContact_;
    maxCurrent_ = other.maxCurrent_;
    channelList_ = other.channelList_;
    // Tests this object's own input type, so the assignment of inputType_ above has to come first.
    // Read stores the supply whatever the type is; a copy made afterwards leaves it out.
    inputSupply_ = inputType_ == k230V ? other.inputSupply_ : std::wstring();
    viaChannel_ = other.viaChannel_;
    CopyBoxFrom(other);
    return *this;
}

void SELVElement::WriteLine(std::wstring& line) const {
    line += platform::Format(L"%ld;%ld;%ld;", start_.x, start_.y, id_);
    const std::wstring noSupply;
    // The field is written even when empty, so the ones after it keep their places in the line.
    const std::wstring& supply = inputType_ == k230V ? inputSupply_ : noSupply;
    for (const std::wstring* text :
         {&channelList_, &GetTypeName(), &GetCircuitName(), &GetLabel(), &GetManufacturer(), &GetModel(), &maxCurrent_,
          &busType_, &inputType_, &GetSwitchedBy(), &extraSupplyCircuit_, &externalContact_, &GetJunctionPath(),
          &supply, &viaChannel_, &GetDesignName()}) {
        line += *text;
        line += L';';
    }
    line += platform::Format(L"%i;%i;%i;\n", GetDesignRow(), GetDesignColumn(), GetDesignWidth());
}

void SELVElement::ReadLine(std::wstring_view& line) {
    Read(line, nullptr);
}

void SELVElement::ReadLine(std::wstring_view& text, const SectionText& section) {
    Read(text, &section);
}

void SELVElement::Read(std::wstring_view& text, const SectionText* section) {
    SetDesignWidth(-1);
    const std::int32_t x = TakeLineNumber(text);
    const std::int32_t y = TakeLineNumber(text);
    SetPoints({x, y}, {-1, -1});
    SetId(TakeLineNumber(text));
    channelList_.assign(TakeLineField(text));
    SetTypeName(TakeLineField(text));
    SetCircuitName(TakeLineField(text));
    SetLabel(TakeLineField(text));
    SetManufacturer(TakeLineField(text));
    SetModel(TakeLineField(text));
    maxCurrent_.assign(TakeLineField(text));
    busType_.assign(TakeLineField(text));
    inputType_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    extraSupplyCircuit_.assign(TakeLineField(text));
    externalContact_.assign(TakeLineField(text));
    SetJunctionPath(TakeLineField(text));
    inputSupply_.assign(TakeLineField(text));
    viaChannel_.assign(TakeLineField(text));

    // With a section, only the module's own line is looked at, since the next module's fields
    // follow directly in the text; without one, whatever is left counts as the block.
    if (!RestOfLine(section, text).empty()) {
        SetDesignName(TakeLineField(text));
        SetDesignRow(TakeLineNumber(text));
        SetDesignColumn(TakeLineNumber(text));
        SetDesignWidth(TakeLineNumber(text));
    } else {
        // A module without the block gets the constructor's width of 4, and -1 for row and column.
        SetDesignRow(-1);
        SetDesignColumn(-1);
        SetDesignWidth(4);
        SetDesignName(L"");
    }
    UpdateKindFromTypeName();
}

void SELVElement::UpdateKindFromTypeName() {
    if (GetTypeName() == kRenamedGeneralModule) {
        SetKindId(kGeneralModuleKind);
    } else if (std::optional<std::int32_t> kind = UpgradeKinds::SELVModuleKind(GetTypeName())) {
        SetKindId(*kind);
    }
}

std::wstring SELVElement::GetChannelNumber() const {
    const std::wstring token = GetIdPrefix();
    if (channelList_.starts_with(token)) {
        return L"1";
    }
    // The underscore in front makes the match begin where an entry begins. A token that is not
    // found gives "1", the same answer as for the first entry.
    const std::size_t at = channelList_.find(L"_" + token);
    if (at == std::wstring::npos) {
        return L"1";
    }
    // Counts the underscores up to and including the one before the token: in "12_15_18" the token
    // "15" is matched at index 2, one underscore is counted, and the result is "2".
    const auto count =
        std::count(channelList_.begin(), channelList_.begin() + static_cast<std::ptrdiff_t>(at) + 1, L'_');
    return platform::Format(L"%ld", static_cast<std::int64_t>(count) + 1);
}

} // namespace TranslateTo26
