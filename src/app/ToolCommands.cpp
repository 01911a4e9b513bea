/*
 * Holds the fixed table that links a ribbon command to the three numbers of the tool it starts,
 * and offers it whole or by single id. The second number is the cursor, which RibbonResource.cpp
 * also uses as the picture of the button or menu item, so changing one alters both the pointer and
 * the ribbon. The table is constant and is filled while the program's globals are initialised; a
 * global in another source file must therefore not call these functions from its own initialiser,
 * as the table may still be empty then.
 */
#include "app/ToolCommands.h"

#include "app/CommandIds.h"

#include <algorithm>

using namespace command_ids;

namespace {

// Fills the third number of each tool that has no inner or outer variant. Only the nine wall
// entries use that place, with 0 for inner and 1 for outer: ID_WALLSTRAIGHT_THICK, for example, is
// {-1, 399, 1}. The -1 in front there is a first number in its own right, written out as a
// literal, and not this constant.
constexpr std::int32_t kNone = -1;

// Irregular values are as they have always been: both internal-control dimmers
// share cursor 633, the general appliance, alarm and fixed construction share
// 393, and the main button of the closed walls starts the outer wall.
const std::vector<ToolCommand> kTools = {
    // Distribution boxes.
    {ID_ADD_VERLIESSTROOMSCHAKELAAR, {430, 427, kNone}},
    {ID_ADD_AUTOMATISCHESCHAKELAAR, {432, 429, kNone}},
    {ID_ADD_SMELTZEKERING, {431, 428, kNone}},
    {ID_ADD_OVERSPANNING, {706, 707, kNone}},
    {ID_ADD_MANUELESCHAKELAAR, {800, 801, kNone}},
    {ID_SCHAKELKLOK, {641, 643, kNone}},
    {ID_DIMMERINTSTUURKRING, {813, 633, kNone}},
    {ID_ADD_CONTROLLER, {537, 538, kNone}},
    {ID_VOEDING, {540, 608, kNone}},
    {ID_IMPULS, {630, 629, kNone}},
    {ID_CONTACTOR, {635, 632, kNone}},
    {ID_MODDIMMER, {637, 633, kNone}},
    {ID_TIJDSCHAKKELAAR, {636, 634, kNone}},
    {ID_ADD_GENERALEE, {533, 794, kNone}},
    // Home automation.
    {ID_ADD_VOEDINGSMODULE, {648, 608, kNone}},
    {ID_ADD_RELAIS, {653, 654, kNone}},
    {ID_ADD_DIMMERMODULE, {672, 633, kNone}},
    {ID_ADD_STUURMODULE, {666, 668, kNone}},
    {ID_ADD_ROLLUIKMODULE, {645, 646, kNone}},
    {ID_ADD_VENTIEL, {649, 651, kNone}},
    {ID_ADD_INPUT, {656, 657, kNone}},
    {ID_ADD_DALI, {659, 660, kNone}},
    {ID_ADD_GATEWAY, {662, 664, kNone}},
    {ID_ADD_SERVER, {669, 671, kNone}},
    {ID_ADD_GENERALMODULE, {811, 794, kNone}},
    // Cabinet designs.
    {ID_ADD_FREEMODULE, {-10, 794, kNone}},
    // Floor plans.
    {ID_DRAW_WALL_STRAIGHT, {-1, 399, 0}},
    {ID_WALLSTRAIGHT_THIN, {-1, 399, 0}},
    {ID_WALLSTRAIGHT_THICK, {-1, 399, 1}},
    {ID_DRAW_WALL_ROUND, {-2, 400, 0}},
    {ID_ROUNDWALL_THIN, {-2, 400, 0}},
    {ID_ROUNDWALL_THICK, {-2, 400, 1}},
    {ID_DRAW_WALL_CLOSED, {-7, 815, 1}},
    {ID_CLOSEDWALL_THIN, {-7, 815, 0}},
    {ID_CLOSEDWALL_THICK, {-7, 815, 1}},
    {ID_DRAW_DOOR, {377, 376, kNone}},
    {ID_DRAW_GARAGE_POORT, {379, 378, kNone}},
    {ID_DRAW_WINDOW, {381, 380, kNone}},
    {ID_DRAW_STRAIGTH_STAIRS, {384, 383, kNone}},
    {ID_DRAW_STAIRS_CORNER, {397, 398, kNone}},
    {ID_DRAW_STAIRS_ROUND, {395, 396, kNone}},
    {ID_DRAWBAD, {386, 385, kNone}},
    {ID_DRAWDOUCHE, {388, 387, kNone}},
    {ID_DRAWLAVABO, {389, 390, kNone}},
    {ID_DRAWTOILET, {391, 392, kNone}},
    {ID_DRAWVC, {-6, 393, kNone}},
    {ID_ADDTEXT, {-3, 409, kNone}},
    // Situation plans: sockets, lighting, switches and PV.
    {ID_CD1, {406, 401, kNone}},
    {ID_CD2, {406, 402, kNone}},
    {ID_CD3, {406, 519, kNone}},
    {ID_AANSLUIT, {407, 403, kNone}},
    {ID_SPOT, {412, 411, kNone}},
    {ID_LED, {721, 722, kNone}},
    {ID_WAND, {405, 404, kNone}},
    {ID_TL, {414, 413, kNone}},
    {ID_NOOD, {421, 423, kNone}},
    {ID_ENKELPOLIG, {476, 419, kNone}},
    {ID_DUBBELPOLIG, {502, 513, kNone}},
    {ID_ENWISSEL, {480, 511, kNone}},
    {ID_ENKKRUIS, {484, 512, kNone}},
    {ID_DIMMER, {515, 415, kNone}},
    {ID_DRUKKNOP, {510, 517, kNone}},
    {ID_MOTIONSENSOR, {625, 626, kNone}},
    {ID_BLINDS, {627, 628, kNone}},
    {ID_2IN1, {488, 520, kNone}},
    {ID_THERMOSTAT, {530, 842, kNone}},
    {ID_OMVORMER, {613, 844, kNone}},
    {ID_BATTERY230, {747, 737, kNone}},
    {ID_SOLARPANEL, {-8, 843, kNone}},
    // Situation plans: appliances.
    {ID_AFWAS, {444, 462, kNone}},
    {ID_AIRCO, {441, 459, kNone}},
    {ID_VASTT, {449, 393, kNone}},
    {ID_BOILER, {442, 461, kNone}},
    {ID_BOILERMETA, {443, 460, kNone}},
    {ID_DIEPVRIEZER, {447, 465, kNone}},
    {ID_DROOGKAST, {445, 463, kNone}},
    {ID_EFORNUIS, {456, 473, kNone}},
    {ID_EOVEN, {455, 472, kNone}},
    {ID_KOELKAST, {458, 466, kNone}},
    {ID_MICRO, {453, 469, kNone}},
    {ID_MOTOR, {454, 471, kNone}},
    {ID_POMP, {617, 618, kNone}},
    {ID_VENTI, {446, 464, kNone}},
    {ID_VERWARM, {450, 468, kNone}},
    {ID_VERWARMMA, {451, 470, kNone}},
    {ID_VERWARMMAENV, {452, 467, kNone}},
    {ID_WASMACHINE, {457, 474, kNone}},
    // Situation plans: other components.
    {ID_AARDONDER, {720, 719, kNone}},
    {ID_AFTAK, {845, 846, kNone}},
    {ID_DEURBEL, {524, 525, kNone}},
    {ID_INTERCOM, {819, 816, kNone}},
    {ID_MOEDERKLOK, {529, 528, kNone}},
    {ID_LAADPAAL, {723, 724, kNone}},
    {ID_SPEAKER, {820, 817, kNone}},
    {ID_SIREN230, {823, 734, kNone}},
    {ID_ESLOT, {526, 527, kNone}},
    {ID_TELECOM, {521, 522, kNone}},
    {ID_TRANSFO, {796, 795, kNone}},
    {ID_TELLERKAST, {534, 616, kNone}},
    {ID_VERDEEL, {531, 532, kNone}},
    // Situation plans: alarms.
    {ID_ALARMALG, {755, 393, kNone}},
    {ID_BATTERIJ, {747, 737, kNone}},
    {ID_GSMMODULE, {751, 740, kNone}},
    {ID_IOMODULE, {783, 782, kNone}},
    {ID_SIRENE, {762, 734, kNone}},
    {ID_ALARMDRUKKNOP, {756, 731, kNone}},
    {ID_BLUSAPPARAAT, {757, 728, kNone}},
    {ID_BRANDHASPEL, {758, 729, kNone}},
    {ID_CENTRALE, {759, 730, kNone}},
    {ID_MELDER, {745, 733, kNone}},
    {ID_HERHALINGSBORD, {760, 732, kNone}},
    {ID_NOODKNOP, {754, 744, kNone}},
    {ID_VLUCHTWEG, {761, 735, kNone}},
    {ID_CAMERA, {748, 738, kNone}},
    {ID_CAMCENTRAL, {763, 764, kNone}},
    {ID_ALARMCENTRALE, {746, 736, kNone}},
    {ID_DETECTOR, {749, 739, kNone}},
    {ID_KLAVIER, {752, 742, kNone}},
};

} // namespace

// Returns a reference to the table itself, not a copy, and it stays valid while the program runs.
// The entries are grouped by tab and not sorted by id, so a binary search on them would fail.
// Going back from a tool to its command is not unique: ID_BATTERIJ and ID_BATTERY230 are both
// {747, 737, none}, and the main button of the straight wall equals its thin variant.
const std::vector<ToolCommand>& ToolCommands() {
    return kTools;
}

// Searches from the front and stops at the first match, so a second entry for the same id would
// never be reached. The numbers are returned by value, and a caller can keep them without holding
// on to the table.
std::optional<ToolTriple> FindToolCommand(std::int32_t commandId) {
    auto it = std::find_if(kTools.begin(), kTools.end(),
                           [commandId](const ToolCommand& tool) { return tool.commandId == commandId; });
    // An unlisted id is a normal outcome and not an error, so callers must test the result before
    // reading it, as ToolImage does when it falls back to an empty picture.
    if (it == kTools.end()) {
        return std::nullopt;
    }
    return it->tool;
}
