// Connection chains: built by following switched-by texts upstream, cached
// in the element, revalidated from the texts and ids of the stored entries
// alone (never by searching the pages).

#include "model/ElementGeneration.h"
#include "model/ElementJournal.h"
#include "model/ExternalElement.h"
#include "view/circuits/ChainText.h"
#include "view/view/CQuorvantelixView.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <unordered_map>
#include <unordered_set>

using view_detail::CountTokens;
using view_detail::TakeToken;

namespace {

using Chain = std::vector<CSituatieschemaObject*>;

bool Contains(const Chain& chain, const CSituatieschemaObject* element) {
    return std::find(chain.begin(), chain.end(), element) != chain.end();
}

// The elements of a list in order, each visited once. A plan's lists hold
// thousands of elements, each a node of its own whose switched-by text and
// stored chain lie in other cache lines than its link to the next node (and
// the text's characters apart again): while one element is visited, the
// memory the visit of the next two reads is asked for already, so that
// walking a list larger than the caches waits for one node at a time rather
// than for each line in turn. The visit order and what it reads are the
// same as a plain walk's.
template <typename List, typename Visit> void VisitAll(List& list, Visit& visit) {
    const auto end = list.end();
    auto it = list.begin();
    auto next = it == end ? end : std::next(it);
    auto after = next == end ? end : std::next(next);
    while (it != end) {
        if (after != end) {
            __builtin_prefetch(&*after);
            __builtin_prefetch(&after->GetSwitchedBy());
            __builtin_prefetch(&after->GetConnectionChain());
        }
        if (next != end) {
            __builtin_prefetch(next->GetSwitchedBy().data());
        }
        visit(*it);
        it = next;
        next = after;
        after = after == end ? end : std::next(after);
    }
}

// Every element that carries a connection chain, page kind by page kind:
// situation plans, boxes (an other component's contact too), home-automation pages.
template <typename Visit> void ForEachChainElement(CQuorvantelixView& view, Visit&& visit) {
    for (SituatieSchemaData& plan : view.SituatieSchemaPages) {
        VisitAll(plan.Plugs(), visit);
        VisitAll(plan.LightPoints(), visit);
        VisitAll(plan.Machines(), visit);
        VisitAll(plan.Switches(), visit);
        VisitAll(plan.Accessories(), visit);
        VisitAll(plan.Inverters(), visit);
        VisitAll(plan.Alarms(), visit);
        VisitAll(plan.SolarPanels(), visit);
    }
    for (BoxData& box : view.BoxPages) {
        for (CProtectObject& e : box.ProtectionDevices())
            visit(e);
        for (ExternalElement& e : box.OtherComponents()) {
            visit(e);
            visit(e.GetContact());
        }
        for (Switch& e : box.Switches())
            visit(e);
    }
    for (SELVData& page : view.SELVPages) {
        for (SELVElement& e : page.Modules())
            visit(e);
        for (ExternalElement& e : page.Supplies())
            visit(e);
    }
}

} // namespace

void CQuorvantelixView::MakeElementIdIndex() {
    ++upkeep_.idIndexes;
    elementIds_.Make(SituatieSchemaPages, BoxPages, SELVPages);
}

bool CQuorvantelixView::ElementIdIndexAnswers() {
    if (!shortcutsUsed_) {
        return false;
    }
    // The usual answer, asked once per look-up of a chain build.
    if (elementIds_.IsCurrent()) {
        return true;
    }
    // Told of what changed since, a made index answers again.
    if (elementIds_.IsMade()) {
        CatchUpWithElementNotes();
    }
    if (!elementIds_.IsCurrent() && elementIds_.NoteWalk()) {
        CatchUpWithElementNotes();
        MakeElementIdIndex();
    }
    return elementIds_.IsCurrent();
}

CSituatieschemaObject* CQuorvantelixView::FindChainMember(std::int32_t id) {
    if (ElementIdIndexAnswers()) {
        const ElementIdIndex::Entry* entry = elementIds_.Find(id);
        return entry ? entry->member : nullptr;
    }
    return WalkForChainMember(id);
}

