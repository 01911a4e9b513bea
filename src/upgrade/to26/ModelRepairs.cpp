// The repairs of the step to data version 26: the connection chains, the
// home-automation input modules, the linked switches, the accessories
// without a place, the grid and the protection devices' fields.
#include "upgrade/to26/ProjectTranslator.h"

#include "platform/Text.h"
#include "platform/UiServices.h"
#include "project/UserNotices.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

namespace TranslateTo26 {

namespace {

constexpr std::wstring_view kWarningNl =
    L"LET OP:\r\n\r\nEr was een probleem met de favoriete beveiligingscomponenten. Gelieve de data van al uw "
    L"beveiligingscomponenten, geplaatst via favorieten, na te kijken.\r\n\r\nWij verondschuldigen ons voor het "
    L"ongemak!";
constexpr std::wstring_view kWarningFr =
    L"REMARQUE:\r\n\r\nIl y avait un probl\u00e8me avec les composants de s\u00e9curit\u00e9 pr\u00e9f\u00e9r\u00e9s. "
    L"Veuillez v\u00e9rifier les donn\u00e9es de tous vos composants de s\u00e9curit\u00e9 post\u00e9 via les "
    L"favoris.\r\n\r\nNous nous excusons pour la g\u00eane occasionn\u00e9e!";
constexpr std::wstring_view kWarningEn =
    L"NOTE:\r\n\r\nThere was a problem with the favorite electrical safety components. Please check the data of all "
    L"your electrical safety components placed via favorites.\r\n\r\nWe apologize for the inconvenience!";

bool OneOf(std::int32_t kind, std::initializer_list<std::int32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The kinds of what feeds a control directly: a gateway, a DALI gateway or a supply.
bool IsGatewayOrSupplyKind(std::int32_t kind) {
    return OneOf(kind, {662, 659, 540, 648});
}

// The external components that switch through their contact; a controller
// and the supplies are themselves the end of what they feed.
bool SwitchesThroughContact(std::int32_t kind) {
    return OneOf(kind, {533, 630, 635, 636, 637});
}

constexpr std::int32_t kInputModuleKind = 656;

// Place 0 of a chain is the record the chain belongs to, so a record does not count as holding
// itself there. The check for an empty chain keeps the start of the search from passing the end.
bool HoldsIdAfterFirst(const std::vector<CSituatieschemaObject*>& chain, std::int32_t id) {
    return std::any_of(chain.begin() + (chain.empty() ? 0 : 1), chain.end(),
                       [id](const CSituatieschemaObject* record) { return record->GetId() == id; });
}

} // namespace

// --- look-ups ----------------------------------------------------------------

void ProjectTranslator::BuildIndex() {
    // The order of the lists decides which record wins a duplicate id: situation pages come first,
    // then box pages, then SELV pages. Light points, machines, alarms and solar panels are not
    // entered, so no path can lead to one of them.
    index_.clear();
    // The first record to claim an id keeps it.
    auto add = [&](std::int32_t id, CSituatieschemaObject& record, ExternalElement* component = nullptr) {
        index_.emplace(id, IndexEntry{&record, component});
    };
    for (SituatieSchemaData& page : situationPages_) {
        for (Accessory& record : page.Accessories()) {
            add(record.GetId(), record);
        }
        for (Switch& record : page.Switches()) {
            add(record.GetId(), record);
        }
        for (Plug& record : page.Plugs()) {
            add(record.GetId(), record);
        }
        for (Omvormer& record : page.Inverters()) {
            add(record.GetId(), record);
        }
    }
    for (BoxData& page : boxPages_) {
        for (Switch& record : page.Switches()) {
            add(record.GetId(), record);
        }
        for (CProtectObject& record : page.ProtectionDevices()) {
            add(record.GetId(), record);
        }
        for (ExternalElement& record : page.OtherComponents()) {
            // A component is never found by the id -1, by its own or its contact's.
            if (record.GetId() != -1) {
                add(record.GetId(), record, &record);
            }
            // Both ids lead to the component, not to the contact. BuildConnectionChain decides
            // from the component's kind whether the contact takes its place in the chain.
            if (record.Contact().GetId() != -1) {
                add(record.Contact().GetId(), record, &record);
            }
        }
    }
    for (SELVData& page : selvPages_) {
        for (SELVElement& record : page.Modules()) {
            add(record.GetId(), record);
        }
        for (ExternalElement& record : page.Supplies()) {
            add(record.GetId(), record, &record);
        }
    }
    indexed_ = true;
}

// Returns a pointer into one of the two maps, so a caller that needs the entry after the index is
// rebuilt has to copy it, as MoveUnplacedAccessories does.
const ProjectTranslator::IndexEntry* ProjectTranslator::FindIndexEntry(std::int32_t id) {
    if (catchingUp_) {
        // During a catch-up the remembered hits go before the index. A remembered entry without a
        // record means that the id found nothing then, so the answer is null and the index is not
        // asked.
        if (const auto earlier = hitsBeforeMoves_.find(id); earlier != hitsBeforeMoves_.end()) {
            return earlier->second.record ? &earlier->second : nullptr;
        }
    }
    if (!indexed_) {
        BuildIndex();
    }
    const auto found = index_.find(id);
    return found == index_.end() ? nullptr : &found->second;
}

CSituatieschemaObject* ProjectTranslator::FindElementById(std::int32_t id) {
    const IndexEntry* entry = FindIndexEntry(id);
    return entry ? entry->record : nullptr;
}

// --- connection chains ---------------------------------------------------------

void ProjectTranslator::RebuildAllConnectionChains() {
    // Stored chains are plain pointers to records, and they follow the paths as they stood when
    // built. After a path is changed or a record erased they are out of date until this has run.
    for (BoxData& page : boxPages_) {
        for (CProtectObject& record : page.ProtectionDevices()) {
            BuildConnectionChain(record);
        }
        for (ExternalElement& record : page.OtherComponents()) {
            BuildConnectionChain(record);
            // The contact has a path and a chain of its own, apart from those of its component.
            BuildConnectionChain(record.Contact());
        }
        for (Switch& record : page.Switches()) {
            BuildConnectionChain(record);
        }
    }
    for (SELVData& page : selvPages_) {
        for (SELVElement& record : page.Modules()) {
            BuildConnectionChain(record);
        }
        for (ExternalElement& record : page.Supplies()) {
            BuildConnectionChain(record);
        }
    }
    auto build = [&](auto& list) {
        for (auto& record : list) {
            BuildConnectionChain(record);
        }
    };
    for (SituatieSchemaData& page : situationPages_) {
        build(page.Plugs());
        build(page.LightPoints());
        build(page.Machines());
        build(page.Accessories());
        build(page.Inverters());
        build(page.Alarms());
        build(page.SolarPanels());
    }
    for (SituatieSchemaData& page : situationPages_) {
        build(page.Switches());
    }
}

// Follows the switched-by path upstream and stores every record met, starting with the record
// itself. With the path "12_7_" the chain becomes the record, 12 and 7, and the walk then goes on
// with the path of 7. A walk that ends early still stores what it has found.
void ProjectTranslator::BuildConnectionChain(CSituatieschemaObject& record) {
    // Each nesting level has its own buffer, because IsChainComplete can look for an input module
    // and so build another chain while this one is still being walked.
    if (chainBuffers_.size() <= chainDepth_) {
        chainBuffers_.resize(chainDepth_ + 1);
    }
    // A deque: a nested build may add a buffer, and this one stays where it is.
    ChainBuffer& buffer = chainBuffers_[chainDepth_++];
    buffer.chain.clear();
    buffer.chain.push_back(&record);
    buffer.continued.Clear();
    buffer.continued.Insert(&record);
    std::wstring_view path = record.GetSwitchedBy();
    bool found = true;
    while (!path.empty()) {
        while (!path.empty()) {
            // A path without "_" loses one character per pass, each looking up id 0.
            const std::size_t end = path.find(L'_');
            const std::wstring_view token = end == std::wstring_view::npos ? std::wstring_view() : path.substr(0, end);
            path.remove_prefix(end == std::wstring_view::npos ? 1 : end + 1);
            // Set again for each id, so only the last id of a path decides whether the walk goes
            // on: in "12_7_" a missing 12 is skipped, while a missing 7 ends the walk after this
            // path.
            found = false;
            const IndexEntry* entry = FindIndexEntry(platform::Atol(token));
            if (!entry) {
                continue;
            }
            CSituatieschemaObject* upstream = entry->record;
            // For these kinds the walk goes on from the contact's path instead of the component's.
            if (entry->component && SwitchesThroughContact(entry->component->GetKindId())) {
                upstream = &entry->component->Contact();
            }
            buffer.chain.push_back(upstream);
            found = true;
        }
        if (!found || IsChainComplete(record, buffer.chain)) {
            break;
        }
        // The walk goes on from the last record found; coming back to a
        // record it went on from before, it would go round for ever.
        CSituatieschemaObject* next = buffer.chain.back();
        // Example: record 3 has the path "5_" and record 5 has "3_". The chain grows to 3, 5, 3,
        // and the second 3 is refused here because the walk began with it. A chain may therefore
        // hold a record twice.
        if (!buffer.continued.Insert(next)) {
            break;
        }
        path = next->GetSwitchedBy();
    }
    // The record's own chain is replaced only now, so code running during the walk still sees the
    // earlier one. Every way out of the walk must reach the next line, or the depth no longer
    // matches the buffers in use.
    record.Chain() = buffer.chain;
    --chainDepth_;
}

// Returns false when the record was already there. Up to 32 records are searched one by one in the
// vector; the 33rd copies them all into the set, and from then on the set alone is used.
bool ProjectTranslator::VisitedSet::Insert(const CSituatieschemaObject* record) {
    if (!large.empty()) {
        return large.insert(record).second;
    }
    if (std::find(small.begin(), small.end(), record) != small.end()) {
        return false;
    }
    small.push_back(record);
    // A long walk (damaged data) keeps its records in a set from here on.
    if (small.size() > 32) {
        large.insert(small.begin(), small.end());
    }
    return true;
}

void ProjectTranslator::VisitedSet::Clear() {
    small.clear();
    // The set must be emptied along with the vector, since a set with records in it is what makes
    // Insert pass the vector by.
    if (!large.empty()) {
        large.clear();
    }
}

// Tells whether a walk may stop at this record whatever the length of the chain. 613 and 836 are
// the two kinds an Omvormer can have.
bool ProjectTranslator::IsChainEnd(const CSituatieschemaObject& record) const {
    const std::int32_t kind = record.GetKindId();
    return record.IsProtectionKind() || kind == 540 || kind == 648 || record.IsPlugKind() || kind == 613 ||
           kind == 836 || record.GetTypeName() == L"Tellerkast";
}

bool ProjectTranslator::IsChainComplete(CSituatieschemaObject& record) {
    // Works on a copy, because the search for an input module can rebuild this record's stored
    // chain while it is being examined.
    const std::vector<CSituatieschemaObject*> chain = record.Chain();
    return IsChainComplete(record, chain);
}

bool ProjectTranslator::IsChainComplete(CSituatieschemaObject& record,
                                        const std::vector<CSituatieschemaObject*>& chain) {
    if (chain.empty()) {
        return false;
    }
    if (IsChainEnd(*chain.back())) {
        return true;
    }
    // A last record that is no chain end can complete only a chain of two, the record and what
    // feeds it directly. A push button with 662 as its second record passes below if no input
    // module's chain holds the button; with another record between them the same 662 does not
    // complete the chain.
    if (chain.size() != 2) {
        return false;
    }
    const std::int32_t upstreamKind = chain[1]->GetKindId();
    const std::wstring& type = record.GetTypeName();
    const bool control =
        type == L"Drukknop" || type == L"Melder" || type == L"Thermostaat" || record.GetKindId() == 534;
    // Copied first: finding the input module rebuilds chains, perhaps this record's own.
    const std::int32_t id = record.GetId();
    if (control && IsGatewayOrSupplyKind(upstreamKind) && !FindInputModuleOfElement(id)) {
        return true;
    }
    if (type == L"Drukknop" && upstreamKind == 813) {
        return true;
    }
    return upstreamKind == 537;
}

// Gives the first input module whose chain holds the id after its own place, or null. The chains
// of the input modules examined are rebuilt on the way, so stored chains change even though this
// looks like a plain query.
SELVElement* ProjectTranslator::FindInputModuleOfElement(std::int32_t id) {
    // Building a module's chain can lead back here through IsChainComplete. The inner call answers
    // null, which stops the recursion and lets the inner chain be judged as if no input module
    // were involved.
    if (findingInputModule_) {
        return nullptr;
    }
    findingInputModule_ = true;
    SELVElement* found = nullptr;
    for (SELVData& page : selvPages_) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() != kInputModuleKind) {
                continue;
            }
            BuildConnectionChain(module);
            if (HoldsIdAfterFirst(module.Chain(), id)) {
                found = &module;
                break;
            }
        }
        if (found) {
            break;
        }
    }
    // Must be reached on every way out, which is why the loops above break instead of returning; a
    // flag left set would make each later search answer null.
    findingInputModule_ = false;
    return found;
}

