// The candidates a home-automation page offers to the attribute pane's
// linking properties: modules and supplies still to place on a cabinet
// design, input channels for a wanted input, modules of one kind, and the
// supplies in use. Each walk follows the stored order and changes nothing.
#include "pages/SELVData.h"

#include "platform/Text.h"
#include "platform/WindowMessages.h"
#include "project/ComponentNames.h"

namespace {

constexpr std::int32_t kModulesFamily = 4;
constexpr std::int32_t kInputModule = 656;
constexpr std::int32_t kDaliGateway = 659;
constexpr std::int32_t kGateway = 662;
// The wanted inputs that are no voltage.
constexpr std::int32_t kAnyInput = 1;
constexpr std::int32_t kVoltageFreeInput = 0;

bool IsGatewayKind(std::int32_t kind) {
    return kind == kDaliGateway || kind == kGateway;
}

// The channel entry: designation as stored, "#", channel number, label suffix.
void AppendChannel(std::wstring& text, const SELVElement& part) {
    text += part.GetCircuitName();
    text += L'#';
    text += part.GetChannelNumber();
    part.AppendLabel(text, true);
}

// A supply's entry: its designation as shown, then its label suffix.
void AppendSupply(std::wstring& text, const ExternalElement& supply) {
    text += FormatCircuitNamesForDisplay(supply.GetCircuitName());
    supply.AppendLabel(text, true);
}

} // namespace

void SELVData::ListModuleChoices(std::wstring& text, std::int32_t family) const {
    std::wstring work = L";";
    if (family == kModulesFamily) {
        for (const SELVElement& part : modules_) {
            if (part.GetChannelNumber() != L"1" || part.GetDesignRow() != -1) {
                continue;
            }
            const std::wstring label = GetPartsLabel(part);
            work += part.GetCircuitName();
            if (!label.empty()) {
                work += L" (";
                work += label;
                work += L')';
            }
            work += L';';
        }
        work.erase(0, 1);
    } else {
        // The leading empty entry stays: each page's supplies begin with one.
        for (const ExternalElement& supply : supplies_) {
            if (!supply.GetCircuitName().empty() && supply.GetDesignRow() == -1) {
                AppendSupply(work, supply);
            }
        }
    }
    text = std::move(work);
}

void SELVData::ListInputModuleChoices(std::wstring& text, std::int32_t wantedInput, bool timeSwitchTest) {
    for (SELVElement& part : modules_) {
        if (part.GetKindId() != kInputModule || part.GetConnectedTo().empty() || !part.GetExternalContact().empty()) {
            continue;
        }
        const std::wstring& inputType = part.GetInputType();
        const bool voltageFree = inputType == SELVElement::kVoltageFree;
        if (!voltageFree && part.GetSupplyText().empty()) {
            continue;
        }
        if (timeSwitchTest) {
            auto* view = platform::View();
            if (view != nullptr && view->OnQueryTimeSwitchInChain(part) != 0) {
                continue;
            }
        }
        bool kept = false;
        if (wantedInput == kAnyInput) {
            kept = true;
        } else if (wantedInput == kVoltageFreeInput) {
            kept = voltageFree || platform::Atol(inputType) == 0;
        } else {
            kept = platform::Atol(inputType) == wantedInput;
        }
        if (kept) {
            AppendChannel(text, part);
        }
    }
}

void SELVData::ListModuleChoicesOfType(std::wstring& text, std::int32_t kind) const {
    for (const SELVElement& part : modules_) {
        if (part.GetConnectedTo().empty() || part.GetKindId() != kind) {
            continue;
        }
        if (IsGatewayKind(kind)) {
            text += part.GetCircuitName();
            part.AppendLabel(text, true);
        } else if (part.GetExternalContact().empty()) {
            AppendChannel(text, part);
        }
    }
}

void SELVData::ListSwitchedSupplies(std::wstring& text) const {
    for (const ExternalElement& supply : supplies_) {
        if (!supply.GetSwitchedBy().empty()) {
            AppendSupply(text, supply);
        }
    }
}
