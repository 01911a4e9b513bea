// The connection chains of the step to 18.
#include "upgrade/to18/ProjectTranslator.h"

#include "platform/Text.h"

#include <algorithm>
#include <array>

namespace TranslateTo18 {

namespace {

// The supplies and gateways that complete a chain of two.
bool IsSupplyOrGatewayKind(std::int32_t kind) {
    return kind == 662 || kind == 659 || kind == 540 || kind == 648;
}

constexpr std::int32_t kInputModuleKind = 656;
constexpr std::int32_t kControllerKind = 537;
// The internally controlled dimmer of a box, which answers a push button.
constexpr std::int32_t kButtonDimmerKind = 813;

// Takes the first id token off a switched-by text: the number before the
// first "_", which goes with it. Without a "_" the first character goes and
// the id is 0, so no text keeps a walk from moving on.
std::int32_t TakeIdToken(std::wstring_view& text) {
    // "12_34_" gives 12 and leaves "34_". A bare "12" has no underscore, so it gives 0 and leaves
    // "2", and the next call gives 0 again and leaves nothing.
    const std::size_t underscore = text.find(L'_');
    const std::size_t idLength = underscore == std::wstring_view::npos ? 0 : underscore;
    const std::int32_t id = platform::Atol(text.substr(0, idLength));
    text.remove_prefix(std::min(text.size(), idLength + 1));
    return id;
}

// Whether an entry of the element's chain after its first has the id.
bool HoldsIdUpstream(const CSituatieschemaObject& element, std::int32_t id) {
    // The first entry is the element itself, so the search starts at the second. The min keeps the
    // start at the end of an empty chain, where adding 1 would step past it.
    const CSituatieschemaObject::Chain& chain = element.GetConnectionChain();
    return std::any_of(chain.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(chain.size())),
                       chain.end(), [&](const CSituatieschemaObject* entry) { return entry->GetId() == id; });
}

// Whether x stands upstream in e's chain.
bool InChainOf(const CSituatieschemaObject& x, const CSituatieschemaObject& e) {
    return HoldsIdUpstream(e, x.GetId());
}

// The transformer (796) and the kWh meter (534): what they supply is not
// switched through them.
bool IsSupplyAccessoryKind(std::int32_t kind) {
    return kind == 796 || kind == 534;
}

template <typename List> bool AnyHolds(const List& list, const CSituatieschemaObject& x) {
    return std::any_of(list.begin(), list.end(), [&](const auto& e) { return InChainOf(x, e); });
}

} // namespace

void ProjectTranslator::RebuildAllConnectionChains() {
    // Every chain goes first: after a removal an entry may point at an element that is gone.
    InvalidateIndex();
    // Clearing is a full pass of its own, done before the first build. A build can read the chains
    // of other elements, and these must by then be empty or new, not left from before a removal.
    auto clear = [](CSituatieschemaObject& element) { element.GetConnectionChain().clear(); };
    for (BoxData& box : boxes_) {
        std::for_each(box.ProtectionDevices().begin(), box.ProtectionDevices().end(), clear);
        // A component and its contact are separate elements with a chain each, and either may
        // stand in another element's chain, so both are cleared here and both are built below.
        for (ExternalElement& component : box.OtherComponents()) {
            clear(component);
            clear(component.GetContact());
        }
        std::for_each(box.Switches().begin(), box.Switches().end(), clear);
    }
    for (SELVData& page : selvPages_) {
        std::for_each(page.Modules().begin(), page.Modules().end(), clear);
        std::for_each(page.Supplies().begin(), page.Supplies().end(), clear);
    }
    for (SituatieSchemaData& page : situationPages_) {
        std::for_each(page.Plugs().begin(), page.Plugs().end(), clear);
        std::for_each(page.LightPoints().begin(), page.LightPoints().end(), clear);
        std::for_each(page.Machines().begin(), page.Machines().end(), clear);
        std::for_each(page.Switches().begin(), page.Switches().end(), clear);
        std::for_each(page.Accessories().begin(), page.Accessories().end(), clear);
        std::for_each(page.Inverters().begin(), page.Inverters().end(), clear);
        std::for_each(page.Alarms().begin(), page.Alarms().end(), clear);
        std::for_each(page.SolarPanels().begin(), page.SolarPanels().end(), clear);
    }

    // Only receives the copy that BuildConnectionChain hands out; the result that counts stays in
    // each element's own chain.
    Chain scratch;
    auto build = [&](CSituatieschemaObject& element) { BuildConnectionChain(element, scratch); };
    for (BoxData& box : boxes_) {
        std::for_each(box.ProtectionDevices().begin(), box.ProtectionDevices().end(), build);
        for (ExternalElement& component : box.OtherComponents()) {
            build(component);
            build(component.GetContact());
        }
        std::for_each(box.Switches().begin(), box.Switches().end(), build);
    }
    for (SELVData& page : selvPages_) {
        std::for_each(page.Modules().begin(), page.Modules().end(), build);
        std::for_each(page.Supplies().begin(), page.Supplies().end(), build);
    }
    for (SituatieSchemaData& page : situationPages_) {
        std::for_each(page.Plugs().begin(), page.Plugs().end(), build);
        std::for_each(page.LightPoints().begin(), page.LightPoints().end(), build);
        std::for_each(page.Machines().begin(), page.Machines().end(), build);
        std::for_each(page.Accessories().begin(), page.Accessories().end(), build);
        std::for_each(page.Inverters().begin(), page.Inverters().end(), build);
        std::for_each(page.Alarms().begin(), page.Alarms().end(), build);
        std::for_each(page.SolarPanels().begin(), page.SolarPanels().end(), build);
    }
    // The situation plans' switches last, once everything they may name has its chain.
    for (SituatieSchemaData& page : situationPages_) {
        std::for_each(page.Switches().begin(), page.Switches().end(), build);
    }
}