// --- home-automation input modules ----------------------------------------------

void ProjectTranslator::RepairInputModules() {
    // Works from the stored chains, so they have to be up to date before the call. A module is
    // left alone when its input type is potential-free or 230 V, when nothing feeds it, or when
    // its chain ends at a 540 or 648 that has a circuit name.
    for (SELVData& page : selvPages_) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() != kInputModuleKind || module.GetInputType() == SELVElement::kPotentialFree ||
                module.GetInputType() == SELVElement::k230V || module.Chain().size() < 2) {
                continue;
            }
            const CSituatieschemaObject& last = *module.Chain().back();
            if ((last.GetKindId() == 540 || last.GetKindId() == 648) && !last.GetCircuitName().empty()) {
                continue;
            }
            RepairInputModuleChain(module);
            // The repair empties paths and may erase accessories, and the next module is judged by
            // its stored chain, so the rebuild cannot wait until the loop is done.
            RebuildAllConnectionChains();
        }
    }
}

void ProjectTranslator::RepairInputModuleChain(SELVElement& module) {
    std::vector<std::int32_t> deleted;
    // The path is emptied but the stored chain is not, so the loop can still reach the records
    // that fed the module.
    module.SetSwitchedBy(L"");
    // The chain is asked for its size again on each pass because IsInOtherChain can replace it.
    // The record pointer taken below leads to the element itself, not into the chain, and so
    // outlives that rebuild.
    for (std::size_t place = 1; place < module.Chain().size(); ++place) {
        CSituatieschemaObject* record = module.Chain()[place];
        const bool last = place + 1 == module.Chain().size();
        if (last && !record->IsAccessoryKind() && IsChainComplete(module)) {
            break;
        }
        // Rebuilds the module's own chain too: by now it holds the module alone.
        if (IsInOtherChain(record->GetId())) {
            break;
        }
        record->SetSwitchedBy(L"");
        if (record->IsAccessoryKind()) {
            if (auto* accessory = dynamic_cast<Accessory*>(record); accessory && DetachAccessory(*accessory)) {
                deleted.push_back(accessory->GetId());
            }
        }
    }
    // Erasing waits until the walk is over, since the chain being walked may point at the
    // accessory. The index holds pointers too and is invalidated at once; the caller rebuilds the
    // chains.
    for (std::int32_t id : deleted) {
        for (SituatieSchemaData& page : situationPages_) {
            const std::int32_t index = page.FindAccessoryById(id);
            if (index != -1) {
                page.Accessories().erase(std::next(page.Accessories().begin(), index));
                InvalidateIndex();
                break;
            }
        }
    }
}