CSituatieschemaObject* CQuorvantelixView::WalkForChainMember(std::int32_t id) {
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        if (CSituatieschemaObject* found = plan.FindChainElementById(id)) {
            return found;
        }
    }
    for (BoxData& box : BoxPages) {
        if (CSituatieschemaObject* found = box.GetElementById(id)) {
            // A switching component stands in chains as the contact it embeds.
            auto* component = dynamic_cast<ExternalElement*>(found);
            if (component && component->GetKindId() != 537 && component->GetKindId() != 540 &&
                component->GetKindId() != 648) {
                return &component->GetContact();
            }
            return found;
        }
    }
    for (SELVData& page : SELVPages) {
        if (CBoxObject* found = page.GetElementById(id)) {
            return found;
        }
    }
    return nullptr;
}

void CQuorvantelixView::BuildConnectionChain(CSituatieschemaObject& element, Chain& chain, bool force) {
    if (!force && IsChainCacheValid(element)) {
        const ConnectionChain& stored = element.GetConnectionChain();
        chain.assign(stored.begin(), stored.end());
        return;
    }
    ++upkeep_.chains;
    chain.clear();
    chain.push_back(&element);
    // The walk goes on from the last entry appended. An element that comes up
    // again (switched-by texts that lead round in a cycle) ends it: the chain
    // then stays incomplete, like one whose last id names nothing.
    std::wstring_view text = element.GetSwitchedBy();
    while (!text.empty()) {
        bool found = false;
        while (!text.empty()) {
            const std::int32_t id = TakeToken(text);
            found = false;
            CSituatieschemaObject* member = FindChainMember(id);
            if (member && Contains(chain, member)) {
                text = {};
                break;
            }
            if (member) {
                chain.push_back(member);
                found = true;
            }
        }
        if (!found || IsChainCompleteFor(element, chain)) {
            break;
        }
        text = chain.back()->GetSwitchedBy();
    }
    element.SetConnectionChain(chain);
    if (chainReach_.IsMade()) {
        chainReach_.NoteChain(element, chain);
    }
}

bool CQuorvantelixView::IsChainCacheValid(CSituatieschemaObject& element) {
    const ConnectionChain& chain = element.GetConnectionChain();
    const std::size_t n = chain.size();
    if (n == 0) {
        return false;
    }
    if (n == 1) {
        return element.GetSwitchedBy().empty();
    }
    // Every new text along the chain accounts for as many entries as it has tokens.
    std::size_t count = 1;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::wstring& text = chain[i]->GetSwitchedBy();
        if (text.empty()) {
            break;
        }
        if (chain[i + 1]->GetSwitchedBy() != text) {
            count += static_cast<std::size_t>(CountTokens(text));
        }
    }
    if (count != n) {
        return false;
    }
    // Each text's tokens name the entries that follow it.
    for (std::size_t d = 0; d + 1 < n;) {
        std::wstring_view text = chain[d]->GetSwitchedBy();
        const auto k = static_cast<std::size_t>(CountTokens(text));
        if (d + k > n - 1) {
            return false;
        }
        while (!text.empty()) {
            const std::int32_t id = TakeToken(text);
            bool named = false;
            for (std::size_t j = d + 1; j <= d + k; ++j) {
                named = named || chain[j]->GetId() == id;
            }
            if (!named) {
                return false;
            }
        }
        d += k >= 2 ? k : 1;
    }
    // A voltage-free input is switched by contacts alone and reaches no device.
    if (element.GetKindId() == 656) {
        const auto* module = dynamic_cast<const SELVElement*>(&element);
        if (module && module->GetInputType() == SELVElement::kVoltageFree) {
            return std::all_of(chain.begin() + 1, chain.end(),
                               [](const CSituatieschemaObject* entry) { return entry->IsSwitchingKind(); });
        }
    }
    return IsChainComplete(element);
}

