#pragma once

// Whether a project the step to 11 is to lift was written by a later version
// after all. The step runs because "ProjectData.log" gives a version below 11,
// and a file that is missing, empty, cut short or damaged gives one too: read
// as pre-11 pages, later pages would lose texts, gain records and shift ids.
// So the step first looks for what only later versions write:
//
// - a page "AccessoryTemp" of any name;
// - on a situation plan, a section "Solar Panel";
// - on a floor plan, a wall line with an element id before its thin flag, a
//   fitting line with one before its mirror flag, a text line with a group
//   number after its text size (the text follows as a seventh field), or a
//   fixed construction written with an empty type name after its corners;
// - in a box, a protection-device line with an element id before a circuit
//   designation (a name holding ':'), and in a box or on a home-automation
//   page an other-component line with two ids after its position (pre-11
//   lines hold a type name there, or a dropped pair beginning with 0);
// - on a home-automation page, a module line with an id after its position and
//   then a list of parts (ids ended by '_'), or an empty one before a module's
//   type name, where pre-11 lines hold the output count and the type name.
//
// A genuine pre-11 project writes none of these, also where the line ends
// of two of its records fall together.

#include "platform/FileSystem.h"

#include <optional>
#include <string>

namespace TranslateTo11Data {

// The first page file of the folder, in listing order, that holds a layout
// of a later version; none when every page can be a pre-11 page. A page that
// cannot be read is left to the step's own reading.
std::optional<std::wstring> FindLaterLayoutPage(const platform::Path& folder);

} // namespace TranslateTo11Data