// Asks whether another record still depends on this id. Each chain examined is rebuilt from the
// current paths, up to the first that holds the id. Switches, alarms and the contacts of
// components are not examined, nor are accessories of the kinds 796, 534 and 845 or modules that
// are not input modules.
bool ProjectTranslator::IsInOtherChain(std::int32_t id) {
    auto anyHolds = [&](auto& list, auto&& examined) {
        for (auto& record : list) {
            if (examined(record) && ChainContainsId(record, id)) {
                return true;
            }
        }
        return false;
    };
    const auto all = [](const auto&) { return true; };
    for (SituatieSchemaData& page : situationPages_) {
        const auto linked = [](const Accessory& accessory) { return !OneOf(accessory.GetKindId(), {796, 534, 845}); };
        if (anyHolds(page.Accessories(), linked) || anyHolds(page.Inverters(), all) ||
            anyHolds(page.SolarPanels(), all) || anyHolds(page.LightPoints(), all) || anyHolds(page.Plugs(), all) ||
            anyHolds(page.Machines(), all)) {
            return true;
        }
    }
    for (BoxData& page : boxPages_) {
        if (anyHolds(page.OtherComponents(), all) || anyHolds(page.ProtectionDevices(), all)) {
            return true;
        }
    }
    for (SELVData& page : selvPages_) {
        const auto input = [](const SELVElement& module) { return module.GetKindId() == kInputModuleKind; };
        if (anyHolds(page.Modules(), input) || anyHolds(page.Supplies(), all)) {
            return true;
        }
    }
    return false;
}