// Starts the chain with the element, appends what each id token of its switched-by text finds,
// then goes on with the text of the last entry. If 5 has the text "7_9_", the chain becomes 5, 7,
// 9 and the text of 9 is read next, while that of 7 is not followed. The walk stops at an empty
// text, a last token that finds nothing, a circle or a complete chain.
void ProjectTranslator::BuildConnectionChain(CSituatieschemaObject& element, Chain& chain) {
    const bool outermost = building_.empty();
    if (outermost) {
        // Each outermost build starts with a clean record, so it makes its chain from the texts as
        // they are now. Keeping the record would let a later call return a chain from before a
        // change.
        builtInPass_.clear();
    } else if (builtInPass_.count(&element) != 0 ||
               std::find(building_.begin(), building_.end(), &element) != building_.end()) {
        // This is reached when IsChainComplete looks for an input module and so starts builds
        // inside this one. The caller gets the chain as it stands, which may be unfinished if that
        // element is still in building_.
        chain = element.GetConnectionChain();
        return;
    }
    building_.push_back(&element);

    // The chain grows in the element itself, not in a local, because IsChainComplete reads it from
    // the element between two texts.
    Chain& own = element.GetConnectionChain();
    own.clear();
    own.push_back(&element);
    std::wstring text = element.GetSwitchedBy();
    // A view into text, so it has to be set again each time text gets a new value.
    std::wstring_view rest = text;
    bool extended = true;
    bool ended = false;
    while (!ended && !rest.empty()) {
        while (!rest.empty()) {
            const std::int32_t id = TakeIdToken(rest);
            // Set back for each token, so after the inner loop it tells whether the last token
            // added an entry. Unknown ids are skipped without ending the reading of the text.
            extended = false;
            const IndexEntry* entry = FindIndexEntry(id);
            if (!entry) {
                continue;
            }
            CSituatieschemaObject* found = entry->element;
            // A component that switches through its contact enters as its contact.
            if (const std::int32_t kind = found->GetKindId();
                entry->component && found->IsExternalElementKind() && kind != 537 && kind != 540 && kind != 648) {
                // 537, 540 and 648 enter as themselves, since IsChainEnd and IsChainComplete look
                // for these kinds among the entries.
                found = &entry->component->GetContact();
            }
            // Texts that lead round in a circle end the chain where an element comes up again.
            if (std::find(own.begin(), own.end(), found) != own.end()) {
                // The comparison is by pointer, not by id, so a component and its contact count as
                // two entries. If 5 names 7 and 7 names 5, the chain stays 5, 7.
                ended = true;
                break;
            }
            own.push_back(found);
            extended = true;
        }
        // Completeness is judged only after a whole text has been read, and by its last entry.
        // With "7_9_" the 9 still comes in when 7 is a protection device.
        if (ended || !extended || IsChainComplete(element)) {
            break;
        }
        text = own.back()->GetSwitchedBy();
        rest = text;
    }

    // The element leaves building_ and enters builtInPass_ together, so a later inner build of the
    // same outermost one takes this chain and does not make it again.
    building_.pop_back();
    builtInPass_.insert(&element);
    chain = own;
}

