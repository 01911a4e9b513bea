/*
 * Checks the table that links command ids to drawing tools. One test walks the whole table for
 * duplicate ids and missing bitmaps. The other looks up chosen ids and compares the code, the
 * cursor and the third value, then makes sure that the parents of drop-downs are not found.
 */
#include "app/ToolCommands.h"

#include "app/CommandIds.h"
#include "common/SymbolResources.h"

#include <gtest/gtest.h>

#include <set>

using namespace command_ids;

namespace {

TEST(ToolCommands, EveryButtonStartsItsToolAndEveryCursorHasABitmap) {
    const auto& tools = ToolCommands();
    EXPECT_EQ(tools.size(), 118u);
    std::set<std::int32_t> ids;
    for (const ToolCommand& tool : tools) {
        // insert reports false in second when the id is already in the set, so a duplicate is
        // named where it occurs.
        EXPECT_TRUE(ids.insert(tool.commandId).second) << "listed twice: " << tool.commandId;
        EXPECT_FALSE(LoadSymbolResource(tool.tool.cursor).IsEmpty()) << "cursor " << tool.tool.cursor;
        // Codes below zero, such as -3 for the text, have no symbol to load, so only their cursor
        // is checked. For {406, 401, -1} both 406 and 401 must give a bitmap.
        if (tool.tool.code > 0) {
            EXPECT_FALSE(LoadSymbolResource(tool.tool.code).IsEmpty()) << "symbol " << tool.tool.code;
        }
    }
    // Four handlers serve two ids each.
    EXPECT_EQ(ids.size(), 118u);
}

TEST(ToolCommands, TheIrregularValuesAreAsTheyHaveAlwaysBeen) {
    struct Case {
        const char* what;
        std::int32_t id;
        // In the order code, cursor, third value. In these rows the third value is 0 or 1 for
        // walls, inner and outer, and -1 for the rest.
        ToolTriple tool;
    } cases[] = {
        {"the PV battery and the alarm battery start one tool", ID_BATTERY230, {747, 737, -1}},
        {"...", ID_BATTERIJ, {747, 737, -1}},
        {"the closed walls' main button is the outer wall", ID_DRAW_WALL_CLOSED, {-7, 815, 1}},
        {"its inner item", ID_CLOSEDWALL_THIN, {-7, 815, 0}},
        {"the straight wall's main button is the inner wall", ID_DRAW_WALL_STRAIGHT, {-1, 399, 0}},
        {"its outer item", ID_WALLSTRAIGHT_THICK, {-1, 399, 1}},
        {"the round wall's main button is the inner wall", ID_DRAW_WALL_ROUND, {-2, 400, 0}},
        {"one socket", ID_CD1, {406, 401, -1}},
        {"two sockets: only the cursor differs", ID_CD2, {406, 402, -1}},
        {"three sockets", ID_CD3, {406, 519, -1}},
        {"the internal-control dimmer shares its cursor", ID_DIMMERINTSTUURKRING, {813, 633, -1}},
        {"the dimmer module too", ID_ADD_DIMMERMODULE, {672, 633, -1}},
        {"the general appliance shares 393", ID_VASTT, {449, 393, -1}},
        {"the general alarm too", ID_ALARMALG, {755, 393, -1}},
        {"the fixed construction", ID_DRAWVC, {-6, 393, -1}},
        {"the free module", ID_ADD_FREEMODULE, {-10, 794, -1}},
        {"the solar panels", ID_SOLARPANEL, {-8, 843, -1}},
        {"the text", ID_ADDTEXT, {-3, 409, -1}},
        {"the meter cabinet", ID_TELLERKAST, {534, 616, -1}},
        {"the transformer", ID_TRANSFO, {796, 795, -1}},
        {"the pump", ID_POMP, {617, 618, -1}},
        {"both sirens share 734", ID_SIREN230, {823, 734, -1}},
        {"...", ID_SIRENE, {762, 734, -1}},
    };
    for (const Case& c : cases) {
        const auto tool = FindToolCommand(c.id);
        // Stops the test here, because reading the value of an empty optional below would be
        // undefined.
        ASSERT_TRUE(tool.has_value()) << c.what;
        EXPECT_EQ(*tool, c.tool) << c.what;
    }
    // These ids must give an empty result rather than a tool with default values.
    for (std::int32_t parent : {ID_TOESTEL, ID_OVERIGE, ID_ALARM_ALGEMEEN, ID_BRAND, ID_INBRAAK, ID_ADDGEBOUW,
                                ID_ADDVERDEELKAST, ID_NIEUWEPAGINA_GRONDPLAN}) {
        EXPECT_FALSE(FindToolCommand(parent)) << "a drop-down's parent starts no tool: " << parent;
    }
}

} // namespace
