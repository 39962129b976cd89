// The key sort and the part selection as they are defined: the key cut into runs of digits and
// of other bytes, the first run compared as bytes and the second as a number, and bubble passes
// that exchange neighbours out of order until a pass exchanges nothing. The real sort may sort
// otherwise, but must give this order, ties included.
#ifndef CORVANE_TESTS_REFERENCE_UNIT_SORT_WALKS_H
#define CORVANE_TESTS_REFERENCE_UNIT_SORT_WALKS_H

#include <string>
#include <vector>

#include "model/unit.h"

namespace reference {

// The runs of a key: each longest stretch of digits or of other bytes, in order.
std::vector<std::string> SplitKeyRuns(const std::string& key);

// The units in the order of the bubble passes on their "KEY" in `direction` ("up" or "down";
// any other direction moves nothing).
std::vector<cUnit*> BubbleSorted(std::vector<cUnit*> units, const std::string& direction);

// The units of `list` put back into its nodes in the order of the bubble passes.
void SortUnitListByKey(cUnitList* list, const std::string& direction);
// A new list of the part units of one "RTYPE", in the order of the bubble passes up.
cUnitList* SelectRefUnitsByRType(cUnitList* list, const std::string& rtype);

}  // namespace reference

#endif
