// Keeping the parts of a multi-part module together, module numbers, and the
// names by which modules refer to box circuits and to other elements.
#include "pages/SELVData.h"

#include "platform/Text.h"
#include "project/ComponentNames.h"

#include <cstdint>
#include <string_view>

namespace {

// Removes the first token (up to and including its "_") from the front of a
// channel list; a last token without its "_" takes the rest.
void DropFirstToken(std::wstring_view& list) {
    const std::size_t end = list.find(L'_');
    list.remove_prefix(end == std::wstring_view::npos ? list.size() : end + 1);
}

// A reference text that names a box circuit with its number after the
// reference, renumbered after circuit `removed` of the reference went away:
// a higher number goes down by one, replacing whatever followed its digits.
// Nothing when the text is not of the reference or keeps its number.
bool Renumbered(const std::wstring& text, const std::wstring& reference, std::int32_t removed, std::wstring& result) {
    if (GetCircuitReference(text) != reference) {
        return false;
    }
    const std::int32_t colon = platform::Find(text, L':');
    const std::size_t tail = static_cast<std::size_t>(colon + 1);
    std::size_t digit = tail;
    while (digit < text.size() && !platform::IsAsciiDigit(text[digit])) {
        ++digit;
    }
    if (digit >= text.size()) {
        return false;
    }
    const std::int32_t n = platform::Atol(std::wstring_view(text).substr(digit));
    if (n <= removed) {
        return false;
    }
    result = text.substr(0, digit) + platform::Format(L"%ld", n - 1);
    return true;
}

// Whether an id list holds the whole token: at its start or after a "_".
bool HoldsToken(const std::wstring& list, const std::wstring& token) {
    return platform::StartsWith(list, token) || platform::Find(list, L"_" + token) >= 0;
}

} // namespace

std::wstring SELVData::GetPartsLabel(const SELVElement& part) const {
    std::wstring label;
    const std::wstring channels = part.GetChannelList();
    std::wstring_view list = channels;
    bool first = true;
    while (!list.empty()) {
        const SELVElement* named = FindModule(platform::Atol(list));
        if (named != nullptr && !named->GetLabel().empty()) {
            if (first) {
                label = named->GetLabel();
            } else if (!label.empty()) {
                return label + L"...";
            } else {
                label = L"..." + named->GetLabel();
            }
        }
        DropFirstToken(list);
        first = false;
    }
    return label;
}

std::int32_t SELVData::FindModulePart(const SELVElement& part, std::int32_t n) const {
    const std::wstring channels = part.GetChannelList();
    std::wstring_view list = channels;
    for (std::int32_t i = 1; i < n && !list.empty(); ++i) {
        DropFirstToken(list);
    }
    const std::int32_t id = list.empty() ? 0 : platform::Atol(list);
    return FindModuleById(id);
}

void SELVData::SyncModuleParts(const SELVElement& changed) {
    if (changed.GetChannelCount() < 2) {
        return;
    }
    // Taken first: the changed part is one of the parts set below.
    const std::wstring designation = changed.GetCircuitName();
    const std::wstring manufacturer = changed.GetManufacturer();
    const std::wstring model = changed.GetModel();
    const std::wstring inputType = changed.GetInputType();
    const std::wstring maxCurrent = changed.GetMaxCurrent();
    const std::wstring channels = changed.GetChannelList();
    const platform::Point start = changed.GetStart();
    const platform::Point end = changed.GetEnd();
    const std::wstring extraSupply = changed.GetExtraSupplyCircuit();
    const std::wstring connectedTo = changed.GetConnectedTo();
    const std::int32_t row = changed.GetDesignRow();
    const std::int32_t column = changed.GetDesignColumn();
    const std::wstring designName = changed.GetDesignName();
    const std::int32_t width = changed.GetDesignWidth();
    for (SELVElement& part : modules_) {
        if (part.GetCircuitName() != designation) {
            continue;
        }
        part.SetManufacturer(manufacturer, false);
        part.SetModel(model, false);
        part.SetInputType(inputType, false);
        part.SetMaxCurrent(maxCurrent, false);
        part.SetChannelList(channels, false);
        part.SetPoints(start, end, false, false);
        part.SetExtraSupplyCircuit(extraSupply, false);
        part.SetConnectedTo(connectedTo, false);
        part.SetDesignRow(row, false);
        part.SetDesignColumn(column, false);
        part.SetDesignName(designName, false);
        part.SetDesignWidth(width, false);
    }
}