// Judged from the element alone. Kinds 659 and 662 are not tested here: as a second entry they
// complete a chain only under the rules for two entries in IsChainComplete.
bool ProjectTranslator::IsChainEnd(const CSituatieschemaObject& element) {
    const std::int32_t kind = element.GetKindId();
    return element.IsProtectionKind() || kind == 540 || kind == 648 || element.IsPlugKind() ||
           element.GetTypeName() == L"Tellerkast" || kind == 613 || kind == 836;
}

// Reads the chain as it stands and does not build it, but the search for an input module below may
// rebuild the chains of modules.
bool ProjectTranslator::IsChainComplete(CSituatieschemaObject& element) {
    const Chain& chain = element.GetConnectionChain();
    if (chain.empty()) {
        return false;
    }
    if (IsChainEnd(*chain.back())) {
        return true;
    }
    // A chain that does not close on an end can only be complete with exactly two entries. One of
    // three whose last entry is a controller is not.
    if (chain.size() != 2) {
        return false;
    }
    // The search for an input module stands last in the condition because it builds chains, so it
    // runs only when type and kind already fit. If a module does hold the element, the later tests
    // fail for a supply or gateway and the walk goes on upstream.
    const CSituatieschemaObject& first = *chain[0];
    const CSituatieschemaObject& second = *chain[1];
    const std::wstring& type = first.GetTypeName();
    // A button, detector or thermostat on a gateway or supply is complete
    // unless an input module takes it in.
    if ((type == L"Drukknop" || type == L"Melder" || type == L"Thermostaat" || first.GetKindId() == 534) &&
        IsSupplyOrGatewayKind(second.GetKindId()) && !FindInputModuleOfElement(first.GetId())) {
        return true;
    }
    if (type == L"Drukknop" && second.GetKindId() == kButtonDimmerKind) {
        return true;
    }
    // Whatever the first element is, a controller directly after it completes the chain.
    return second.GetKindId() == kControllerKind;
}

// Goes through the panels in list order and returns the first match, or null. The pointer is
// borrowed from the page list.
SELVElement* ProjectTranslator::FindInputModuleOfElement(std::int32_t id) {
    Chain scratch;
    for (SELVData& page : selvPages_) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() != kInputModuleKind) {
                continue;
            }
            // The module's chain is built anew before it is read, so the answer does not rest on
            // an older chain. This also replaces the chain stored in the module. Inside another
            // build, a module already made in that pass comes back as it stands.
            BuildConnectionChain(module, scratch);
            if (std::any_of(scratch.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(scratch.size())),
                            scratch.end(), [&](const CSituatieschemaObject* entry) { return entry->GetId() == id; })) {
                return &module;
            }
        }
    }
    return nullptr;
}

// Takes one pass over the chains as they stand and notes for each upstream id which kinds of
// holder have it. They must be built before this, and the notes do not follow later changes. An id
// upstream of both a controller and an outlet gets 1 | 8 = 9.
void ProjectTranslator::IndexUpstream() {
    UpstreamIndex& index = upstream_.emplace();
    auto hold = [&](const CSituatieschemaObject& holder, std::uint8_t kind) {
        const Chain& chain = holder.GetConnectionChain();
        // Starts at 1 to leave out the holder itself, as HoldsIdUpstream does.
        for (std::size_t place = 1; place < chain.size(); ++place) {
            index.holders[chain[place]->GetId()] |= kind;
        }
    };
    for (BoxData& box : boxes_) {
        for (const ExternalElement& component : box.OtherComponents()) {
            const bool isController = component.GetKindId() == kControllerKind;
            hold(component, isController ? UpstreamIndex::kController : UpstreamIndex::kOtherComponent);
            if (isController) {
                index.controllers.insert(component.GetId());
            }
        }
        for (const CProtectObject& device : box.ProtectionDevices()) {
            hold(device, UpstreamIndex::kDevice);
        }
        for (const Switch& boxSwitch : box.Switches()) {
            if (boxSwitch.GetKindId() == kButtonDimmerKind) {
                index.buttonDimmers.insert(boxSwitch.GetId());
            }
        }
    }
    auto holdAll = [&](const auto& list) {
        for (const CSituatieschemaObject& holder : list) {
            hold(holder, UpstreamIndex::kPlanSymbol);
        }
    };
    // The lists and the accessory test must match those in IsUpstreamOnAPlan, or the answer would
    // depend on whether the index has been made. Plan switches and alarms are in neither.
    for (SituatieSchemaData& page : situationPages_) {
        holdAll(page.Plugs());
        holdAll(page.LightPoints());
        holdAll(page.Machines());
        holdAll(page.Inverters());
        holdAll(page.SolarPanels());
        for (const Accessory& accessory : page.Accessories()) {
            if (!IsSupplyAccessoryKind(accessory.GetKindId())) {
                hold(accessory, UpstreamIndex::kPlanSymbol);
            }
        }
    }
}

