// The natural order of keys, and the selection of part units by kind.
#include "resultpages/unit_sort.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/reference/unit_sort_walks.h"
#include "tests/support/units.h"

namespace {

using testing_support::KeysOf;
using testing_support::MakeList;
using testing_support::MakeUnit;
using testing_support::UnitsOf;

using Keys = std::vector<std::string>;

// Runs are maximal stretches of digits or of non-digits, so "-" joins the letters in "C-10"; an
// empty key gives no run.
TEST(UnitSort, SplitKeyRuns) {
  const std::vector<std::pair<std::string, Keys>> cases = {
      {"R12", {"R", "12"}},
      {"U3A", {"U", "3", "A"}},
      {"123", {"123"}},
      {"C-10", {"C-", "10"}},
      {"", {}},
      {"IC10B22", {"IC", "10", "B", "22"}},
      {"7", {"7"}},
  };
  for (const auto& [key, runs] : cases)
    EXPECT_EQ(SplitKeyRuns(key), runs) << key;
}

cUnitList* ListOfKeys(const Keys& keys) {
  cUnitList* list = new cUnitList();
  for (const std::string& key : keys)
    list->Add(MakeUnit({{"KEY", key}}));
  return list;
}

TEST(UnitSort, SortsByFirstRunAsTextAndSecondRunAsNumber) {
  struct Case {
    Keys keys;
    std::string direction;
    Keys expected;
  };
  // Keys compare first by their first run as unsigned bytes, then by their second run as a number.
  // So "10A" comes before "9A" because '1' is below '9', while "R2" comes before "R10" because 2 <
  // 10. A key without a second run ties with "R0" and "R00" and comes before "R5". Only "up" and
  // "down" sort.
  const std::vector<Case> cases = {
      {{"R2", "R10", "R1"}, "up", {"R1", "R2", "R10"}},
      {{"R2", "R10", "R1"}, "down", {"R10", "R2", "R1"}},
      {{"IC10", "C3"}, "up", {"C3", "IC10"}},
      {{"9A", "10A"}, "up", {"10A", "9A"}},
      {{"R5", "R"}, "up", {"R", "R5"}},
      {{"R0", "R", "R00"}, "up", {"R0", "R", "R00"}},  // equal: they keep their order
      {{"R10", "R9", "R10"}, "down", {"R10", "R10", "R9"}},
      {{"", "A"}, "up", {"", "A"}},
      {{"A", ""}, "up", {"", "A"}},
      {{"\xE0", "Z"}, "up", {"Z", "\xE0"}},  // bytes compare unsigned
      {{}, "up", {}},
      {{"R1"}, "down", {"R1"}},
      // Any other direction: nothing moves.
      {{"R2", "R10", "R1"}, "UP", {"R2", "R10", "R1"}},
      {{"R2", "R10", "R1"}, "", {"R2", "R10", "R1"}},
  };
  for (const Case& c : cases) {
    cUnitList* list = ListOfKeys(c.keys);
    SortUnitListByKey(list, c.direction);
    EXPECT_EQ(KeysOf(list), c.expected) << "direction " << c.direction;
    // The list keeps its count.
    EXPECT_EQ(list->count, static_cast<int>(c.keys.size()));
  }
}

// Units that sort equal keep their order, seen by identity: the third run and a second run
// without a number do not take part.
TEST(UnitSort, EqualKeysKeepTheirOrderInBothDirections) {
  // Ties keep their order in both directions, so "down" is not "up" reversed. "U1B" and "U1A" tie
  // on "U" and 1, and "1B" and "1A" tie on "1" alone.
  for (const char* direction : {"up", "down"}) {
    for (const auto& [first, second] : std::vector<std::pair<std::string, std::string>>{
             {"U1B", "U1A"}, {"1B", "1A"}, {"R", "R0"}}) {
      cUnit* a = MakeUnit({{"KEY", first}});
      cUnit* b = MakeUnit({{"KEY", second}});
      cUnitList* list = MakeList({a, b});
      SortUnitListByKey(list, direction);
      // first is a head node without a unit; the first unit stands in first->next.
      EXPECT_EQ(list->first->next->unit, a) << first << " " << direction;
      EXPECT_EQ(list->last->unit, b) << second << " " << direction;
    }
  }
}

// A unit without "KEY" sorts as if its key were "NotHit", which places it between "M1" and "Q1".
TEST(UnitSort, UnitWithoutKeySortsAsNotHit) {
  cUnit* without = MakeUnit({{"TYPE", "Ref"}});
  cUnitList* list = MakeList({MakeUnit({{"KEY", "Q1"}}), without, MakeUnit({{"KEY", "M1"}})});
  SortUnitListByKey(list, "up");
  EXPECT_EQ(KeysOf(list), (Keys{"M1", "NotHit", "Q1"}));
}

TEST(UnitSort, MovesUnitsNotNodes) {
  cUnitList* list = ListOfKeys({"R3", "R1", "R2"});
  // There are four nodes for three units, since first is the head. After the sort each node is
  // where it was, and only the units in them have moved.
  std::vector<cULPart*> nodes = {list->first, list->first->next, list->first->next->next,
                                 list->last};
  SortUnitListByKey(list, "up");
  EXPECT_EQ(KeysOf(list), (Keys{"R1", "R2", "R3"}));
  EXPECT_EQ(list->first, nodes[0]);
  EXPECT_EQ(list->first->next, nodes[1]);
  EXPECT_EQ(list->last, nodes[3]);
  EXPECT_EQ(list->last->prev, nodes[2]);
  EXPECT_EQ(list->last->next, nullptr);
}

// The order of the bubble passes (the reference walk), ties seen by identity.
TEST(UnitSort, GivesTheOrderOfBubblePasses) {
  // The seed is fixed, so every run draws the same keys. 200 keys built from few prefixes, numbers
  // below 30 (about one key in five has none) and four tails give many ties, where the order of
  // the reference walk must hold by identity.
  std::mt19937 random(7);
  const std::vector<std::string> prefixes = {"R", "C", "IC", "U", "", "CN", "R-"};
  const std::vector<std::string> tails = {"", "A", "B", "x3"};
  for (int round = 0; round < 20; ++round) {
    Keys keys;
    for (int i = 0; i < 200; ++i) {
      std::string key = prefixes[random() % prefixes.size()];
      if (random() % 5 != 0) key += std::to_string(random() % 30);
      key += tails[random() % tails.size()];
      keys.push_back(key);
    }
    for (const char* direction : {"up", "down"}) {
      cUnitList* list = ListOfKeys(keys);
      std::vector<cUnit*> walked = reference::BubbleSorted(UnitsOf(list), direction);
      SortUnitListByKey(list, direction);
      EXPECT_EQ(UnitsOf(list), walked) << "round " << round << " " << direction;
    }
  }
}

// Bubble passes over this list would not end within the test's timeout; nothing is timed here.
TEST(UnitSort, LargeReversedListSortsWhole) {
  Keys keys;
  // The keys run from "R200000" down to "R1". "R200000" ends last only because the second run
  // compares as a number; as text, "R99999" would come after it.
  for (int i = 200000; i > 0; --i)
    keys.push_back("R" + std::to_string(i));
  cUnitList* list = ListOfKeys(keys);
  SortUnitListByKey(list, "up");
  EXPECT_EQ(list->first->next->unit->GetData("KEY"), "R1");
  EXPECT_EQ(list->last->unit->GetData("KEY"), "R200000");
}

TEST(UnitSort, SelectRefUnitsByRType) {
  cUnit* ic10 = MakeUnit({{"TYPE", "Ref"}, {"RTYPE", "IC"}, {"KEY", "IC10"}});
  cUnit* pin = MakeUnit({{"TYPE", "Pin"}, {"RTYPE", "IC"}, {"KEY", "IC1.1"}});
  cUnit* lower = MakeUnit({{"TYPE", "Ref"}, {"RTYPE", "ic"}, {"KEY", "IC3"}});
  cUnit* ic2 = MakeUnit({{"TYPE", "Ref"}, {"RTYPE", "IC"}, {"KEY", "IC2"}});
  cUnit* resistor = MakeUnit({{"TYPE", "Ref"}, {"RTYPE", "R"}, {"KEY", "R1"}});
  cUnitList* list = MakeList({ic10, pin, lower, ic2, resistor, ic2});

  // Only units whose TYPE is "Ref" and whose RTYPE is exactly "IC" are taken. The selection comes
  // out in key order, IC2 before IC10, while the searched list keeps its own order.
  cUnitList* selected = SelectRefUnitsByRType(list, "IC");
  // A unit in two nodes of the searched list stands in two nodes of the selection.
  EXPECT_EQ(UnitsOf(selected), (std::vector<cUnit*>{ic2, ic2, ic10}));
  EXPECT_EQ(UnitsOf(list), (std::vector<cUnit*>{ic10, pin, lower, ic2, resistor, ic2}));

  // No match gives an empty list, not a null one.
  EXPECT_EQ(SelectRefUnitsByRType(list, "X")->count, 0);
}

}  // namespace
