#pragma once

// The one table of the program's bitmap resources: each id with its pixel size
// and the code that draws it. A cursor that shows an element's symbol names the
// symbol it copies instead of a drawing; when that symbol is larger than a
// cursor may be it is shrunk to fit, keeping every dark pixel.

#include "symbolart/Canvas.h"

#include <vector>

namespace symbolart {

using Draw = void (*)(Canvas&);

struct SymbolDef {
    int id = 0;
    int width = 0;
    int height = 0;
    Draw draw = nullptr;
    int sameAs = 0; // a cursor: the id whose picture it shows
};

// The largest side of a cursor.
constexpr int kMaxCursorSide = 40;

void AddPlanSymbols(std::vector<SymbolDef>& table);
void AddSwitchSymbols(std::vector<SymbolDef>& table);
void AddAlarmAndAccessorySymbols(std::vector<SymbolDef>& table);
void AddBoxSymbols(std::vector<SymbolDef>& table);
void AddIconsAndCursors(std::vector<SymbolDef>& table);

const std::vector<SymbolDef>& SymbolTable();

} // namespace symbolart
