// The units the object builder gathers: a part's units by "DEVKEY", a net's far ends by its
// connections, each as the walk of the unit array or of the connection list gathers them.
#include "model/grouped_units.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/model/model_fixtures.h"

namespace {

using testing_support::MakeList;
using testing_support::MakeUnit;

std::vector<cUnit*> Looked(MemberRange<cUnit*> members) {
  return std::vector<cUnit*>(members.begin(), members.end());
}

TEST(PartMembers, OfGivesWhatTheWalkOfTheUnitArrayGathers) {
  cUnitList* UA = MakeList({
      MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}}),
      MakeUnit({{"TYPE", "Pin"}, {"KEY", "U1-1"}, {"DEVKEY", "U1"}}),
      MakeUnit({{"TYPE", "Ref"}, {"KEY", "U2"}, {"DEVKEY", "U1"}}),  // a part: never gathered
      MakeUnit({{"TYPE", "Term"}, {"DEVKEY", "U1"}}),
      MakeUnit({{"KEY", "X"}, {"DEVKEY", "U1"}}),  // no "TYPE"
      MakeUnit({{"TYPE", "NULL"}, {"DEVKEY", "U1"}}),
      MakeUnit({{"TYPE", "Pin"}, {"KEY", "P"}}),  // no "DEVKEY": read as "NotHit"
      MakeUnit({{"TYPE", "Pin"}, {"DEVKEY", "NotHit"}}),
      MakeUnit({{"TYPE", "Pin"}, {"DEVKEY", ""}}),
      MakeUnit({{"TYPE", "Pin"}, {"DEVKEY", "U3"}}),
      MakeUnit({{"TYPE", "Pin"}, {"KEY", "U1-2"}, {"DEVKEY", "U1"}}),
  });
  PartMembers members(UA);
  for (const std::string key : {"U1", "U2", "NotHit", "", "U3", "u1", "U1-1"}) {
    SCOPED_TRACE("key [" + key + "]");
    std::vector<cUnit*> walked;
    for (cUnit* v : *UA)
      if (v->GetData("DEVKEY") == key && v->GetData("TYPE") != "Ref") walked.push_back(v);
    EXPECT_EQ(Looked(members.Of(key)), walked);
  }
  EXPECT_EQ(members.Of("U1").last - members.Of("U1").first, 5);
}

TEST(FarEnds, OfGivesWhatTheWalkOfTheConnectionListGathers) {
  cUnit* n1 = MakeUnit({{"TYPE", "Net"}, {"KEY", "N1"}});
  cUnit* n2 = MakeUnit({{"TYPE", "Net"}, {"KEY", "N2"}});
  cUnit* p1 = MakeUnit({{"TYPE", "Pin"}, {"KEY", "P1"}});
  cUnit* p2 = MakeUnit({{"TYPE", "Pin"}, {"KEY", "P2"}});
  cUnit* placeholder = MakeUnit({{"TYPE", "NULL"}});  // what a key no unit has is bound to
  cUnit* alone = MakeUnit({{"TYPE", "Net"}, {"KEY", "N3"}});
  cConList CA;
  const std::vector<std::pair<cUnit*, cUnit*>> ends = {
      {p1, n1}, {n1, p2}, {n1, n1}, {p1, n1}, {n2, p1}, {placeholder, n1}, {p2, p2}, {n2, n1},
  };
  for (size_t i = 0; i < ends.size(); ++i)
    CA.Add(nullptr, nullptr, "", "");
  size_t i = 0;
  for (cCon* c : CA) {
    c->A = ends[i].first;
    c->B = ends[i].second;
    ++i;
  }
  FarEnds far_ends(&CA);
  for (cUnit* u : {n1, n2, p1, p2, placeholder, alone}) {
    SCOPED_TRACE("unit " + u->GetData("KEY"));
    std::vector<cUnit*> walked;
    for (cCon* c : CA) {
      if (c->A == u)
        walked.push_back(c->B);
      else if (c->B == u)
        walked.push_back(c->A);
    }
    EXPECT_EQ(Looked(far_ends.Of(u)), walked);
  }
  EXPECT_EQ(Looked(far_ends.Of(n1)), (std::vector<cUnit*>{p1, p2, n1, p1, placeholder, n2}));
}

}  // namespace
