// The parts-library lookups of the pin-assignment step.
//
// The pin form copies the library's attribute columns of one pin into its pin unit; the part
// form adds to the unit array a new pin unit for every pin of the part's model that the library
// knows and the design lacks. The columns are named by a pin column key list, each key being
// at once a library column and the unit datum it fills; the last key ("VOLT" in the Cyclone III
// list) is selected and never copied. A lookup given a path opens the library for its own
// duration; one given a LibraryRun uses the run's connection.
//
// Library layout relied on: lib_ic_pin holds PMODEL, PIN and the key columns; it is joined to
// lib_u2c where lib_u2c.CMODEL = lib_ic_pin.PMODEL, and UMODEL holds the design model.
#ifndef CORVANE_PINASSIGN_PARTS_LIBRARY_H
#define CORVANE_PINASSIGN_PARTS_LIBRARY_H

#include <string>

#include "model/object.h"
#include "model/unit.h"
#include "pinassign/devices/device_tables.h"
#include "pinassign/library_connection.h"

// Pin form. Rows are the library pins named as the unit's "PIN" whose UMODEL contains the
// unit's "MODEL" (ASCII case ignored, "%" and "_" in the model taken literally). Each non-NULL
// column sets its key on the unit and then "stDBHIT" = "OK"; a later row overwrites what an
// earlier one set, a NULL column keeps it.
void Add_Lib2RefUnit(cUnit* pin, const PinColumnKeys& keys, const std::string& db_path);
void Add_Lib2RefUnit(cUnit* pin, const PinColumnKeys& keys, LibraryRun& library);

// Part form. Rows are the library pins whose UMODEL equals the part's "MODEL" exactly. A row
// whose pin the part's units already have (same "PIN"), or whose PIN is NULL, is passed over;
// for any other a new pin unit (Make_PinUnit) gets the row's non-NULL columns, each followed by
// "R_TERMS" = "NonConnect" and "stDBHIT" = "OK", and is appended to `UA` only, so a pin that
// comes in two rows gives two new units.
void Add_Lib2RefUnit(cObject* part, cUnitList* UA, const PinColumnKeys& keys,
                     const std::string& db_path);
void Add_Lib2RefUnit(cObject* part, cUnitList* UA, const PinColumnKeys& keys, LibraryRun& library);

// A new pin unit for the library pin `pin_name` of `part`, with in this order: "KEY" = part's
// "KEY" + "." + pin name, "DEVKEY" = part's "KEY", "TYPE" = "Pin", the part's "RTYPE",
// "REFNUM", "REF", "PIN" = pin name, the part's "MODEL", "MAKER", "IMP" and "VALUE" (each
// "NotHit" when the part lacks it). A new empty unit after a caught failure.
cUnit* Make_PinUnit(cUnit* part, const std::string& pin_name);

#endif
