#pragma once

// A count that moves on whenever any element begins or ends its life, takes
// another element's values, gets another id or kind, and whenever a page's
// list or a list of pages is put in another order. A look-up made from the
// page lists (an id index, say) notes the count it was made at and is
// current only while the count stands there: no pointer it holds can then
// have lost its element, and no element can have come before the one it
// found. Copies that never enter a list (undo entries, scratch elements)
// move it on too; that only makes such a look-up be made again.

#include <cstdint>

std::uint64_t ElementGeneration();
void AdvanceElementGeneration();

// A second count, for what connection chains read of an element beyond its
// id and kind: it moves on whenever an element's switched-by text, type name
// or home-automation input type changes. A look-up made from the chains
// (what switches through an element, say) notes both counts and is current
// only while both stand where they stood then.
std::uint64_t LinkGeneration();
void AdvanceLinkGeneration();
