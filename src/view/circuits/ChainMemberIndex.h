#pragma once

// The id index behind CQuorvantelixView::FindChainMember: for every id, the
// element the walk over the pages answers (situation plans, then boxes, then
// home-automation pages, each page's lists in the walk's order, the first
// element of a repeated id kept). It is made from the page lists and answers
// only while the element generation stands where it stood then
// (model/ElementGeneration.h): an element made, copied, destroyed, renumbered
// or given another kind, or a list put in another order, leaves it stale, and
// a stale index is emptied, never read.
//
// Making it is a pass over every page. After a change the view walks the
// pages for the first look-ups and makes the index once enough of them come
// at one generation, so that edits taking turns with single look-ups cost
// no more than the walk did.

#include "pages/BoxData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"

#include <cstdint>
#include <list>
#include <unordered_map>

class ChainMemberIndex {
public:
    // Whether the index answers for the lists as they are now.
    bool IsCurrent() const;
    // Made anew from the pages as they are now.
    void Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes, std::list<SELVData>& selvPages);
    // The element of the id, nullptr when none; only while IsCurrent.
    CSituatieschemaObject* Find(std::int32_t id) const;
    // Notes a look-up that the index did not answer, emptying a stale index;
    // true when so many came at one generation that making the index pays.
    bool NoteWalk();

private:
    template <typename List> void AddAll(List& list);

    std::unordered_map<std::int32_t, CSituatieschemaObject*> members_;
    bool made_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t walkGeneration_ = 0;
    std::int32_t walks_ = 0;
};
