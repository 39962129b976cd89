// The symbol link step: gives every part, pin and net unit the path of its symbol bitmap
// ("SymbolFile") and the bitmap's width ("SymbolWidth").
//
// The bitmap follows from "TYPE" and, for parts, "RTYPE", for pins, "IOTYPE". The path is
// the prefix from the command line glued to the bitmap's name, with no separator added; the
// unit table resolves the directory placeholders a prefix may hold.
#ifndef CORVANE_FINISHING_MAKE_LINK_OF_SYMBOL_H
#define CORVANE_FINISHING_MAKE_LINK_OF_SYMBOL_H

#include <string>

#include "model/unit.h"

// SetSymbolFile for every unit of `list`, in list order.
void MakeLinkOfSymbol(cUnitList* list, const std::string& prefix);

// Sets "SymbolFile" = prefix + bitmap name and "SymbolWidth" on a unit of "TYPE" "Ref",
// "Pin" or "Net"; any other unit is left unchanged. Values of an earlier run are replaced.
void SetSymbolFile(cUnit* unit, const std::string& prefix);

#endif
