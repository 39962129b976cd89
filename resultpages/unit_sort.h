// Unit sort and selection: the natural order of part keys, so that "R2" comes before "R10".
//
// A key is cut into maximal runs of decimal digits and of other bytes ("U3A": "U", "3", "A").
// Only the first two runs order the units: the first as text (byte by byte, unsigned; so
// "10A" comes before "9A"), the second as a number (0 when it is missing or holds none).
// Further runs are ignored, and units with equal sort keys keep their order.
#ifndef CORVANE_RESULTPAGES_UNIT_SORT_H
#define CORVANE_RESULTPAGES_UNIT_SORT_H

#include <string>
#include <vector>

#include "model/unit.h"

// The runs of `key` in order; none for the empty key.
std::vector<std::string> SplitKeyRuns(const std::string& key);

// Sorts `list` in place by the "KEY" of its units ("NotHit" for a unit without one):
// ascending for "up", descending for "down"; any other direction leaves the list as it is.
// The units move between the nodes; nodes, links and count stay. Stable.
void SortUnitListByKey(cUnitList* list, const std::string& direction);

// A new list of the units of `list` whose "TYPE" is "Ref" and whose "RTYPE" is `rtype`,
// sorted "up". The units are shared, not copied; `list` is left as it is.
cUnitList* SelectRefUnitsByRType(cUnitList* list, const std::string& rtype);

#endif
