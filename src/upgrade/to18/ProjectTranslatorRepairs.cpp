// The reference and supply repairs of the step to 18.
#include "upgrade/to18/ProjectTranslator.h"

#include "pages/BoxData.h"

#include <iterator>

namespace TranslateTo18 {

namespace {

constexpr std::int32_t kTransformerKind = 796;
constexpr std::int32_t kJunctionBoxKind = 845;
// The letter after the last box letter: a box id from it on keeps its letter.
constexpr std::wstring_view kLetterBound = L"P";

// Transformers are told by kind number and meters by type name. ClearLooseAccessories and
// RemoveUnplacedMetersOnNothing both rest on this test, so widening it also widens what gets
// erased.
bool IsMeterOrTransformer(const Accessory& accessory) {
    return accessory.GetKindId() == kTransformerKind || accessory.GetTypeName() == L"kWh Teller";
}

bool IsUnplaced(const Accessory& accessory) {
    return accessory.GetStart() == platform::Point{-1, -1};
}

bool TextLess(std::wstring_view a, std::wstring_view b) {
    return CStringLess{}(a, b);
}

} // namespace

// The order counts. The cabinet removal may erase an accessory, so it runs before the upstream
// index is built, and the index is dropped before the chains are rebuilt.
// RemoveUnplacedMetersOnNothing looks for the empty switched-by text that ClearLooseAccessories
// can leave, so it has to follow it.
void ProjectTranslator::RunRepairs() {
    RemoveMeterCabinetFeedingNothing();
    // Up to the rebuild these only clear switched-by texts.
    IndexUpstream();
    ClearLooseSituationSwitches();
    ClearLooseContacts();
    ClearLooseModules();
    ClearLooseAccessories();
    upstream_.reset();
    RebuildAllConnectionChains();
    RemoveUnplacedMetersOnNothing();
    ResetUnconnectedInverters();
    LinkAlarmsToTheirDevices();
    CloseBoxLetterGaps();
}

// Only the first page is searched, and at most one cabinet goes. A single protection device whose
// connection chain ends in the cabinet's id is enough to keep it; devices with an empty chain are
// skipped before back() is called.
void ProjectTranslator::RemoveMeterCabinetFeedingNothing() {
    if (situationPages_.empty()) {
        return;
    }
    SituatieSchemaData& first = situationPages_.front();
    std::int32_t index = -1;
    const Accessory* cabinet = first.FindUnplacedMeterCabinet(index);
    if (!cabinet) {
        return;
    }
    const std::int32_t id = cabinet->GetId();
    for (BoxData& box : boxes_) {
        for (const CProtectObject& device : box.ProtectionDevices()) {
            const Chain& chain = device.GetConnectionChain();
            if (!chain.empty() && chain.back()->GetId() == id) {
                return;
            }
        }
    }
    // The index was counted in this same list, which has not changed since, so it still leads to
    // the cabinet. After the erase the cabinet pointer is dead, and the index and chains are
    // renewed because they may still refer to it.
    first.Accessories().erase(std::next(first.Accessories().begin(), index));
    InvalidateIndex();
    RebuildAllConnectionChains();
}

void ProjectTranslator::ClearLooseSituationSwitches() {
    for (SituatieSchemaData& page : situationPages_) {
        for (Switch& planSwitch : page.Switches()) {
            // Any one tie is enough to keep the text: a circuit name, a place in another chain or
            // a direct supply.
            if (planSwitch.GetCircuitName().empty() && !IsInOtherChain(planSwitch, false) &&
                GetDirectSupplyName(planSwitch).empty()) {
                planSwitch.SetSwitchedBy(L"");
            }
        }
    }
}

void ProjectTranslator::ClearLooseContacts() {
    for (BoxData& box : boxes_) {
        for (ExternalElement& component : box.OtherComponents()) {
            if (!IsInOtherChain(component.GetContact(), false)) {
                component.GetContact().SetSwitchedBy(L"");
            }
        }
    }
}

void ProjectTranslator::ClearLooseModules() {
    for (SELVData& page : selvPages_) {
        for (SELVElement& module : page.Modules()) {
            if (module.IsSwitchingKind() && !IsInOtherChain(module, false)) {
                module.SetSwitchedBy(L"");
            }
        }
    }
}

// The two tests exclude each other, so an accessory is cleared by one at most. A transformer
// without a circuit name that sits in another chain keeps its text, because the second test passes
// over transformers.
void ProjectTranslator::ClearLooseAccessories() {
    for (SituatieSchemaData& page : situationPages_) {
        for (Accessory& accessory : page.Accessories()) {
            // A meter or transformer that supplies nothing and is linked to nothing.
            if (IsMeterOrTransformer(accessory) && !IsInOtherChain(accessory, true) &&
                accessory.GetLinkedName().empty()) {
                accessory.SetSwitchedBy(L"");
            }
            // Any other accessory but a junction box is switched only on a circuit.
            if (!IsMeterOrTransformer(accessory) && accessory.GetKindId() != kJunctionBoxKind &&
                accessory.GetCircuitName().empty()) {
                accessory.SetSwitchedBy(L"");
            }
        }
    }
}

void ProjectTranslator::RemoveUnplacedMetersOnNothing() {
    if (situationPages_.empty()) {
        return;
    }
    std::list<Accessory>& accessories = situationPages_.front().Accessories();
    // The iterator moves on either through erase, which returns the next element, or through the
    // else branch, so no accessory is skipped after a removal. The rebuild runs after each erase,
    // before the next accessory is tested.
    for (auto at = accessories.begin(); at != accessories.end();) {
        if (IsMeterOrTransformer(*at) && IsUnplaced(*at) && at->GetSwitchedBy().empty()) {
            at = accessories.erase(at);
            InvalidateIndex();
            RebuildAllConnectionChains();
        } else {
            ++at;
        }
    }
}

void ProjectTranslator::ResetUnconnectedInverters() {
    for (SituatieSchemaData& page : situationPages_) {
        for (Omvormer& inverter : page.Inverters()) {
            if (!inverter.GetSwitchedBy().empty()) {
                continue;
            }
            // An inverter with no switched-by text goes back to a bare state: no circuit, no
            // strings, earthed, and no earthing section or cable type.
            inverter.SetCircuitName(L"");
            while (inverter.GetStringCount() > 0) {
                inverter.RemoveLastString();
            }
            inverter.SetEarthed(true);
            inverter.SetEarthingSection(L"");
            inverter.SetEarthingCableType(L"");
        }
    }
}

void ProjectTranslator::LinkAlarmsToTheirDevices() {
    for (SituatieSchemaData& page : situationPages_) {
        for (Alarm& alarm : page.Alarms()) {
            if (alarm.GetCircuitName().empty()) {
                continue;
            }
            const std::wstring prefix = GetDesignationPrefix(alarm.GetCircuitName());
            const CProtectObject* device = nullptr;
            for (BoxData& box : boxes_) {
                for (const CProtectObject& candidate : box.ProtectionDevices()) {
                    if (candidate.GetCircuitName() == prefix) {
                        device = &candidate;
                        break;
                    }
                }
                // The inner break leaves only the device loop, so this one stops the boxes too and
                // the first match in box order wins. Without a match the alarm keeps the
                // switched-by text it had.
                if (device) {
                    break;
                }
            }
            if (device) {
                alarm.SetSwitchedBy(device->GetIdPrefix());
            }
        }
    }
}

// Walks a copy of boxLetters_ and fills each free letter from the boxes above it. With letters
// ABCD and boxes A, C and D, A is taken, C moves down to B, D then moves down to C, and at D no
// box is left to move.
void ProjectTranslator::CloseBoxLetterGaps() {
    std::wstring letters = boxLetters_;
    while (!letters.empty()) {
        const std::wstring letter = letters.substr(0, 1);
        bool taken = false;
        for (const BoxData& box : boxes_) {
            taken = taken || box.GetBoxId() == letter;
        }
        if (!taken) {
            // The first of the smallest ids between the letter and the bound moves down to it.
            BoxData* next = nullptr;
            for (BoxData& box : boxes_) {
                const std::wstring& id = box.GetBoxId();
                if (TextLess(letter, id) && TextLess(id, kLetterBound) && (!next || TextLess(id, next->GetBoxId()))) {
                    next = &box;
                }
            }
            if (!next) {
                // With the letters in rising order, no box above this one means none above a later
                // one either, so the walk can end.
                return;
            }
            next->SetBoxId(letter);
        }
        letters.erase(0, 1);
    }
}

} // namespace TranslateTo18
