/*
 * Builds the symbol table once, on the first call, by letting each group of symbols append its
 * entries in turn.
 */
#include "symbolart/SymbolTable.h"

namespace symbolart {

const std::vector<SymbolDef>& SymbolTable() {
    static const std::vector<SymbolDef> table = [] {
        std::vector<SymbolDef> t;
        AddPlanSymbols(t);
        AddSwitchSymbols(t);
        AddAlarmAndAccessorySymbols(t);
        AddBoxSymbols(t);
        AddIconsAndCursors(t);
        return t;
    }();
    return table;
}

} // namespace symbolart
