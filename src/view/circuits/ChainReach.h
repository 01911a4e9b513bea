#pragma once

// What the connection chains of the open project reach, kept beside the
// chains so that an edit rebuilds only the chains it can change
// (CQuorvantelixView::UpdateConnectionChains):
//
// - the members: every element that carries a chain (the elements
//   ForEachChainElement visits: a situation plan's symbols but its telecom
//   outlets, a box's devices, components, their contacts and switches, a
//   home-automation page's modules and supplies), with the kind of page it
//   stands on;
// - the holders of an element: the members whose stored chain held it after
//   its first entry when the chain was stored;
// - the namers of an id: the members whose switched-by text held the id's
//   token when the text was noted.
//
// A chain can change only when an element it holds changed or ended, when
// its owner's own text or kind changed, or when an id its walk looked up
// came to name another element; the holders and the namers answer which
// chains those are. Both may list more than is true now (a member whose
// chain or text moved on stays listed, an ended one too until its end is
// read), never less, as long as every chain stored and every text changed
// since the index was made is noted here; the view notes them as it builds
// chains and reads the element notes (model/ElementJournal.h). An ended
// element's pointer is only ever a key here: nothing it points to is read.

#include "model/CSituatieschemaObject.h"
#include "model/ElementJournal.h"
#include "pages/BoxData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

class ChainReach {
public:
    struct Member {
        ElementHome home = ElementHome::None;
        // The contact switch a box component embeds.
        bool contact = false;
    };
    using Elements = std::vector<CSituatieschemaObject*>;

    bool IsMade() const { return made_; }
    // From the page lists, the chains stored in their members and their texts.
    void Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes, std::list<SELVData>& selvPages);
    void Drop();

    // Null for an element that is no member.
    const Member* Find(const CQuorvantelixDraw* element) const;
    std::size_t MemberCount() const { return members_.size(); }
    // A member more, its text noted; a box component brings its contact.
    void Add(CSituatieschemaObject& element, ElementHome home);
    // The element is no member any more, and no holder lists it as held.
    void Remove(const CQuorvantelixDraw* element);

    // The element's chain as it is stored now: its owner is a holder of every later entry.
    void NoteChain(CSituatieschemaObject& element, const Elements& chain);
    // The element's switched-by text as it is now: it names every id of its tokens.
    void NoteText(CSituatieschemaObject& element);
    const Elements& HoldersOf(const CQuorvantelixDraw* element) const;
    const Elements& NamersOf(std::int32_t id) const;

private:
    void AddMember(CSituatieschemaObject& element, ElementHome home, bool contact);
    static void AddOnce(Elements& list, CSituatieschemaObject* element);

    bool made_ = false;
    std::unordered_map<const CQuorvantelixDraw*, Member> members_;
    std::unordered_map<const CQuorvantelixDraw*, Elements> holders_;
    std::unordered_map<std::int32_t, Elements> namers_;
    const Elements none_{};
};
