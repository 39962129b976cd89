// The path ends: for an object's unit and a pin's unit, the paths that the walk of the path
// list takes for the pin, in the walk's order.
#include "model/path_ends.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/model/model_fixtures.h"

namespace {

using testing_support::MakeList;
using testing_support::MakeUnit;

using Taken = std::vector<std::pair<cUnitList*, bool>>;  // a path, and whether it is turned

// The walk of the path list for a pin of unit `c` on an object of unit `o`.
Taken Walked(cULList* paths, cUnit* o, cUnit* c) {
  Taken taken;
  for (cUnitList* path : *paths) {
    if (path->count < 2) continue;
    cULPart* head = path->first->next;
    if (head->unit == o && head->next->unit == c) taken.emplace_back(path, false);
    if (path->last->unit == o && path->last->prev->unit == c) taken.emplace_back(path, true);
  }
  return taken;
}

Taken Looked(const PathEnds& ends, cUnit* o, cUnit* c) {
  Taken taken;
  for (const PathEnds::Use& use : ends.Leaving(o, c))
    taken.emplace_back(use.path, use.reversed);
  return taken;
}

TEST(PathEnds, LeavingGivesWhatTheWalkOfThePathListTakes) {
  cUnit* a = MakeUnit({{"TYPE", "Ref"}, {"KEY", "A"}});
  cUnit* b = MakeUnit({{"TYPE", "Pin"}, {"KEY", "B"}});
  cUnit* c = MakeUnit({{"TYPE", "Net"}, {"KEY", "C"}});
  cUnit* d = MakeUnit({{"TYPE", "NULL"}, {"KEY", "D"}});  // on no path
  cULList paths;
  for (const std::vector<cUnit*>& units : std::vector<std::vector<cUnit*>>{
           {a, b, c},        // begins a, b
           {c, b, a},        // ends b, a: turned
           {a, b},           // both ends, each the other way
           {a},              // one unit: passed over
           {},               // none
           {a, b, c, b, a},  // begins a, b and ends b, a: as it is, then turned
           {b, a, b},
           {a, a},
           {a, b, c},  // the same units again: a path of its own
           {c, b},
       })
    paths.Add(MakeList(units));
  PathEnds ends(&paths);
  size_t taken = 0;
  for (cUnit* o : {a, b, c, d}) {
    for (cUnit* pin : {a, b, c, d}) {
      SCOPED_TRACE("object " + o->GetData("KEY") + ", pin " + pin->GetData("KEY"));
      Taken walked = Walked(&paths, o, pin);
      EXPECT_EQ(Looked(ends, o, pin), walked);
      taken += walked.size();
    }
  }
  EXPECT_EQ(taken, 16u) << "the fixture's paths have two ends each";
}

TEST(PathEnds, AnEmptyPathListLeavesNothing) {
  cULList paths;
  PathEnds ends(&paths);
  cUnit* a = MakeUnit({{"KEY", "A"}});
  EXPECT_TRUE(ends.Leaving(a, a).empty());
}

}  // namespace
