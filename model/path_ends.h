// The paths of a path list by the two units at one of their ends, so that attaching paths
// costs no walk of the whole path list per pin.
//
// For a pin of unit c on an object of unit o, the walk takes each path of the list in order:
// as it is when it begins o, c, and turned when it ends c, o; a path that does both is taken
// twice, as it is first. Paths of fewer than two units are passed over. Leaving(o, c) gives
// exactly those uses, in that order.
#ifndef CORVANE_MODEL_PATH_ENDS_H
#define CORVANE_MODEL_PATH_ENDS_H

#include <utility>

#include "model/flat_map.h"
#include "model/grouped.h"
#include "model/unit.h"

class PathEnds {
 public:
  // One path to attach: as it is, or turned so that it begins with the object's unit.
  struct Use {
    cUnitList* path = nullptr;
    bool reversed = false;
  };
  using Uses = MemberRange<Use>;

  // Reads the ends of the paths as they are now.
  explicit PathEnds(cULList* PathList);

  // The uses of the paths that leave `object_unit` through `pin_unit`, in the walk's order;
  // none when no path does.
  Uses Leaving(cUnit* object_unit, cUnit* pin_unit) const {
    return uses_.Of({object_unit, pin_unit});
  }

 private:
  Grouped<std::pair<cUnit*, cUnit*>, Use> uses_;
};

#endif