bool ProjectTranslator::ChainContainsId(CSituatieschemaObject& record, std::int32_t id) {
    BuildConnectionChain(record);
    return HoldsIdAfterFirst(record.Chain(), id);
}

// Returns true when the accessory is to be erased by the caller: it has no place on the plan, or
// it is a kWh meter. Any other stays on its page with its circuit, label, option and path emptied.
bool ProjectTranslator::DetachAccessory(Accessory& accessory) {
    if (accessory.GetStart().x == -1 || accessory.GetTypeName() == L"kWh Teller") {
        return true;
    }
    accessory.SetCircuitName(L"");
    accessory.SetLabel(L"");
    accessory.SetOption(L"");
    accessory.SetSwitchedBy(L"");
    return false;
}

// --- linked switches and unplaced accessories -------------------------------------

void ProjectTranslator::SyncLinkedSwitchesAndMoveAccessories() {
    // The first page receives the accessories of the others, so it is synchronised but not
    // emptied. Each page is synchronised before its own accessories leave it, and the stored
    // chains are brought up to date once, after the last page.
    bool first = true;
    for (SituatieSchemaData& page : situationPages_) {
        SyncGroupsOf(page);
        if (!first) {
            MoveUnplacedAccessories(page);
        }
        first = false;
    }
    CatchUpChains();
}

