// The column filter step: attaches to pin, part and net units the lists of data keys that a
// status table, a detail table and (for parts and nets) a pin list are to show.
//
// Pins get "CF_PIN_STATUS" and "CF_PIN_DETAIL"; units of "TYPE" "Ref" or "Net" get
// "CF_OB_STATUS", "CF_OB_DETAIL" and "CF_OB_PINLIST". Each value is a fixed text of items,
// each item followed by one blank, the last one too. The pin-list items have the column-spec
// form of the unit table, data key "/" header; the Japanese headers are code page 932. No
// tool of this system reads the lists.
#ifndef CORVANE_FINISHING_ADD_COL_FILTER_H
#define CORVANE_FINISHING_ADD_COL_FILTER_H

#include "model/unit.h"

// Sets the column lists on every pin, part and net unit of `list`; other units are left
// unchanged. Running it again leaves one datum per key.
void AddColFilter(cUnitList* list);

#endif
