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
// with no message, and an open writes nothing back. A project of another Size
// is made the same way, with other counts.

#include "platform/WindowMessages.h"

#include <cstdint>
#include <string>
#include <utility>

class CQuorvantelixView;

namespace block_of_flats {

constexpr wchar_t kProject[] = L"BlockOfFlats";

// The counts of a project made as the block of flats is; the defaults are the block of flats.
struct Size {
    // Floor plans "Niveau01" ... of 150 walls and 100 fixtures each.
    std::int32_t floorPlans = 26;
    // The situation plans, the flats of each floor from the second on.
    std::int32_t situationPlans = 50;
    std::int32_t flatsPerFloor = 2;
    // The rooms of every flat, of 20 symbols each; 0 gives the block of
    // flats' 10, 15, 20, 25 or 30 by the flat's number.
    std::int32_t roomsPerFlat = 0;
    // When not 0: the rooms of the first flat, and the rooms of all flats,
    // the other flats sharing the rest in the block of flats' proportions.
    // A flat of more than 30 rooms lays the rooms past the 30th over the
    // first ones, a little aside.
    std::int32_t firstFlatRooms = 0;
    std::int32_t totalRooms = 0;
    // The texts on every floor plan, along its rooms.
    std::int32_t textsPerFloorPlan = 0;
    // The boxes, each of two residual-current devices and its breakers; every
    // flat takes nine breakers of its box, and the home-automation pages the
    // last ones of the last box.
    std::int32_t boxes = 15;
    std::int32_t breakersPerBox = 38;
    std::int32_t selvPages = 2;
    std::int32_t modulesPerSelvPage = 20;
};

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
const std::wstring& MakeProject(const std::wstring& name = kProject, const Size& size = Size());

// The situation plan of the open project with the most symbols (the first of
// them) and the floor plan it lies on, as the plan tab shows them together.
PlanPages BiggestPlan(const CQuorvantelixView& view);

// The symbols of a situation plan of the view, over its nine lists.
std::int32_t SymbolCount(const CQuorvantelixView& view, std::int32_t situationPlan);

} // namespace block_of_flats