void ProjectTranslator::SyncLinkedSwitchesOf(SituatieSchemaData& page) {
    SyncGroupsOf(page);
    CatchUpChains();
}

void ProjectTranslator::SyncGroupsOf(SituatieSchemaData& page) {
    const SituatieSchemaData::SwitchesById switchesById = page.IndexSwitchesById();
    for (Switch& source : page.Switches()) {
        // The switch at position "1" leads its group; the others are reached through it.
        if (source.GetPositionInLinks() != L"1") {
            continue;
        }
        const auto onGatewayOrSupply = [&] {
            const std::vector<CSituatieschemaObject*>& chain = LeadChainOf(source);
            return chain.size() == 2 && IsGatewayOrSupplyKind(chain[1]->GetKindId());
        };
        // True for a lead whose path holds one id, such as "45_", when that id is a gateway or
        // supply and no input module's chain holds the switch. A path like "45_46_" fails the
        // count, and neither the chain nor the modules are looked at.
        const bool fedDirectly = std::count(source.GetSwitchedBy().begin(), source.GetSwitchedBy().end(), L'_') == 1 &&
                                 onGatewayOrSupply() && !FindInputModuleOfElement(source.GetId());
        // Rebuilding every chain for each group would be costly, so the stored chains are only
        // marked as behind. LeadChainOf then builds the one chain it needs, and CatchUpChains
        // later builds them all.
        if (page.SyncLinkedSwitches(source, fedDirectly, switchesById)) {
            // The rebuild this group calls for is the state from here on.
            chainsBehind_ = true;
            hitsBeforeMoves_.clear();
        }
    }
}

const std::vector<CSituatieschemaObject*>& ProjectTranslator::LeadChainOf(Switch& lead) {
    // A chain is built of the records' fields and the look-ups alone, never
    // of other stored chains, so building this one chain now gives what a
    // rebuild of every chain would give it.
    if (chainsBehind_) {
        // With the flag set, look-ups give what they gave before accessories were moved, so the
        // chain matches the one the postponed rebuild will store.
        catchingUp_ = true;
        BuildConnectionChain(lead);
        catchingUp_ = false;
    }
    return lead.Chain();
}

