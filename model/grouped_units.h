// The units that the object builder gathers for each object, found without a walk per object.
//
// A part gathers every unit of the unit array whose "DEVKEY" is the part's "KEY" and whose
// "TYPE" is not "Ref"; a net gathers the far end of every connection that has the net at one
// end. A walk of the unit array per part and of the connection list per net makes a large
// board take hours. Both classes give exactly what those walks gather, in the walks' order.
#ifndef CORVANE_MODEL_GROUPED_UNITS_H
#define CORVANE_MODEL_GROUPED_UNITS_H

#include <string_view>

#include "model/grouped.h"
#include "model/object.h"
#include "model/unit.h"

// The units of each "DEVKEY" that are no parts, in the order of the unit array.
class PartMembers {
 public:
  using Members = MemberRange<cUnit*>;

  // Reads the "DEVKEY" texts where the units hold them: valid while no unit's "DEVKEY" changes.
  explicit PartMembers(cUnitList* UA);

  // What a walk of the unit array gathers for a part whose "KEY" is `key`: each unit whose
  // "DEVKEY" equals `key` and whose "TYPE" is not "Ref". A missing datum reads "NotHit", as in
  // the walk.
  Members Of(std::string_view key) const { return units_.Of(key); }

 private:
  Grouped<std::string_view, cUnit*> units_;
};

// The far ends of each unit's connections, in the order of the connection list.
class FarEnds {
 public:
  using Members = MemberRange<cUnit*>;

  // Reads the bound ends: after LinkCA2UA.
  explicit FarEnds(cConList* CA);

  // What a walk of the connection list gathers for a net of unit `u`: for each connection, B
  // when A is `u`, otherwise A when B is `u` (a connection from `u` to itself gives `u` once).
  Members Of(cUnit* u) const { return ends_.Of(u); }

 private:
  Grouped<cUnit*, cUnit*> ends_;
};

#endif
