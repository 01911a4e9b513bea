#pragma once

// The id index behind the view's look-ups by element id. For every id it
// holds what each of three walks over the pages answers first, so that where
// two elements share an id the index answers as the walk does:
//
// - the chain member (CQuorvantelixView::FindChainMember): situation plans'
//   accessories, switches, plugs and inverters, then boxes (a switch before a
//   protection device before an other component, found by its own id or its
//   contact's, a switching component standing as the contact it embeds), then
//   home-automation modules and supplies;
// - the element of that id (CQuorvantelixView::FindElementById): the same
//   walk, an other component of a box answered as itself;
// - the plan element (CQuorvantelixView::FindPlanElementById): the first
//   situation plan's SituatieSchemaData::GetElementById, every list but the
//   telecom outlets.
//
// It is made from the page lists and answers only while the element
// generation stands where it stood then (model/ElementGeneration.h): an
// element made, copied, destroyed, renumbered or given another kind, or a
// list put in another order, leaves it stale, and a stale index is emptied,
// never read.
//
// Told of every change since it was made (Enter, Leave, Rekey, then Bless),
// as the view reads them from the element notes (model/ElementJournal.h)
// after an edit, it answers again without a pass: an element of an id no
// other element has takes that id's entry, and an element that leaves
// takes its entries with it. Where an id is another element's too, the
// walks' order decides which one answers, and the index is made anew.
//
// Making it is a pass over every page. After a change the view cannot
// follow, it walks the pages for the first look-ups and makes the index once
// enough of them come at one generation, so that edits taking turns with
// single look-ups cost no more than the walk did.

#include "model/ElementJournal.h"
#include "pages/BoxData.h"
#include "pages/SELVData.h"
#include "pages/SituatieSchemaData.h"

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

class ElementIdIndex {
public:
    struct Entry {
        CSituatieschemaObject* member = nullptr;
        CSituatieschemaObject* element = nullptr;
        CSituatieschemaObject* planElement = nullptr;
        // How many elements of the lists have the id (a component and its contact count once).
        std::int32_t count = 0;
    };

    // Whether the index answers for the lists as they are now.
    bool IsCurrent() const;
    bool IsMade() const { return made_; }
    // Empty and not made, as a new index is, keeping the table's room for the next Make.
    void Drop();
    // Made anew from the pages as they are now.
    void Make(std::list<SituatieSchemaData>& plans, std::list<BoxData>& boxes, std::list<SELVData>& selvPages);
    // What the walks answer for the id, nullptr when none finds it; only while IsCurrent.
    const Entry* Find(std::int32_t id) const;
    // Notes a look-up that the index did not answer, emptying a stale index;
    // true when so many came at one generation that making the index pays.
    bool NoteWalk();

    // --- told of a change, while made; false: an id of it is another element's too ---
    // The element stands in a list of a page of that kind now.
    bool Enter(CSituatieschemaObject& element, ElementHome home);
    // The element left its list (it may have ended: it is not read).
    bool Leave(const CQuorvantelixDraw* element);
    // Answers for the lists as they are now, having been told of every change.
    void Bless();

private:
    // The ids an element's entries are kept under.
    struct Keys {
        std::int32_t ids[2] = {-1, -1};
        std::int32_t count = 0;
    };
    // The first element of an id met by the walk of chain members and elements.
    void AddElement(std::int32_t id, CSituatieschemaObject& element, CSituatieschemaObject& member);
    template <typename List> void AddElements(List& list);
    template <typename List> void AddPlanElements(List& list, bool counted);
    void AddKey(const CSituatieschemaObject& element, std::int32_t id);
    // Made from the entries when first needed: the keys of every element they hold.
    void MakeKeys();

    // The entries by id, in one flat table (open addressing, linear probing):
    // a look-up touches one place in memory rather than a bucket and a node,
    // and making the index allocates once rather than once per id. An entry's
    // address holds until the next id is added or taken out.
    class Table {
    public:
        // Room for this many ids without growing.
        void Reserve(std::size_t ids);
        // Every id taken out; the room stays.
        void Clear();
        std::size_t Size() const { return used_; }
        Entry* Find(std::int32_t id);
        const Entry* Find(std::int32_t id) const;
        // The entry of the id, made empty when there is none.
        Entry& operator[](std::int32_t id);
        void Erase(std::int32_t id);
        template <typename Visit> void ForEach(Visit&& visit) const {
            for (const Slot& slot : slots_) {
                if (slot.used) {
                    visit(slot.id, slot.entry);
                }
            }
        }

    private:
        struct Slot {
            Entry entry;
            std::int32_t id = 0;
            bool used = false;
        };
        // Ids are given one after the other, and the elements of a circuit
        // mostly have ids close together: an id's place is its low bits, so
        // that look-ups along a chain stay near each other in the table. Ids
        // that pile up there (many sharing their low bits) make the table
        // scatter them instead (Fibonacci hashing) until it is cleared.
        std::size_t Home(std::int32_t id) const {
            const auto bits = static_cast<std::uint32_t>(id);
            return scatter_ ? static_cast<std::size_t>((bits * 2654435769u) >> shift_)
                            : static_cast<std::size_t>(bits & (slots_.size() - 1));
        }
        std::size_t Locate(std::int32_t id) const;
        void Grow(std::size_t capacity);
        // The slots made anew with the entries of from; false when, placing
        // them by their low bits, one would lie too far from its place.
        bool PlaceAll(const std::vector<Slot>& from, std::size_t capacity);

        std::vector<Slot> slots_;
        std::size_t used_ = 0;
        std::uint32_t shift_ = 32;
        bool scatter_ = false;
    };

    Table entries_;
    std::unordered_map<const CQuorvantelixDraw*, Keys> keys_;
    bool keysMade_ = false;
    bool made_ = false;
    std::uint64_t generation_ = 0;
    std::uint64_t walkGeneration_ = 0;
    std::int32_t walks_ = 0;
};
