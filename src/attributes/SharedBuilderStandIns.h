#pragma once

// STAND-IN, to be dropped: the least form of two shared property builders
// that the switch page uses until the pane's own AddSortedOptions and
// AddJunctionBoxProperty are in this branch.

#include "attributes/AttributeListControl.h"

#include <string>

class CSituatieschemaObject;

namespace shared_stand_in {

// The list's entries (consumed) but the excluded one, in text order and then
// by their numbers, as options of the row, each once.
void AddSortedOptions(std::wstring& list, const std::wstring& excluded, attributes::GridProperty& row);
// The junction-box row of the element under the parent.
void AddJunctionBoxProperty(const CSituatieschemaObject& element, attributes::GridProperty& parent);

} // namespace shared_stand_in