void ProjectTranslator::CatchUpChains() {
    if (!chainsBehind_) {
        return;
    }
    catchingUp_ = true;
    RebuildAllConnectionChains();
    catchingUp_ = false;
    chainsBehind_ = false;
    // The remembered hits may go only after the rebuild, which still looks ids up through them.
    hitsBeforeMoves_.clear();
}

// The page must not be the first one: two unplaced accessories there would keep changing places at
// the end of the list and the loop would not finish.
void ProjectTranslator::MoveUnplacedAccessories(SituatieSchemaData& page) {
    std::list<Accessory>& first = situationPages_.front().Accessories();
    std::list<Accessory>& own = page.Accessories();
    // A moved accessory may become what its id finds; the chains left behind
    // keep finding what it found before.
    if (chainsBehind_) {
        for (const Accessory& accessory : own) {
            // Moving can change the winner of a duplicate id. If pages 2 and 3 both have an
            // accessory 9, the one on page 2 is found; once the one on page 3 has moved to page 1,
            // that one would be. A hit already remembered is kept, as it dates from before an
            // earlier move.
            if (accessory.GetStart() == Point{-1, -1} && !hitsBeforeMoves_.contains(accessory.GetId())) {
                const IndexEntry* hit = FindIndexEntry(accessory.GetId());
                hitsBeforeMoves_.emplace(accessory.GetId(), hit ? *hit : IndexEntry{});
            }
        }
    }
    for (auto it = own.begin(); it != own.end();) {
        // Taken before the splice, after which the iterator belongs to the first page's list and
        // would lead on there.
        const auto next = std::next(it);
        if (it->GetStart() == Point{-1, -1}) {
            // Moved as it is: the chains that point at it stay valid.
            first.splice(first.end(), own, it);
            InvalidateIndex();
        }
        it = next;
    }
}

// --- grid and protection devices ------------------------------------------------

void ProjectTranslator::SnapComponentsToGrid() {
    for (BoxData& page : boxPages_) {
        for (CProtectObject& device : page.ProtectionDevices()) {
            device.SnapStartToGrid();
        }
        for (ExternalElement& component : page.OtherComponents()) {
            component.SnapStartToGrid();
        }
        for (Switch& boxSwitch : page.Switches()) {
            const Point start = boxSwitch.GetStart();
            const Point snapped{SnapToGrid(start.x), SnapToGrid(start.y)};
            // Each axis of the end point changes only if the start moved on that axis; a switch
            // already on the grid keeps its end as it was read.
            Point end = boxSwitch.GetEnd();
            // A box switch keeps its symbol's length of 26 along the row.
            if (snapped.x != start.x) {
                // Added in 64 bits and capped: 2147483630 + 26 is 2147483656, above the largest
                // 32-bit value 2147483647, which is then used instead.
                end.x = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{snapped.x} + 26, INT32_MAX));
            }
            if (snapped.y != start.y) {
                end.y = snapped.y;
            }
            boxSwitch.SetPoints(snapped, end);
        }
    }
    for (SELVData& page : selvPages_) {
        for (SELVElement& module : page.Modules()) {
            module.SnapStartToGrid();
        }
        for (ExternalElement& supply : page.Supplies()) {
            supply.SnapStartToGrid();
        }
    }
}

void ProjectTranslator::RepairProtectionDevices() {
    bool warned = false;
    for (BoxData& page : boxPages_) {
        for (CProtectObject& device : page.ProtectionDevices()) {
            // The repair stands before the test of the flag so that each device is repaired, also
            // after the notice has been shown. The notice appears once per call, at the first
            // device that reports a repair, and in English for any language other than NL and FR.
            if (device.RepairProtectionFields() && !warned) {
                warned = true;
                const std::wstring_view text = language_ == L"NL"   ? kWarningNl
                                               : language_ == L"FR" ? kWarningFr
                                                                    : kWarningEn;
                ShowNoticeBox(L"Quorvantelix", std::wstring(text), platform::MessageIcon::Warning);
            }
        }
    }
}

} // namespace TranslateTo26
