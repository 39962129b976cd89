// The pin-assignment step: fills the pin units of the design's Cyclone III parts from the
// parts library and adds the pins that only the library knows.
//
// The step walks the object list that the load built and takes the parts whose "IMP" is not
// "0" and whose model the Cyclone III judgement accepts; nets are never looked up. Every taken
// part and each of its units of "TYPE" "Pin" get "stDBHIT" = "OK" before any lookup, whether
// or not the library knows them. A library that cannot be opened or read leaves the rest of
// the model as it was, and the run goes on.
#ifndef CORVANE_PINASSIGN_PIN_ASSIGN_H
#define CORVANE_PINASSIGN_PIN_ASSIGN_H

#include <string>

#include "model/frame.h"
#include "model/object.h"
#include "model/unit.h"
#include "pinassign/library_connection.h"

// The step: Add_Lib2Object on every accepted part, in object-list order. True; false after a
// caught failure, when the objects not yet visited are left alone.
bool PinAssign_ObjectList(cObjectList* ObjectList, cUnitList* UA, const std::string& db_path);

// Marks `part` and its pin units, runs the pin-form lookup on each pin unit and then the
// part-form lookup on the part, which appends the library's further pins to `UA`.
void Add_Lib2Object(cObject* part, cUnitList* UA, const std::string& db_path);
// The same with the library connection of the whole run.
void Add_Lib2Object(cObject* part, cUnitList* UA, LibraryRun& library);

// The pin-assignment deliverable named `name`; its operand is the parts-library database file.
// Both pin-assignment tools are this one program under two names.
StepTool PinAssignTool(const char* name);

#endif
