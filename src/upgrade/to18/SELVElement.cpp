/*
 * Reads, writes and copies one panel module and works out its part number. ReadLine takes 17
 * fields and WriteLine puts out 18, the junction path being the extra one, so the two layouts must
 * be changed separately. The field order is the format: each value is known only by its place in
 * the line.
 */
#include "upgrade/to18/SELVElement.h"

#include "model/ElementLine.h"
#include "platform/Text.h"
#include "upgrade/common/UpgradeKindRules.h"

#include <algorithm>

namespace TranslateTo18 {

namespace {

// Only a 230 V input has a supply of its own.
constexpr std::wstring_view k230V = L"230V";

} // namespace

// The base starts from its defaults and CopyModuleValues brings over the rest, so a new member has
// to be added there or copies will lose it.
SELVElement::SELVElement(const SELVElement& other) : CBoxObject() {
    CopyModuleValues(other);
}

void SELVElement::WriteLine(std::wstring& line) const {
    AppendLineNumber(line, GetStart().x);
    AppendLineNumber(line, GetStart().y);
    AppendLineNumber(line, GetId());
    AppendLineText(line, channelList_);
    AppendLineText(line, GetTypeName());
    AppendLineText(line, GetCircuitName());
    AppendLineText(line, GetLabel());
    AppendLineText(line, manufacturer_);
    AppendLineText(line, model_);
    AppendLineText(line, maxCurrent_);
    AppendLineText(line, busType_);
    AppendLineText(line, inputType_);
    AppendLineText(line, GetSwitchedBy());
    AppendLineText(line, extraSupplyCircuit_);
    AppendLineText(line, externalContact_);
    AppendLineText(line, GetJunctionPath());
    // For any input but 230V an empty text takes this place, so the via channel remains the last
    // field.
    AppendLineText(line, inputType_ == k230V ? std::wstring_view(inputSupply_) : std::wstring_view());
    AppendLineText(line, viaChannel_);
    line += L'\n';
}

void SELVElement::ReadLine(std::wstring_view& text) {
    const std::int32_t x = TakeLineNumber(text);
    const std::int32_t y = TakeLineNumber(text);
    SetPoints({x, y}, {-1, -1});
    SetId(TakeLineNumber(text));
    channelList_.assign(TakeLineField(text));
    SetTypeName(TakeLineField(text));
    SetCircuitName(TakeLineField(text));
    SetLabel(TakeLineField(text));
    manufacturer_.assign(TakeLineField(text));
    model_.assign(TakeLineField(text));
    maxCurrent_.assign(TakeLineField(text));
    busType_.assign(TakeLineField(text));
    inputType_.assign(TakeLineField(text));
    SetSwitchedBy(TakeLineField(text));
    extraSupplyCircuit_.assign(TakeLineField(text));
    externalContact_.assign(TakeLineField(text));
    inputSupply_.assign(TakeLineField(text));
    viaChannel_.assign(TakeLineField(text));
    // The kind is looked up under the name as it was read; the renaming of the general module has
    // to wait until after that.
    SetTypeCodeFromName();
    if (GetTypeName() == L"Module (Algemeen)") {
        SetTypeName(L"Algemeen Module");
    }
}

void SELVElement::SetTypeCodeFromName() {
    if (std::optional<std::int32_t> kind = UpgradeKinds::SELVModuleKind(GetTypeName())) {
        SetKindId(*kind);
    }
}

void SELVElement::CopyModuleValues(const SELVElement& other) {
    manufacturer_ = other.manufacturer_;
    model_ = other.model_;
    busType_ = other.busType_;
    inputType_ = other.inputType_;
    extraSupplyCircuit_ = other.extraSupplyCircuit_;
    externalContact_ = other.externalContact_;
    maxCurrent_ = other.maxCurrent_;
    channelList_ = other.channelList_;
    inputSupply_ = other.inputType_ == k230V ? other.inputSupply_ : std::wstring();
    viaChannel_ = other.viaChannel_;
    CBoxObject::CopyValues(static_cast<const CBoxObject&>(other));
}

// Finds the module's own id in the channel list and counts the '_' up to it. If the id is "b" and
// the list "a_b_c", "_b" is found at index 1, one '_' is counted and the answer is "2"; for "c" it
// is "3". An id that opens the list, is absent, or has no '_' before it gives "1".
std::wstring SELVElement::GetPartNumber() const {
    const std::wstring token = GetIdPrefix();
    if (channelList_.starts_with(token) || channelList_.find(token) == std::wstring::npos) {
        return L"1";
    }
    const std::size_t framed = channelList_.find(L"_" + token);
    if (framed == std::wstring::npos) {
        return L"1";
    }
    // The '_' characters up to and including the one that starts the framed id.
    const auto underscores = std::count(channelList_.begin(), channelList_.begin() + framed + 1, L'_');
    return platform::ToText(static_cast<std::int64_t>(underscores) + 1);
}

} // namespace TranslateTo18
