#pragma once

// The block-of-flats project the benchmarks open, draw, save and upgrade: the
// largest project the program takes, at every page cap, made as an installer
// makes it, with the view's own tools and edits (no field set by hand):
//
// - 26 floor plans "Niveau01" ... "Niveau26" of 150 walls and 100 fixtures
//   each (doors and windows in the walls, baths, showers, wash basins,
//   toilets and stairs in the rooms);
// - 15 distribution boxes "K01" ... "K15" of 40 protection devices each: a
//   300 mA residual-current device fed from the meter cabinet, a 30 mA one
//   fed from it, and 38 breakers on the two;
// - 50 situation plans, two flats on each of the floors "Niveau02" ...
//   "Niveau26", 20,000 symbols of the nine families over them: rooms of
//   socket outlets, an appliance plugged into an outlet and one on a circuit
//   of its own, light points switched by a two-way pair, a single switch and
//   a dimmer, telecom outlets, an accessory, an alarm detector and a solar
//   panel; the flats differ in size (10 to 30 rooms), the connection chains
//   rebuilt;
// - 2 home-automation pages of a supply and 20 modules fed through it;
// - a cabinet design of the first box with its 40 devices on its rails, and
//   a table of external influences of the flats' rooms.
//
// The project is written into the projects folder of QUORVANTELIX_HOME (the
// benchmarks run in a private one) and checked: it opens, draws and saves
// with no message, and an open writes nothing back.

#include "platform/WindowMessages.h"

#include <cstdint>
#include <string>
#include <utility>

class CQuorvantelixView;

namespace block_of_flats {

constexpr wchar_t kProject[] = L"BlockOfFlats";

// The current project's name for the view, as the main window answers it.
class ProjectFrame : public platform::MainFrameMessages {
public:
    explicit ProjectFrame(std::wstring name) : name_(std::move(name)) {}
    std::wstring GetCurrentProjectName() override { return name_; }

private:
    std::wstring name_;
};

// A situation plan and the floor plan it lies on (list positions in the view).
struct PlanPages {
    std::int32_t situationPlan = -1;
    std::int32_t floorPlan = -1;
};

// Writes the project folder under the name (made anew on the first call of
// a process, then kept), ends the process with a report on stderr when the
// program refused any step of it, and returns the name.
const std::wstring& MakeProject(const std::wstring& name = kProject);

// The situation plan of the open project with the most symbols (the first of
// them) and the floor plan it lies on, as the plan tab shows them together.
PlanPages BiggestPlan(const CQuorvantelixView& view);

// The symbols of a situation plan of the view, over its nine lists.
std::int32_t SymbolCount(const CQuorvantelixView& view, std::int32_t situationPlan);

} // namespace block_of_flats