// Asks the boxes, then the panels' input modules, then the plans. An element with an empty
// switched-by text can only be found through an input module, and modules of input type
// "Spanningsloos" do not count.
bool ProjectTranslator::IsInOtherChain(CSituatieschemaObject& element, bool controller) {
    const bool switched = !element.GetSwitchedBy().empty();
    if (switched && IsUpstreamInABox(element, controller)) {
        return true;
    }
    for (SELVData& page : selvPages_) {
        for (const SELVElement& module : page.Modules()) {
            if (module.GetKindId() == kInputModuleKind && module.GetInputType() != L"Spanningsloos" &&
                InChainOf(element, module)) {
                return true;
            }
        }
    }
    return switched && IsUpstreamOnAPlan(element);
}

// Needs upstream_ to be set; both callers test it first. An id that no chain holds upstream gives
// 0.
std::uint8_t ProjectTranslator::UpstreamHolders(const CSituatieschemaObject& element) const {
    const auto found = upstream_->holders.find(element.GetId());
    return found == upstream_->holders.end() ? 0 : found->second;
}

// Answers from the index when there is one and otherwise by walking the boxes. Both ways apply the
// same rules, so a change to one has to be made in the other.
bool ProjectTranslator::IsUpstreamInABox(const CSituatieschemaObject& element, bool controller) {
    const Chain& chain = element.GetConnectionChain();
    const bool button = element.GetTypeName() == L"Drukknop";
    if (upstream_) {
        // Without the controller flag a controller counts where it stands
        // upstream of the element, not where the element stands in its chain.
        const std::uint8_t components =
            controller ? UpstreamIndex::kController | UpstreamIndex::kOtherComponent : UpstreamIndex::kOtherComponent;
        // Without the flag the mask is 2 | 4 = 6, with it 1 | 2 | 4 = 7. An element held upstream
        // by a controller alone has the value 1, which passes only the second mask.
        return (UpstreamHolders(element) & (components | UpstreamIndex::kDevice)) != 0 ||
               (!controller && std::any_of(chain.begin() + std::min<std::ptrdiff_t>(1, std::ssize(chain)), chain.end(),
                                           [&](const CSituatieschemaObject* entry) {
                                               return upstream_->controllers.contains(entry->GetId());
                                           })) ||
               (button && chain.size() == 2 && upstream_->buttonDimmers.contains(chain[1]->GetId()));
    }
    for (BoxData& box : boxes_) {
        for (const ExternalElement& component : box.OtherComponents()) {
            // Without the flag the question is turned round for a controller: its id is looked for
            // in the element's chain, not the element's id in the controller's.
            if (!controller && component.GetKindId() == kControllerKind) {
                if (HoldsIdUpstream(element, component.GetId())) {
                    return true;
                }
            } else if (InChainOf(element, component)) {
                return true;
            }
        }
        if (AnyHolds(box.ProtectionDevices(), element)) {
            return true;
        }
        // A button also counts when its chain is just itself and a button dimmer of a box, the
        // same pair that IsChainComplete accepts.
        if (button) {
            for (const Switch& boxSwitch : box.Switches()) {
                if (boxSwitch.GetKindId() == kButtonDimmerKind && chain.size() == 2 &&
                    boxSwitch.GetId() == chain[1]->GetId()) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool ProjectTranslator::IsUpstreamOnAPlan(const CSituatieschemaObject& element) {
    if (upstream_) {
        return (UpstreamHolders(element) & UpstreamIndex::kPlanSymbol) != 0;
    }
    for (SituatieSchemaData& page : situationPages_) {
        if (AnyHolds(page.Plugs(), element) || AnyHolds(page.LightPoints(), element) ||
            AnyHolds(page.Machines(), element) || AnyHolds(page.Inverters(), element) ||
            AnyHolds(page.SolarPanels(), element)) {
            return true;
        }
        for (const Accessory& accessory : page.Accessories()) {
            if (!IsSupplyAccessoryKind(accessory.GetKindId()) && InChainOf(element, accessory)) {
                return true;
            }
        }
    }
    return false;
}

// Rebuilds the element's chain on the way, and answers empty as soon as one of the conditions
// fails.
std::wstring ProjectTranslator::GetDirectSupplyName(CSituatieschemaObject& element) {
    // One underscore means one id token: "12_" goes on, "12_15_" has two switching elements and
    // gives an empty name.
    if (platform::Count(element.GetSwitchedBy(), L'_') != 1) {
        return {};
    }
    Chain scratch;
    BuildConnectionChain(element, scratch);
    // Two entries mean that nothing stands between the element and its supply. An element taken in
    // by an input module is not switched directly, so it gives an empty name too.
    if (scratch.size() == 2 && IsSupplyOrGatewayKind(scratch[1]->GetKindId()) &&
        !FindInputModuleOfElement(element.GetId())) {
        return scratch[1]->GetCircuitName();
    }
    return {};
}

// Reads the chain as it stands. The element's own id at the first place does not count, and an
// empty chain gives false.
bool ProjectTranslator::ChainHoldsId(const CSituatieschemaObject& element, std::int32_t id) {
    if (element.GetConnectionChain().size() == 1) {
        return false;
    }
    return HoldsIdUpstream(element, id);
}

// The id of a box component's contact gives the component, so the element returned can have
// another id than the one asked for. Null means that no indexed element has the id.
CSituatieschemaObject* ProjectTranslator::FindElementById(std::int32_t id) {
    const IndexEntry* entry = FindIndexEntry(id);
    return entry ? entry->element : nullptr;
}

// The entry lies inside index_, so its pointer holds only until the index is built again.
const ProjectTranslator::IndexEntry* ProjectTranslator::FindIndexEntry(std::int32_t id) {
    if (!indexed_) {
        BuildIndex();
    }
    const auto found = index_.find(id);
    return found == index_.end() ? nullptr : &found->second;
}

// The order of the loops decides who wins a double id. If a plan switch and a box switch both have
// 12, the plan switch is found, since situation pages come first. Light points, machines, solar
// panels and alarms are not entered, so a token that names only one of these finds nothing.
void ProjectTranslator::BuildIndex() {
    index_.clear();
    // The first element to claim an id keeps it, as the walk over the pages
    // stops at its first hit.
    auto add = [&](std::int32_t id, CSituatieschemaObject& element, ExternalElement* component = nullptr) {
        // emplace leaves an existing entry alone, which is what keeps the first claim; an
        // assignment would let the last one win.
        index_.emplace(id, IndexEntry{&element, component});
    };
    for (SituatieSchemaData& page : situationPages_) {
        for (Accessory& accessory : page.Accessories()) {
            add(accessory.GetId(), accessory);
        }
        for (Switch& planSwitch : page.Switches()) {
            add(planSwitch.GetId(), planSwitch);
        }
        for (Plug& plug : page.Plugs()) {
            add(plug.GetId(), plug);
        }
        for (Omvormer& inverter : page.Inverters()) {
            add(inverter.GetId(), inverter);
        }
    }
    for (BoxData& box : boxes_) {
        for (Switch& boxSwitch : box.Switches()) {
            add(boxSwitch.GetId(), boxSwitch);
        }
        for (CProtectObject& device : box.ProtectionDevices()) {
            add(device.GetId(), device);
        }
        // A component is found by its own id or its contact's, never by -1.
        for (ExternalElement& component : box.OtherComponents()) {
            if (component.GetId() != -1) {
                add(component.GetId(), component, &component);
            }
            // The contact's id leads to the component, and BuildConnectionChain puts the contact
            // in its place where the kind asks for it.
            if (component.GetContact().GetId() != -1) {
                add(component.GetContact().GetId(), component, &component);
            }
        }
    }
    for (SELVData& page : selvPages_) {
        for (SELVElement& module : page.Modules()) {
            add(module.GetId(), module);
        }
        // Entered without the component pointer, so a panel's supply stands in a chain as itself
        // and never as its contact.
        for (ExternalElement& supply : page.Supplies()) {
            add(supply.GetId(), supply);
        }
    }
    indexed_ = true;
}

// Keeps what comes before the first digit after the colon: "B:Q12" gives "B:Q" and "A:Q" gives
// "A:". Without a colon the search starts at the front, so "Q3" gives "Q" and "Q" gives an empty
// text.
std::wstring ProjectTranslator::GetDesignationPrefix(const std::wstring& designation) {
    const std::size_t colon = designation.find(L':');
    const std::size_t afterColon = colon == std::wstring::npos ? 0 : colon + 1;
    // The size stands for "no digit found"; no index in the loop can reach it.
    std::size_t digit = designation.size();
    for (std::size_t i = afterColon; i < designation.size(); ++i) {
        if (platform::IsAsciiDigit(designation[i])) {
            digit = i;
            break;
        }
    }
    // Without a digit the whole part after the colon goes.
    const std::size_t cut = digit == designation.size() ? afterColon : digit;
    return designation.substr(0, cut);
}

} // namespace TranslateTo18