std::int32_t CQuorvantelixView::CountElementsFedBy(std::int32_t id, bool stopAtOne) {
    if (shortcutsUsed_) {
        const std::int32_t indexed = CountElementsFedByIndexed(id, stopAtOne);
        if (indexed >= 0) {
            return indexed;
        }
    }
    std::int32_t count = 0;
    const std::int32_t cap = stopAtOne ? 1 : 2;
    std::wstring panels = L";";
    std::wstring lights = L";";
    auto fed = [&](CSituatieschemaObject& element) { return IsInConnectionChain(element, id); };
    for (SituatieSchemaData& plan : SituatieSchemaPages) {
        for (Accessory& accessory : plan.Accessories()) {
            const std::int32_t kind = accessory.GetKindId();
            if (kind != 796 && kind != 534 && kind != 845 && fed(accessory) && ++count >= cap) {
                return count;
            }
        }
        for (Switch& element : plan.Switches()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
        // Solar panels count once per circuit and string, light points once per circuit.
        for (SolarPanel& panel : plan.SolarPanels()) {
            const std::wstring key = panel.GetCircuitName() + L"." + panel.GetPvString() + L";";
            if (panels.find(L";" + key) == std::wstring::npos && fed(panel)) {
                panels += key;
                if (++count >= cap) {
                    return count;
                }
            }
        }
        for (LightPoint& light : plan.LightPoints()) {
            const std::wstring key = light.GetCircuitName() + L";";
            if (lights.find(L";" + key) == std::wstring::npos && fed(light)) {
                lights += key;
                if (++count >= cap) {
                    return count;
                }
            }
        }
        for (Plug& element : plan.Plugs()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
        for (Machine& element : plan.Machines()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
    }
    for (BoxData& box : BoxPages) {
        for (ExternalElement& element : box.OtherComponents()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
        for (CProtectObject& element : box.ProtectionDevices()) {
            if (fed(element) && ++count >= cap) {
                return count;
            }
        }
    }
    for (SELVData& page : SELVPages) {
        for (SELVElement& module : page.Modules()) {
            if (module.GetKindId() == 656 && fed(module) && ++count >= cap) {
                return count;
            }
        }
        for (ExternalElement& supply : page.Supplies()) {
            if (fed(supply) && ++count >= cap) {
                return count;
            }
        }
    }
    return count;
}

void CQuorvantelixView::SetChainLinks(const Chain& chain, std::int32_t position, const std::wstring& text) {
    if (position < 0 || static_cast<std::size_t>(position) >= chain.size()) {
        return;
    }
    CSituatieschemaObject& at = *chain[static_cast<std::size_t>(position)];
    // A copy: the setters below change the entry it was read from.
    const std::wstring old = at.GetSwitchedBy();
    if (old.empty()) {
        at.SetSwitchedBy(text, at.NeedsSwitchRefresh());
        return;
    }
    // The last entry, the chain's end, keeps its text.
    for (std::size_t j = 0; j + 1 < chain.size(); ++j) {
        CSituatieschemaObject& entry = *chain[j];
        if (entry.GetSwitchedBy() == old) {
            entry.SetSwitchedBy(text, entry.NeedsSwitchRefresh());
        } else if (entry.GetSwitchedBy() == text && CountElementsFedBy(entry.GetId(), true) == 0) {
            entry.SetSwitchedBy(std::wstring{}, entry.NeedsSwitchRefresh());
        }
    }
}

std::int32_t CQuorvantelixView::CountCommonChainTail(const Chain& a, const Chain& b) {
    std::size_t k = 0;
    while (k < a.size() && k < b.size() && a[a.size() - 1 - k]->GetId() == b[b.size() - 1 - k]->GetId()) {
        ++k;
    }
    return static_cast<std::int32_t>(k);
}

std::int32_t CQuorvantelixView::FindPreviousGroupIndex(const Chain& chain, std::int32_t position) {
    if (position <= 0 || static_cast<std::size_t>(position) >= chain.size()) {
        return -1;
    }
    const std::wstring& text = chain[static_cast<std::size_t>(position)]->GetSwitchedBy();
    for (std::int32_t j = position - 1; j >= 0; --j) {
        if (chain[static_cast<std::size_t>(j)]->GetSwitchedBy() != text) {
            return j;
        }
    }
    return -1;
}

void CQuorvantelixView::SetLightPointChainSplit(LightPoint* lightPoint) {
    std::vector<CQuorvantelixDraw*> listed;
    LightPoint* target = lightPoint;
    if (lightPoint) {
        listed.push_back(lightPoint);
        // With the other light points of its circuit, taken along without a question.
        ConfirmCircuitLightPointsChange(listed, true);
    } else {
        listed = MultiSelection;
        target = listed.empty() ? nullptr : dynamic_cast<LightPoint*>(listed.front());
    }
    if (listed.empty() || !target) {
        return;
    }
    if (listed.size() == 1) {
        target->SetChainSplitIndex(0);
        return;
    }
    std::vector<Chain> chains(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (auto* element = dynamic_cast<CSituatieschemaObject*>(listed[i])) {
            BuildConnectionChain(*element, chains[i], false);
        }
    }
    std::int32_t shared = 10000;
    for (std::size_t i = 0; i < chains.size() && shared > 1; ++i) {
        for (std::size_t j = i + 1; j < chains.size() && shared > 1; ++j) {
            shared = std::min(shared, CountCommonChainTail(chains[i], chains[j]));
        }
    }
    target->SetChainSplitIndex(static_cast<std::int32_t>(chains.front().size()) - shared - 1);
}

void CQuorvantelixView::RebuildAllConnectionChains() {
    // After a page list changed, a stored entry may point at an element that
    // is gone. The only stored chains a build reads are those of the
    // home-automation pages' modules (the completeness test revalidates the
    // input modules'): those are dropped first. Every other stored chain is
    // read by no build and is replaced when its element's turn comes below,
    // in the room it had (one pass over the elements, no allocation per
    // chain where the chain still fits).
    ++upkeep_.allChains;
    for (SELVData& page : SELVPages) {
        for (SELVElement& e : page.Modules())
            e.SetConnectionChain({});
        for (ExternalElement& e : page.Supplies())
            e.SetConnectionChain({});
    }
    // What the notes so far tell is what this rebuild reads from the lists
    // themselves; an index that is not current cannot be told it any more.
    TakeElementNotes(elementNotes_);
    elementNotes_.clear();
    staleChains_.clear();
    chainReach_.Drop();
    allChainsStale_ = false;
    indexedPages_ = PagesOfLists();
    if (!switchedThrough_.IsCurrent()) {
        switchedThrough_.Drop();
    }
    // Building a chain makes, changes and destroys no element: the index,
    // made now unless the lists are as it knows them, serves every look-up.
    if (shortcutsUsed_ && !elementIds_.IsCurrent()) {
        MakeElementIdIndex();
    }
    Chain chain;
    ForEachChainElement(*this, [&](CSituatieschemaObject& element) { BuildConnectionChain(element, chain, true); });
    chainsRebuiltAt_ = {ElementGeneration(), LinkGeneration()};
}

void CQuorvantelixView::UpdateConnectionChains() {
    if (!shortcutsUsed_ || !CatchUpWithElementNotes()) {
        RebuildAllConnectionChains();
        return;
    }
    BuildStaleChains();
}

std::vector<const void*> CQuorvantelixView::PagesOfLists() const {
    std::vector<const void*> pages;
    pages.reserve(SituatieSchemaPages.size() + BoxPages.size() + SELVPages.size() + 2);
    for (const SituatieSchemaData& page : SituatieSchemaPages) {
        pages.push_back(&page);
    }
    pages.push_back(nullptr);
    for (const BoxData& page : BoxPages) {
        pages.push_back(&page);
    }
    pages.push_back(nullptr);
    for (const SELVData& page : SELVPages) {
        pages.push_back(&page);
    }
    return pages;
}

std::size_t CQuorvantelixView::CountChainMembers() const {
    std::size_t count = 0;
    for (const SituatieSchemaData& plan : SituatieSchemaPages) {
        count += plan.Plugs().size() + plan.LightPoints().size() + plan.Machines().size() + plan.Switches().size() +
                 plan.Accessories().size() + plan.Inverters().size() + plan.Alarms().size() + plan.SolarPanels().size();
    }
    for (const BoxData& box : BoxPages) {
        count += box.ProtectionDevices().size() + 2 * box.OtherComponents().size() + box.Switches().size();
    }
    for (const SELVData& page : SELVPages) {
        count += page.Modules().size() + page.Supplies().size();
    }
    return count;
}

void CQuorvantelixView::MarkChainStale(CSituatieschemaObject& element) {
    staleChains_.push_back(&element);
}

namespace {

// Whether the walk of what switches through an element builds the element's
// chain on its way: every element it reads but the box controllers and
// dimmers and the voltage-free inputs.
bool IsBuiltByTheSwitchingWalk(const CSituatieschemaObject& element, const ChainReach::Member& member) {
    const std::int32_t kind = element.GetKindId();
    switch (member.home) {
    case ElementHome::Box:
        return !member.contact && ((dynamic_cast<const ExternalElement*>(&element) && kind != 537) ||
                                   dynamic_cast<const CProtectObject*>(&element));
    case ElementHome::HomeAutomation: {
        const auto* module = dynamic_cast<const SELVElement*>(&element);
        return module && kind == 656 && module->GetInputType() != SELVElement::kVoltageFree;
    }
    case ElementHome::SituationPlan:
        if (dynamic_cast<const Accessory*>(&element)) {
            return kind != 796 && kind != 534 && kind != 845;
        }
        return dynamic_cast<const Plug*>(&element) || dynamic_cast<const LightPoint*>(&element) ||
               dynamic_cast<const Machine*>(&element) || dynamic_cast<const Switch*>(&element) ||
               dynamic_cast<const SolarPanel*>(&element);
    case ElementHome::None:
        break;
    }
    return false;
}

// The position of a page in its list, -1 when the list does not hold it.
template <typename Page> std::int32_t PageIndexOf(const std::list<Page>& pages, const void* page) {
    std::int32_t index = 0;
    for (const Page& p : pages) {
        if (&p == page) {
            return index;
        }
        ++index;
    }
    return -1;
}

// Whether the element stands at the front or the back of a list of the page;
// -1 when at neither (or in no list of it), 0 at the front, 1 at the back.
template <typename List> std::int32_t EndOf(List& list, const CQuorvantelixDraw* element) {
    if (list.empty()) {
        return -1;
    }
    if (static_cast<const CQuorvantelixDraw*>(&list.back()) == element) {
        return 1;
    }
    return static_cast<const CQuorvantelixDraw*>(&list.front()) == element ? 0 : -1;
}

std::int32_t EndOnPage(SituatieSchemaData& plan, const CQuorvantelixDraw* e) {
    for (const std::int32_t end : {EndOf(plan.Plugs(), e), EndOf(plan.LightPoints(), e), EndOf(plan.Machines(), e),
                                   EndOf(plan.Switches(), e), EndOf(plan.Accessories(), e), EndOf(plan.Inverters(), e),
                                   EndOf(plan.Alarms(), e), EndOf(plan.SolarPanels(), e)}) {
        if (end != -1) {
            return end;
        }
    }
    return -1;
}

std::int32_t EndOnPage(BoxData& box, const CQuorvantelixDraw* e) {
    for (const std::int32_t end :
         {EndOf(box.ProtectionDevices(), e), EndOf(box.OtherComponents(), e), EndOf(box.Switches(), e)}) {
        if (end != -1) {
            return end;
        }
    }
    return -1;
}

std::int32_t EndOnPage(SELVData& page, const CQuorvantelixDraw* e) {
    for (const std::int32_t end : {EndOf(page.Modules(), e), EndOf(page.Supplies(), e)}) {
        if (end != -1) {
            return end;
        }
    }
    return -1;
}

} // namespace

bool CQuorvantelixView::CatchUpWithElementNotes() {
    const bool complete = TakeElementNotes(elementNotes_);
    if (allChainsStale_) {
        return false;
    }
    const auto giveUp = [&] {
        // Everything anew: the next update rebuilds every chain, and the
        // indexes answer again once made anew.
        allChainsStale_ = true;
        staleChains_.clear();
        chainReach_.Drop();
        switchedThrough_.Drop();
        elementNotes_.clear();
        if (!elementIds_.IsCurrent()) {
            elementIds_ = {};
        }
        return false;
    };
    if (!complete || PagesOfLists() != indexedPages_) {
        return giveUp();
    }
    if (elementNotes_.empty()) {
        elementIds_.Bless();
        switchedThrough_.Bless();
        return true;
    }
    if (!chainReach_.IsMade()) {
        chainReach_.Make(SituatieSchemaPages, BoxPages, SELVPages);
    }
    // Where among the notes each address last ended. An element is there at
    // a note when no end of its address comes later; only those are read.
    // The place of an element that ended may have been taken since by
    // another object (an undo copy, a scratch element, one of another kind),
    // whose notes then follow the end: nothing at that address is the
    // element the indexes and the holders know.
    std::unordered_map<const CQuorvantelixDraw*, std::size_t> lastEnd;
    lastEnd.reserve(elementNotes_.size());
    for (std::size_t i = 0; i < elementNotes_.size(); ++i) {
        const ElementNote& note = elementNotes_[i];
        if (note.event == ElementEvent::Reordered) {
            return giveUp();
        }
        if (note.event == ElementEvent::Destroyed) {
            lastEnd[note.element] = i;
        }
    }
    // The note being read.
    std::size_t reading = 0;
    const auto standing = [&](const CQuorvantelixDraw* element) {
        const auto it = lastEnd.find(element);
        return it == lastEnd.end() || it->second < reading;
    };
    const auto staleWithHolders = [&](CSituatieschemaObject& element) {
        MarkChainStale(element);
        for (CSituatieschemaObject* holder : chainReach_.HoldersOf(&element)) {
            if (chainReach_.Find(holder) && standing(holder)) {
                MarkChainStale(*holder);
            }
        }
    };
    // The members whose walks looked the id up.
    const auto staleNamers = [&](std::int32_t id) {
        for (CSituatieschemaObject* namer : chainReach_.NamersOf(id)) {
            if (chainReach_.Find(namer) && standing(namer)) {
                staleWithHolders(*namer);
            }
        }
    };
    bool idsFollow = true;
    std::vector<const CSituatieschemaObject*> changedContacts;
    for (; reading < elementNotes_.size(); ++reading) {
        const ElementNote& note = elementNotes_[reading];
        const CQuorvantelixDraw* element = note.element;
        switch (note.event) {
        case ElementEvent::Destroyed: {
            // No chain that held it is read before it is built again.
            for (CSituatieschemaObject* holder : chainReach_.HoldersOf(element)) {
                if (holder != element && chainReach_.Find(holder) && standing(holder)) {
                    holder->SetConnectionChain({});
                    MarkChainStale(*holder);
                }
            }
            if (elementIds_.IsMade()) {
                idsFollow = elementIds_.Leave(element) && idsFollow;
            }
            if (switchedThrough_.IsMade()) {
                switchedThrough_.Leave(element);
            }
            chainReach_.Remove(element);
            break;
        }
        case ElementEvent::Entered: {
            if (!standing(element)) {
                break;
            }
            // Pages' lists hold it: it may be read. A telecom outlet carries no chain.
            auto* entered = dynamic_cast<CSituatieschemaObject*>(const_cast<CQuorvantelixDraw*>(element));
            if (!entered) {
                break;
            }
            chainReach_.Add(*entered, note.home);
            if (elementIds_.IsMade()) {
                idsFollow = elementIds_.Enter(*entered, note.home) && idsFollow;
            }
            auto* component = note.home == ElementHome::Box ? dynamic_cast<ExternalElement*>(entered) : nullptr;
            if (switchedThrough_.IsMade()) {
                // Where it stands: a page of its kind and an end of one of its lists.
                std::int32_t page = -1;
                std::int32_t end = -1;
                const std::int32_t at = entered->GetPageIndex();
                if (note.home == ElementHome::SituationPlan && at >= 0 &&
                    at < static_cast<std::int32_t>(SituatieSchemaPages.size())) {
                    end = EndOnPage(*std::next(SituatieSchemaPages.begin(), at), element);
                } else if (note.home == ElementHome::Box && at >= 0 &&
                           at < static_cast<std::int32_t>(BoxPages.size())) {
                    end = EndOnPage(*std::next(BoxPages.begin(), at), element);
                } else if (note.home == ElementHome::HomeAutomation && at >= 0 &&
                           at < static_cast<std::int32_t>(SELVPages.size())) {
                    end = EndOnPage(*std::next(SELVPages.begin(), at), element);
                }
                page = end == -1 ? -1 : at;
                if (page == -1 || !switchedThrough_.Enter(*entered, note.home, page, end == 1)) {
                    switchedThrough_.Drop();
                }
            }
            MarkChainStale(*entered);
            staleNamers(entered->GetId());
            if (component) {
                MarkChainStale(component->GetContact());
                staleNamers(component->GetContact().GetId());
            }
            break;
        }
        case ElementEvent::Changed:
        case ElementEvent::Linked: {
            const ChainReach::Member* member = standing(element) ? chainReach_.Find(element) : nullptr;
            if (!member) {
                break;
            }
            auto& changed = *const_cast<CSituatieschemaObject*>(static_cast<const CSituatieschemaObject*>(element));
            const ElementHome home = member->home;
            const bool contact = member->contact;
            staleWithHolders(changed);
            chainReach_.NoteText(changed);
            if (note.event == ElementEvent::Changed) {
                staleNamers(changed.GetId());
                // A contact's entries are its component's, which is told of itself.
                if (elementIds_.IsMade() && !contact) {
                    idsFollow = elementIds_.Leave(element) && elementIds_.Enter(changed, home) && idsFollow;
                } else if (contact) {
                    changedContacts.push_back(&changed);
                }
            }
            if (switchedThrough_.IsMade() && !switchedThrough_.Relink(changed, home)) {
                switchedThrough_.Drop();
            }
            break;
        }
        case ElementEvent::Reordered:
            break;
        }
    }
    elementNotes_.clear();
    if (chainReach_.MemberCount() != CountChainMembers()) {
        // A list changed without telling: what it holds is not known.
        return giveUp();
    }
    // A contact that changed alone, not with its component, left entries the index cannot find.
    for (const CSituatieschemaObject* contact : changedContacts) {
        const ElementIdIndex::Entry* entry = elementIds_.IsMade() ? elementIds_.Find(contact->GetId()) : nullptr;
        const auto* component = entry ? dynamic_cast<const ExternalElement*>(entry->element) : nullptr;
        idsFollow = idsFollow && (!elementIds_.IsMade() || (component && &component->GetContact() == contact));
    }
    if (!idsFollow) {
        MakeElementIdIndex();
    }
    elementIds_.Bless();
    switchedThrough_.Bless();
    return true;
}

void CQuorvantelixView::BuildStaleChains() {
    Chain chain;
    Chain before;
    std::unordered_set<const CSituatieschemaObject*> built;
    for (std::size_t i = 0; i < staleChains_.size(); ++i) {
        CSituatieschemaObject* element = staleChains_[i];
        // Once per round; an element that left meanwhile is none of the members.
        if (!chainReach_.Find(element) || !built.insert(element).second) {
            continue;
        }
        const bool input = element->GetKindId() == 656 && dynamic_cast<SELVElement*>(element);
        if (input) {
            before.assign(element->GetConnectionChain().begin(), element->GetConnectionChain().end());
        }
        BuildConnectionChain(*element, chain, true);
        if (input && chain != before) {
            // Whether an input module reads an element decides whether that
            // element's chain may end at a gateway or supply.
            for (const Chain* list : {&before, &chain}) {
                for (std::size_t k = 1; k < list->size(); ++k) {
                    CSituatieschemaObject* read = (*list)[k];
                    if (chainReach_.Find(read)) {
                        built.erase(read);
                        staleChains_.push_back(read);
                    }
                }
            }
        }
    }
    staleChains_.clear();
    chainsRebuiltAt_ = {ElementGeneration(), LinkGeneration()};
}

void CQuorvantelixView::RefreshStaleChains() {
    Chain chain;
    // A copy: building a chain may read the notes and mark more.
    const std::vector<CSituatieschemaObject*> stale = staleChains_;
    std::unordered_set<const CSituatieschemaObject*> built;
    for (CSituatieschemaObject* element : stale) {
        const ChainReach::Member* member = chainReach_.Find(element);
        if (member && IsBuiltByTheSwitchingWalk(*element, *member) && built.insert(element).second) {
            BuildConnectionChain(*element, chain, false);
        }
    }
}

std::int32_t CQuorvantelixView::CountElementsFedByIndexed(std::int32_t id, bool stopAtOne) {
    if (!CatchUpWithElementNotes() || !ElementIdIndexAnswers()) {
        return -1;
    }
    if (!chainReach_.IsMade()) {
        chainReach_.Make(SituatieSchemaPages, BoxPages, SELVPages);
    }
    const ElementIdIndex::Entry* entry = elementIds_.Find(id);
    if (!entry) {
        // No element has the id: no chain holds it.
        return 0;
    }
    if (entry->count > 1) {
        return -1;
    }
    // The elements of the id a chain can hold: what the walks find for it,
    // and a component's contact or the component beside it.
    std::vector<const CSituatieschemaObject*> held;
    const auto hold = [&](const CSituatieschemaObject* element) {
        if (element && element->GetId() == id && std::find(held.begin(), held.end(), element) == held.end()) {
            held.push_back(element);
        }
    };
    hold(entry->member);
    hold(entry->element);
    if (auto* component = dynamic_cast<ExternalElement*>(entry->element)) {
        hold(component);
        hold(&component->GetContact());
    }
    // The walk's count, whose answer does not hang on the order it reads in,
    // over the elements whose chain held one of them when it was built and
    // those whose chain may have changed since: each chain is read, and built
    // again where it is no longer valid, as the walk reads and builds it.
    const std::int32_t cap = stopAtOne ? 1 : 2;
    std::int32_t count = 0;
    std::unordered_set<const CSituatieschemaObject*> seen;
    // Solar panels count once per circuit and string, light points once per circuit, as the walk keeps them.
    std::wstring panels = L";";
    std::wstring lights = L";";
    std::vector<CSituatieschemaObject*> candidates(staleChains_.begin(), staleChains_.end());
    for (const CSituatieschemaObject* element : held) {
        const ChainReach::Elements& holders = chainReach_.HoldersOf(element);
        candidates.insert(candidates.end(), holders.begin(), holders.end());
    }
    for (CSituatieschemaObject* holder : candidates) {
        const ChainReach::Member* member = chainReach_.Find(holder);
        if (!member || !seen.insert(holder).second) {
            continue;
        }
        bool counts = false;
        const std::int32_t kind = holder->GetKindId();
        switch (member->home) {
        case ElementHome::SituationPlan:
            if (dynamic_cast<Accessory*>(holder)) {
                counts = kind != 796 && kind != 534 && kind != 845 && IsInConnectionChain(*holder, id);
            } else if (dynamic_cast<Switch*>(holder) || dynamic_cast<Plug*>(holder) || dynamic_cast<Machine*>(holder)) {
                counts = IsInConnectionChain(*holder, id);
            } else if (auto* panel = dynamic_cast<SolarPanel*>(holder)) {
                const std::wstring key = panel->GetCircuitName() + L"." + panel->GetPvString() + L";";
                counts = panels.find(L";" + key) == std::wstring::npos && IsInConnectionChain(*holder, id);
                if (counts) {
                    panels += key;
                }
            } else if (auto* light = dynamic_cast<LightPoint*>(holder)) {
                const std::wstring key = light->GetCircuitName() + L";";
                counts = lights.find(L";" + key) == std::wstring::npos && IsInConnectionChain(*holder, id);
                if (counts) {
                    lights += key;
                }
            }
            break;
        case ElementHome::Box:
            counts = !member->contact &&
                     (dynamic_cast<ExternalElement*>(holder) || dynamic_cast<CProtectObject*>(holder)) &&
                     IsInConnectionChain(*holder, id);
            break;
        case ElementHome::HomeAutomation:
            counts = ((kind == 656 && dynamic_cast<SELVElement*>(holder)) || dynamic_cast<ExternalElement*>(holder)) &&
                     IsInConnectionChain(*holder, id);
            break;
        case ElementHome::None:
            break;
        }
        if (counts && ++count >= cap) {
            return count;
        }
    }
    return count;
}