std::wstring SELVData::GetNextModuleNumber() const {
    std::int64_t highest = 0;
    for (const SELVElement& part : modules_) {
        const std::wstring& designation = part.GetCircuitName();
        const std::int32_t colon = platform::Find(designation, L':');
        const std::wstring_view tail = std::wstring_view(designation).substr(static_cast<std::size_t>(colon + 1));
        if (!tail.empty() && !platform::IsAllDigits(tail)) {
            continue;
        }
        // Atol saturates, and the sum is taken wide, so a huge number never wraps.
        highest = std::max<std::int64_t>(highest, platform::Atol(tail));
    }
    return platform::ToText(highest + 1);
}

bool SELVData::IsDesignationFree(const std::wstring& number) const {
    const std::wstring candidate = GetName() + L":" + number;
    for (const SELVElement& part : modules_) {
        if (part.GetCircuitName() == candidate) {
            return false;
        }
    }
    return true;
}

void SELVData::RenameCircuitDesignation(const std::wstring& oldDesignation, const std::wstring& newDesignation) {
    // Copied: the names may be a part's own designation.
    const std::wstring from = oldDesignation;
    const std::wstring to = newDesignation;
    for (SELVElement& part : modules_) {
        if (part.GetCircuitName() == from) {
            part.SetCircuitName(to, false);
        }
    }
}

void SELVData::RenumberReferences(const std::wstring& reference, std::int32_t removed) {
    std::wstring text;
    for (SELVElement& part : modules_) {
        if (Renumbered(part.GetExtraSupplyCircuit(), reference, removed, text)) {
            part.SetExtraSupplyCircuit(text, false);
        }
        if (Renumbered(part.GetConnectedTo(), reference, removed, text)) {
            part.SetConnectedTo(text, false);
        }
        if (part.GetKindId() == 656 && Renumbered(part.GetSupplyText(), reference, removed, text)) {
            part.SetInputSupply(text);
        }
    }
    for (ExternalElement& supply : supplies_) {
        supply.RenumberAfterCircuitRemoval(reference, removed);
    }
}

bool SELVData::UsesConnection(const std::wstring& token) const {
    for (const SELVElement& part : modules_) {
        if (HoldsToken(part.GetJunctionPath(), token)) {
            return true;
        }
    }
    for (const ExternalElement& supply : supplies_) {
        if (HoldsToken(supply.GetJunctionPath(), token)) {
            return true;
        }
    }
    return false;
}

void SELVData::AddParallelTexts(std::wstring& text, std::int32_t excludedId, std::int32_t kindFilter) {
    for (SELVElement& part : modules_) {
        const std::int32_t kind = part.GetKindId();
        if (part.GetId() == excludedId) {
            continue;
        }
        if (kindFilter == 0 ? (kind == 656 || kind == 645 || kind == 649) : kind != kindFilter) {
            continue;
        }
        const ConnectionChain& chain = part.GetConnectionChain();
        if (chain.size() == 2 && chain[1] != nullptr &&
            (chain[1]->GetKindId() == 537 || chain[1]->GetKindId() == 813)) {
            continue;
        }
        part.BuildParallelText(text, excludedId);
    }
}

void SELVData::RenameLinkTarget(const CQuorvantelixDraw& element, const std::wstring& newName,
                                const std::wstring& oldName, std::int32_t pageIndex) {
    if (oldName.empty()) {
        return;
    }
    // Copied: the names may be a part's own connected-to name.
    const std::wstring from = oldName;
    const std::wstring to = newName;
    for (SELVElement& part : modules_) {
        if (part.GetConnectedTo() == from) {
            part.RebuildLinkRegion(&element, to, pageIndex == part.GetPageIndex());
            part.SetConnectedTo(to, false);
        }
    }
}
