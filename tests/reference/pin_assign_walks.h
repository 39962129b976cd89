// The pin-assignment step as its walks read: a database connection of its own for every
// library lookup, and a walk of the part's units for every library pin.
#ifndef CORVANE_TESTS_REFERENCE_PIN_ASSIGN_WALKS_H
#define CORVANE_TESTS_REFERENCE_PIN_ASSIGN_WALKS_H

#include <string>

#include "model/object.h"
#include "model/unit.h"

namespace reference {

// The step of CV_PinAssignACycIII and CV_PinAssign on the loaded objects, with the parts
// library at `db_path`.
void PinAssign_ObjectList(cObjectList* ObjectList, cUnitList* UA, const std::string& db_path);

}  // namespace reference

#endif
