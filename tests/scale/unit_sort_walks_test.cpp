// The key sort and the part selection give the order of the bubble passes, ties included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/keywords.h"
#include "model/project.h"
#include "resultpages/unit_sort.h"
#include "tests/reference/load_walks.h"
#include "tests/reference/unit_sort_walks.h"
#include "tests/scale/scale_fixture.h"

namespace {

// Copies the list order into a vector, so two lists compare element by element under EXPECT_EQ.
std::vector<cUnit*> Units(cUnitList* list) {
  std::vector<cUnit*> units;
  for (cUnit* u : *list)
    units.push_back(u);
  return units;
}

// Used only in failure messages; the comparisons themselves are on unit pointers.
std::string Keys(const std::vector<cUnit*>& units) {
  std::string keys;
  for (cUnit* u : units)
    keys += u->GetData(kw::unitkey::KEY) + " ";
  return keys;
}

// Loaded with the fast loader. Both selections then read the same UA, so any difference comes from
// the selection and sort code alone.
ProjectRoots LoadedBoard() {
  ProjectRoots r = ProjectRoots::MakeEmpty();
  cPrjCtrl::LoadPrjFile(r, scale_test::MediumBoard().data_file);
  return r;
}

TEST(ScaleUnitSortWalks, SelectionOfEveryPartKindIsInBubbleOrder) {
  ProjectRoots board = LoadedBoard();
  for (const char* rtype : {"IC", "U", "CN", "X", "R", "C", "L", "Q", "D", "Z"}) {
    std::vector<cUnit*> fast = Units(SelectRefUnitsByRType(board.UA, rtype));
    std::vector<cUnit*> walked = Units(reference::SelectRefUnitsByRType(board.UA, rtype));
    // Compared as units, not keys: units with keys that sort alike keep their order.
    EXPECT_EQ(fast, walked) << rtype << "\n fast:   " << Keys(fast)
                            << "\n walked: " << Keys(walked);
  }
}

TEST(ScaleUnitSortWalks, SortOfAllPartsIsInBubbleOrderInEveryDirection) {
  ProjectRoots board = LoadedBoard();
  // "UP" and "" check that both sorts treat words other than the exact lowercase ones in the same
  // way.
  for (const char* direction : {"up", "down", "UP", ""}) {
    cUnitList fast;
    cUnitList walked;
    // Both lists receive the same Ref units in UA order, so any difference in the result comes
    // from the sorts.
    for (cUnit* u : *board.UA) {
      if (u->GetData(kw::unitkey::TYPE) != kw::unittype::Ref) continue;
      fast.Add(u);
      walked.Add(u);
    }
    SortUnitListByKey(&fast, direction);
    reference::SortUnitListByKey(&walked, direction);
    EXPECT_EQ(Units(&fast), Units(&walked)) << direction;
  }
}

}  // namespace
