// The supply fix-ups of the step to 13: the transformer, kWh-meter and
// meter-cabinet data that version-11 elements carried become supply
// accessories of their own, tied to what they feed through the ids in
// `switchedBy`; zero-length walls, unlabelled transformers, surplus meter
// cabinets and the defaults of unsupplied protection devices are repaired.
#include "upgrade/to13/ProjectTranslator.h"

#include "platform/Text.h"
#include "platform/UiServices.h"
#include "upgrade/UpgradeChain.h"

namespace TranslateTo12Data {
namespace {

constexpr std::int32_t kTransformer = 796;
constexpr std::int32_t kMeterCabinet = 534;
constexpr std::int32_t kSurgeProtection = 706;
// Serves both as the label of the cabinet accessory and as the upstream text of an element that
// hangs directly on the cabinet.
constexpr std::wstring_view kMeterCabinetLabel = L"Tellerkast";

// Any language other than "NL" or "FR" gets the English text.
std::wstring SurplusMeterCabinetText(const std::wstring& language) {
    if (language == L"NL") {
        return L"Dit project bevat meer dan 1 tellerkast op 1 situatieschema. Deze versie van Quorvantelix laat dat "
               L"niet "
               L"toe. Er zal maar 1 blijven staan.";
    }
    if (language == L"FR") {
        return L"Ce projet contient plus d'une coffret de comptage sur un plan de position. Cette version de "
               L"Quorvantelix ne le permet pas. Il n'en restera qu'une.";
    }
    return L"This project contains more than 1 circuit breaker box on 1 situation diagram. This version of "
           L"Quorvantelix does not allow that. Only 1 will remain.";
}

bool StandsOnNoPlan(const CQuorvantelixDraw& element) {
    // All four coordinates must be -1; a single other value makes the element count as placed.
    return element.x1 == -1 && element.y1 == -1 && element.x2 == -1 && element.y2 == -1;
}

} // namespace

void ProjectTranslator::RemoveZeroLengthWalls(FloorplanData& plan) {
    plan.walls.walls.remove_if([](const Wall& wall) {
        // Coinciding ends alone are not enough, since an arc centre other than 0,0 keeps the wall.
        // Ends (5,5) and (5,5) with centre (0,0) go; with centre (5,9) they stay.
        return wall.x1 == wall.x2 && wall.y1 == wall.y2 && wall.arcCentreX == 0 && wall.arcCentreY == 0;
    });
}

void ProjectTranslator::LabelTransformersAndMeterCabinets(SituatieSchemaData& page) {
    // Counted per page, so each page keeps its first meter cabinet in list order.
    bool meterCabinetSeen = false;
    for (auto accessory = page.accessories.begin(); accessory != page.accessories.end();) {
        if (accessory->kind == kTransformer) {
            // A transformer is known by its label, never by a circuit.
            accessory->name.clear();
            if (accessory->label.empty()) {
                accessory->label = NextFreeLabel(true);
            }
        }
        if (accessory->kind == kMeterCabinet) {
            if (meterCabinetSeen) {
                ShowMessage(SurplusMeterCabinetText(language));
                accessory = page.accessories.erase(accessory);
                // erase already returned the next accessory, so the increment at the end of the
                // loop must be passed over.
                continue;
            }
            meterCabinetSeen = true;
        }
        ++accessory;
    }
}

// Fills both label sets from two sides: the references that elements make to a supply, and the
// labels that supply accessories bear. Taking both in keeps a generated label from clashing with a
// supply that is named by an element but has no accessory yet. Any earlier sets are replaced.
void ProjectTranslator::GatherLabelsInUse() {
    transformerLabels_.emplace();
    meterLabels_.emplace();
    auto gather = [&](const CSituatieschemaObject& element) {
        // A supply text counts as a transformer label only while its flag is set; the meter
        // reference below follows the same rule.
        if (element.switchedSupply && !element.supply.empty()) {
            transformerLabels_->insert(element.supply);
        }
        if (element.referenceFlag && !element.firstReference.empty()) {
            meterLabels_->insert(element.firstReference);
        }
    };
    auto gatherAll = [&](const auto& elements) {
        for (const CSituatieschemaObject& element : elements) {
            gather(element);
        }
    };
    for (const SituatieSchemaData& page : situationPages) {
        gatherAll(page.plugs);
        gatherAll(page.lightPoints);
        gatherAll(page.machines);
        gatherAll(page.inverters);
        for (const Accessory& accessory : page.accessories) {
            gather(accessory);
            if (accessory.kind == kTransformer && !accessory.label.empty()) {
                transformerLabels_->insert(accessory.label);
            } else if (accessory.kind == kMeterCabinet && !accessory.label.empty()) {
                meterLabels_->insert(accessory.label);
            }
        }
    }
    for (const BoxData& box : boxes) {
        gatherAll(box.components);
        gatherAll(box.devices);
    }
}

std::wstring ProjectTranslator::NextFreeLabel(bool transformer) {
    // The labels are gathered once, at the first request. From then on this method keeps the sets
    // current by inserting what it hands out.
    if (!transformerLabels_) {
        GatherLabelsInUse();
    }
    std::set<std::wstring>& inUse = transformer ? *transformerLabels_ : *meterLabels_;
    std::int32_t& counter = transformer ? transformerCounter : meterCounter;
    const std::wstring_view prefix = transformer ? L"TR" : L"KWH";
    std::wstring label;
    // With the counter at 0 and "TR1" in use, the loop passes 1 and returns "TR2", leaving the
    // counter at 2. Numbers that were passed over are not tried again.
    do {
        ++counter;
        label = std::wstring(prefix) + platform::ToText(counter);
    } while (inUse.contains(label));
    inUse.insert(label);
    return label;
}

bool ProjectTranslator::EnsureSituationContainer() {
    // Supply accessories need a page to live on. The temporary container is made only when the
    // project has no situation page.
    if (!situationPages.empty()) {
        return true;
    }
    if (!CreateAccessoryTemp()) {
        ShowUpgradeFailure(language);
        return false;
    }
    return true;
}

Accessory& ProjectTranslator::AddSupplyAccessory(const Accessory& accessory) {
    // front() needs at least one page, so EnsureSituationContainer has to succeed first. The
    // returned reference stays valid while more accessories are appended, because a list does not
    // move its elements.
    return situationPages.front().accessories.emplace_back(accessory);
}

// Gives the id token of whatever feeds the element, or an empty text when nothing is found.
// Protection devices are traced through their upstream name, other elements through the circuit in
// their name, which is looked up in the boxes (mode 1).
std::wstring ProjectTranslator::FeederToken(const CSituatieschemaObject& element) {
    if (element.IsProtectionKind()) {
        // A device whose upstream leads back to its own id gets no token, or it would feed itself.
        const std::optional<std::int32_t> id = GetSupplyDeviceId(element.upstream);
        return id && *id != element.elementId ? platform::ToText(*id) + L"_" : std::wstring();
    }
    // An element found for its own circuit does not feed itself.
    const CSituatieschemaObject* feeder = FindElementByReference(CircuitOf(element.name), 1);
    return feeder && feeder != &element ? feeder->Token() : std::wstring();
}

// Turns the supply data carried by one element into linked accessories. The order matters: the
// transformer and the meter are found or made first, and only then is the transformer tied to its
// feeder, because that link needs the meter's token. With direct supply the element points at the
// transformer; otherwise the transformer is placed behind the meter or the element's feeder. False
// means that no container could be made, and links set before that point remain.
bool ProjectTranslator::ConvertSupplyAttributes(CSituatieschemaObject& element) {
    if (element.switchedSupply) {
        if (!EnsureSituationContainer()) {
            return false;
        }
        // Elements naming the same label share one transformer. An empty label finds nothing, so
        // such an element gets a transformer of its own.
        if (const Accessory* transformer = FindSupplyAccessory(element.supply, true)) {
            if (element.directSupply) {
                element.switchedBy = transformer->Token();
            }
        } else {
            if (element.supply.empty()) {
                // The new label is stored in the element too, which lets the last step below find
                // this transformer again.
                element.supply = NextFreeLabel(true);
            }
            Accessory made;
            made.InitTransformer(element.supply, element.secondSupply, elementCounter);
            const Accessory& added = AddSupplyAccessory(made);
            if (element.directSupply) {
                element.switchedBy = added.Token();
            }
        }
    }
    if (element.upstream == kMeterCabinetLabel) {
        if (!EnsureSituationContainer()) {
            return false;
        }
        if (Accessory* meterCabinet = FindSupplyAccessory(kMeterCabinetLabel, false)) {
            // An existing cabinet loses its feeders, as it is the point where the supply begins.
            meterCabinet->switchedBy.clear();
        } else {
            Accessory made;
            made.InitMeterCabinet(std::wstring(kMeterCabinetLabel), element.secondReference, elementCounter);
            AddSupplyAccessory(made);
        }
    }
    std::wstring meterToken;
    if (element.referenceFlag) {
        if (!EnsureSituationContainer()) {
            return false;
        }
        if (Accessory* meter = FindSupplyAccessory(element.firstReference, false)) {
            // A meter shared by several elements collects the feeder of each, whereas a newly made
            // one starts with a single feeder.
            AddToken(meter->switchedBy, FeederToken(element));
            meterToken = meter->Token();
        } else {
            if (element.firstReference.empty()) {
                element.firstReference = NextFreeLabel(false);
            }
            Accessory made;
            made.InitMeterCabinet(element.firstReference, element.secondReference, elementCounter);
            made.switchedBy = FeederToken(element);
            meterToken = AddSupplyAccessory(made).Token();
        }
    }
    // If the feeder's token is "4_" and the element has a new meter, the meter is switched by "4_"
    // and the transformer by the meter's token, replacing what it had. Without a meter, "4_" is
    // added to the transformer directly.
    if (element.switchedSupply && !element.directSupply) {
        if (Accessory* transformer = FindSupplyAccessory(element.supply, true)) {
            if (!meterToken.empty()) {
                transformer->switchedBy = meterToken;
            } else {
                AddToken(transformer->switchedBy, FeederToken(element));
            }
        }
    }
    return true;
}

void ProjectTranslator::ShareLightPointSupply(std::list<LightPoint>& lightPoints, std::list<LightPoint>::iterator from,
                                              const std::wstring& savedSupply) {
    // Carries labels given to this light point over to those of the same name from here to the end
    // of the list. Without either flag there is nothing to share.
    const LightPoint& first = *from;
    if (!first.switchedSupply && !first.referenceFlag) {
        return;
    }
    for (auto other = from; other != lightPoints.end(); ++other) {
        if (other->name != first.name) {
            continue;
        }
        // With savedSupply empty and "TR3" now on the first point, a namesake whose supply is
        // still empty takes "TR3" even if its own flag is not set.
        if (other->switchedSupply || other->supply == savedSupply) {
            other->supply = first.supply;
        }
        if (other->referenceFlag) {
            other->firstReference = first.firstReference;
        }
    }
}

void ProjectTranslator::ResetUnsuppliedDevice(CProtectObject& device) {
    // A device with an upstream keeps its attributes; the defaults apply only to one that hangs on
    // nothing.
    if (!device.upstream.empty()) {
        return;
    }
    device.ExtraAttribute1.clear();
    device.ExtraAttribute3.clear();
    device.ExtraAttribute4.clear();
    device.ExtraAttribute5.clear();
    if (device.kind != kSurgeProtection) {
        device.ExtraAttribute2 = L"Ja";
    }
}

// Finds the first accessory with that label across the pages; the flag chooses between transformer
// and meter cabinet kinds. The label "Tellerkast" is special: the flag is ignored and the cabinet
// must stand on no plan, so a cabinet drawn on a page under that label is passed over.
Accessory* ProjectTranslator::FindSupplyAccessory(std::wstring_view label, bool transformer) {
    if (label.empty()) {
        return nullptr;
    }
    for (SituatieSchemaData& page : situationPages) {
        for (Accessory& accessory : page.accessories) {
            if (label == kMeterCabinetLabel) {
                if (accessory.kind == kMeterCabinet && accessory.label == label && StandsOnNoPlan(accessory)) {
                    return &accessory;
                }
            } else if (accessory.kind == (transformer ? kTransformer : kMeterCabinet) && accessory.label == label) {
                return &accessory;
            }
        }
    }
    return nullptr;
}

std::optional<std::int32_t> ProjectTranslator::GetSupplyDeviceId(std::wstring_view upstream) {
    if (upstream == kMeterCabinetLabel) {
        const Accessory* meterCabinet = FindSupplyAccessory(kMeterCabinetLabel, false);
        return meterCabinet ? std::optional<std::int32_t>(meterCabinet->elementId) : std::nullopt;
    }
    // A device with no upstream hangs on nothing, not on a device without a name.
    if (upstream.empty()) {
        return std::nullopt;
    }
    for (BoxData& box : boxes) {
        for (const CProtectObject& device : box.devices) {
            // Surge protection devices never count as a supply, even when the name fits. Among
            // equal names, the first in box order wins.
            if (device.kind != kSurgeProtection && device.name == upstream) {
                return device.elementId;
            }
        }
    }
    return std::nullopt;
}

// Builds a name index that gives the same answers as the page scan: try_emplace keeps the first
// element of a name, and the lists are added in the order that
// SituatieSchemaData::FindElementByName searches them. It holds plain pointers and the names as
// they are now, so it has to be rebuilt after elements are renamed, added or removed.
void ProjectTranslator::IndexSituationNames() {
    auto& index = situationNames_.emplace();
    auto add = [&](auto& list) {
        for (CSituatieschemaObject& element : list) {
            index.try_emplace(element.name, &element);
        }
    };
    for (SituatieSchemaData& page : situationPages) {
        add(page.plugs);
        add(page.lightPoints);
        add(page.machines);
        add(page.accessories);
        add(page.inverters);
    }
}

CSituatieschemaObject* ProjectTranslator::FindSituationElementByName(std::wstring_view name) {
    // Once the index exists, its answer is final; a miss does not fall back to scanning the pages.
    if (situationNames_) {
        const auto found = situationNames_->find(name);
        return found == situationNames_->end() ? nullptr : found->second;
    }
    for (SituatieSchemaData& page : situationPages) {
        if (CSituatieschemaObject* found = page.FindElementByName(name)) {
            return found;
        }
    }
    return nullptr;
}

// The mode picks where to search: 0 the situation pages, 1 the boxes, 2 the home-automation pages,
// and -2 all three in that order until one has a hit. Other values find nothing.
CSituatieschemaObject* ProjectTranslator::FindElementByReference(std::wstring_view reference, std::int32_t mode) {
    if (mode == 0 || mode == -2) {
        if (CSituatieschemaObject* found = FindSituationElementByName(reference)) {
            return found;
        }
        if (mode == 0) {
            return nullptr;
        }
    }
    if (mode == 1 || mode == -2) {
        for (BoxData& box : boxes) {
            const std::wstring prefix = box.GetBoxName() + L":";
            // The colon is part of the comparison, so box "A" does not claim the reference "AB:3".
            // If the box has no such element, later boxes are still tried.
            if (reference.substr(0, prefix.size()) == prefix) {
                if (CSituatieschemaObject* found = box.FindElementByName(reference)) {
                    return found;
                }
            }
        }
        if (mode == 1) {
            return nullptr;
        }
    }
    if (mode == 2 || mode == -2) {
        constexpr std::wstring_view kOutput = L" : ";
        // "K1 : 3" splits into designation "K1" and output 3. Without " : " the whole reference is
        // the designation, and output -1 accepts any module of that name.
        std::wstring_view designation = reference;
        std::int32_t output = -1;
        if (const std::size_t at = reference.find(kOutput); at != std::wstring_view::npos) {
            output = platform::Atol(reference.substr(at + kOutput.size()));
            designation = reference.substr(0, at);
        }
        for (SELVData& page : selvPages) {
            if (CSituatieschemaObject* found = page.FindElementByDesignation(designation, output)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace TranslateTo12Data
