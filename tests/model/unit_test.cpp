// Units and unit lists: lookups, setting data, copies of lists, and the lookup index that a
// unit with many data keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/unit.h"
#include "tests/model/model_fixtures.h"

namespace {

using model_fixtures::DataOf;
using model_fixtures::Datum;
using testing_support::MakeUnit;
using testing_support::UnitsOf;

// cInfo's constructor takes the act first, then the category, then the value. A new datum is
// linked to nothing, so both of its neighbour pointers start null.
TEST(cInfo, TakesTheActFirst) {
  cInfo info("act", "cat", "val");
  EXPECT_EQ(info.GetAct(), "act");
  EXPECT_EQ(info.GetCat(), "cat");
  EXPECT_EQ(info.GetVal(), "val");
  EXPECT_EQ(info.prev, nullptr);
  EXPECT_EQ(info.next, nullptr);
}

// A new unit holds only its sentinel datum, which is why first equals last while count is 0. The
// test expects every lookup to miss, even for the empty category and for the literal "NotHit", so
// a lookup must never match the sentinel.
TEST(cUnit, NewUnitHitsNothingNotEvenTheEmptyCategory) {
  cUnit u;
  EXPECT_EQ(u.count, 0);
  EXPECT_EQ(u.first, u.last);
  EXPECT_EQ(u.GetUnitACT(), "");
  for (const std::string cat : {"KEY", "", "NotHit"}) {
    EXPECT_EQ(u.GetData(cat), "NotHit") << cat;
    EXPECT_EQ(u.GetActData(cat), "NotHit") << cat;
  }
}

// SetData on a missing category appends one datum whose act is "NotHit". A later SetActData on the
// same category fills in that datum's act rather than adding a second datum, so count stays 1.
TEST(cUnit, SetDataCreatesADatumWhoseActIsNotHit) {
  cUnit u;
  u.SetData("KEY", "U1");
  EXPECT_EQ(DataOf(&u), (std::vector<Datum>{{"KEY", "U1", "NotHit"}}));
  u.SetActData("KEY", "x");
  EXPECT_EQ(DataOf(&u), (std::vector<Datum>{{"KEY", "U1", "x"}}));
  EXPECT_EQ(u.count, 1);
}

// The mirror of the case above: SetActData on a missing category appends a datum whose value is
// "NotHit". GetData then returns that placeholder text as it stands.
TEST(cUnit, SetActDataCreatesADatumWhoseValueIsNotHit) {
  cUnit u;
  u.SetActData("A", "x");
  EXPECT_EQ(DataOf(&u), (std::vector<Datum>{{"A", "NotHit", "x"}}));
  EXPECT_EQ(u.GetData("A"), "NotHit");
  EXPECT_EQ(u.GetActData("A"), "x");
}

// Trace: TYPE, KEY and RTYPE are appended in that order. The last SetData("KEY", "U2") overwrites
// the value of the second datum where it stands, so the datum keeps its act "a" and its place
// between TYPE and RTYPE.
TEST(cUnit, SetDataOnAnExistingCategoryKeepsItsPlaceAndAct) {
  cUnit u;
  u.SetData("TYPE", "Ref");
  u.SetData("KEY", "U1");
  u.SetActData("KEY", "a");
  u.SetData("RTYPE", "R");
  u.SetData("KEY", "U2");
  EXPECT_EQ(DataOf(&u),
            (std::vector<Datum>{
                {"TYPE", "Ref", "NotHit"}, {"KEY", "U2", "a"}, {"RTYPE", "R", "NotHit"}}));
}

// AddInfo appends duplicate categories without checking them. The getters and SetData then act
// only on the earliest datum of the category, and the later "second" datum is left as it was.
TEST(cUnit, OnlyTheFirstDatumOfACategoryIsSeen) {
  cUnit u;
  u.AddInfo(new cInfo("a1", "KEY", "first"));
  u.AddInfo(new cInfo("a2", "KEY", "second"));
  EXPECT_EQ(u.GetData("KEY"), "first");
  EXPECT_EQ(u.GetActData("KEY"), "a1");
  // The view is the first datum's own text, and "NotHit" for a missing category.
  EXPECT_EQ(u.DataText("KEY").data(), u.first->next->val.data());
  EXPECT_EQ(u.DataText("MISSING"), "NotHit");
  u.SetData("KEY", "changed");
  EXPECT_EQ(u.DataText("KEY"), "changed");
  EXPECT_EQ(DataOf(&u), (std::vector<Datum>{{"KEY", "changed", "a1"}, {"KEY", "second", "a2"}}));
}

// AddInfo links the datum after the previous last one, which here is the sentinel. A null pointer
// changes neither count nor any link.
TEST(cUnit, AddInfoAppendsAndIgnoresNull) {
  cUnit u;
  cInfo* one = new cInfo("", "A", "1");
  u.AddInfo(one);
  u.AddInfo(nullptr);
  EXPECT_EQ(u.count, 1);
  EXPECT_EQ(u.last, one);
  EXPECT_EQ(one->prev, u.first);
  EXPECT_EQ(u.first->next, one);
}

// Trace: B already exists in target, so it takes the source's value "B2" and act "bact" in its own
// slot. C and D are new, so they are appended in source order, C before D, even though the source
// set B between them. The unit's own act stays "mine".
TEST(cUnit, AddRangeUpdatesKnownCategoriesInPlaceAndAppendsTheOthersInOrder) {
  cUnit target;
  target.act = "mine";
  target.SetData("A", "a");
  target.SetData("B", "b");
  cUnit source;
  source.act = "theirs";
  source.SetData("C", "c");
  source.SetActData("C", "cact");
  source.SetData("B", "B2");
  source.SetActData("B", "bact");
  source.SetData("D", "d");
  target.AddRange(&source);
  EXPECT_EQ(
      DataOf(&target),
      (std::vector<Datum>{
          {"A", "a", "NotHit"}, {"B", "B2", "bact"}, {"C", "c", "cact"}, {"D", "d", "NotHit"}}));
  EXPECT_EQ(target.GetUnitACT(), "mine");
}

// A unit past 32 data looks categories up through an index; it must still give what the walk
// gives: the first datum of a category, and SetData changing that datum where it stands.
TEST(cUnit, ManyDataStillFindTheFirstDatumOfACategory) {
  cUnit u;
  // This first DUP datum sits at index 0 of DataOf, the slot every DUP lookup below must resolve
  // to.
  u.AddInfo(new cInfo("a0", "DUP", "first"));
  // After this loop the unit holds 31 data: DUP plus C1..C30.
  for (int i = 1; i < 31; ++i)
    u.AddInfo(new cInfo("", "C" + std::to_string(i), std::to_string(i)));
  // The 32nd datum, added just as the index is made, and later ones repeat categories.
  u.AddInfo(new cInfo("a31", "DUP", "second"));
  // A later C5 must not shadow the earlier C5, whose value is "5".
  u.AddInfo(new cInfo("", "C5", "again"));
  // The loop starts at 33, so C31 and C32 are never added. This leaves C31 as a missing category
  // for the checks below.
  for (int i = 33; i < 100; ++i)
    u.AddInfo(new cInfo("", "C" + std::to_string(i), std::to_string(i)));
  u.AddInfo(new cInfo("", "DUP", "third"));
  // 101 = 1 (DUP) + 30 (C1..C30) + 1 (DUP) + 1 (C5) + 67 (C33..C99) + 1 (DUP).
  ASSERT_EQ(u.count, 101);

  // The expected answer is the earliest DUP, "first" with act "a0", not the 32nd or the 101st
  // datum.
  EXPECT_EQ(u.GetData("DUP"), "first");
  EXPECT_EQ(u.GetActData("DUP"), "a0");
  EXPECT_EQ(u.GetData("C5"), "5");
  EXPECT_EQ(u.GetData("C99"), "99");
  EXPECT_EQ(u.GetData("C31"), "NotHit");
  EXPECT_EQ(u.GetData(""), "NotHit");

  // Positions line up with the numbers in the names. Index 0 is the first DUP and C1..C30 fill
  // indices 1..30. C33..C99 fill indices 33..99, so C5 is at 5 and C50 is at 50.
  std::vector<Datum> before = DataOf(&u);
  u.SetData("DUP", "changed");
  u.SetActData("C5", "act5");
  u.SetData("C50", "fifty");
  std::vector<Datum> expected = before;
  std::get<1>(expected[0]) = "changed";
  std::get<2>(expected[5]) = "act5";
  std::get<1>(expected[50]) = "fifty";
  EXPECT_EQ(DataOf(&u), expected);

  // A category new to the unit is appended and found from then on.
  u.SetData("NEW", "n");
  // The second SetData on NEW updates the datum just appended rather than adding another, so count
  // rises by one only, to 102.
  u.SetData("NEW", "n2");
  EXPECT_EQ(u.count, 102);
  EXPECT_EQ(DataOf(&u).back(), Datum("NEW", "n2", "NotHit"));
}

TEST(cUnit, ManyDataAddedThroughSetDataReadBack) {
  cUnit u;
  // Keys wrap at 35. i=0..34 append K0..K34 once each, then i=35..39 overwrite K0..K4 with
  // "35".."39". So there are 35 data, K4 keeps its position 4, and K5 still reads "5".
  for (int i = 0; i < 40; ++i)
    u.SetData("K" + std::to_string(i % 35), std::to_string(i));
  EXPECT_EQ(u.count, 35);
  EXPECT_EQ(u.GetData("K0"), "35");
  EXPECT_EQ(u.GetData("K4"), "39");
  EXPECT_EQ(u.GetData("K5"), "5");
  EXPECT_EQ(std::get<0>(DataOf(&u)[4]), "K4");
}

TEST(cUnitList, NewListIsEmptyBehindItsSentinel) {
  // A list starts with a sentinel node that carries its own empty unit. UnitsOf skips that node,
  // so the list reads as empty.
  cUnitList list;
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.first, list.last);
  ASSERT_NE(list.first->unit, nullptr);
  EXPECT_EQ(list.first->unit->count, 0);
  EXPECT_EQ(list.GetName(), "");
  EXPECT_TRUE(UnitsOf(&list).empty());
}

TEST(cUnitList, AddKeepsOrderAllowsTwinsAndMakesAUnitForNull) {
  // Add stores the pointer it is given, so the same unit may appear twice, while null is replaced
  // by a fresh empty unit. The last check walks three prev links from last back to the sentinel,
  // proving that exactly three nodes are chained.
  cUnitList list;
  cUnit* a = MakeUnit({{"KEY", "A"}});
  list.Add(a);
  list.Add(a);
  list.Add(nullptr);
  ASSERT_EQ(list.count, 3);
  std::vector<cUnit*> units = UnitsOf(&list);
  EXPECT_EQ(units[0], a);
  EXPECT_EQ(units[1], a);
  EXPECT_NE(units[2], nullptr);
  EXPECT_EQ(units[2]->count, 0);
  EXPECT_EQ(list.last->prev->prev->prev, list.first);
}

TEST(cUnitList, AddRangeSharesTheUnitsAndNotTheName) {
  // AddRange appends the source's unit pointers after the target's own, so b appears twice. The
  // name "path" stays with the source.
  cUnitList source;
  source.name = "path";
  cUnit* a = MakeUnit({{"KEY", "A"}});
  cUnit* b = MakeUnit({{"KEY", "B"}});
  source.Add(a);
  source.Add(b);
  cUnitList target;
  target.Add(b);
  target.AddRange(&source);
  EXPECT_EQ(UnitsOf(&target), (std::vector<cUnit*>{b, a, b}));
  EXPECT_EQ(target.GetName(), "");
}

TEST(cUnitList, SearchUnitReturnsTheFirstMatch) {
  // SearchUnit returns the first unit in list order whose category holds the value. twin has equal
  // data but is never reached.
  cUnitList list;
  cUnit* first = MakeUnit({{"KEY", "U1"}});
  cUnit* twin = MakeUnit({{"KEY", "U1"}});
  list.Add(MakeUnit({{"KEY", "U0"}}));
  list.Add(first);
  list.Add(twin);
  EXPECT_EQ(list.SearchUnit("KEY", "U1"), first);
}

TEST(cUnitList, SearchUnitForNotHitFindsTheFirstUnitWithoutTheCategory) {
  // A unit lacking KEY reads "NotHit", so this search stops at keyless, before the unit whose KEY
  // text is literally "NotHit".
  cUnitList list;
  list.Add(MakeUnit({{"KEY", "U0"}}));
  cUnit* keyless = MakeUnit({{"TYPE", "Pin"}});
  list.Add(keyless);
  list.Add(MakeUnit({{"KEY", "NotHit"}}));
  EXPECT_EQ(list.SearchUnit("KEY", "NotHit"), keyless);
}

TEST(cUnitList, EveryMissOfSearchUnitMakesANewNullUnitInNoList) {
  // On a miss SearchUnit returns a newly made unit holding the single datum TYPE=NULL. Each call
  // makes a distinct one, and none is added to the list, so count stays 1.
  cUnitList list;
  list.Add(MakeUnit({{"KEY", "U0"}}));
  cUnit* miss1 = list.SearchUnit("KEY", "U9");
  cUnit* miss2 = list.SearchUnit("KEY", "U9");
  EXPECT_NE(miss1, miss2);
  for (cUnit* miss : {miss1, miss2}) {
    EXPECT_EQ(DataOf(miss), (std::vector<Datum>{{"TYPE", "NULL", "NotHit"}}));
    EXPECT_NE(miss, list.first->unit);
  }
  EXPECT_EQ(list.count, 1);
}

TEST(cUnitList, SearchUnitNeverHitsTheSentinel) {
  cUnitList list;
  // The sentinel unit has no data, so a walk that began at it would hit here.
  cUnit* miss = list.SearchUnit("KEY", "NotHit");
  EXPECT_NE(miss, list.first->unit);
  EXPECT_EQ(miss->GetData("TYPE"), "NULL");
}

TEST(cULList, AddIsASnapshotThatSharesTheUnitsAndTakesTheName) {
  // cULList::Add stores a copy of the list, with the same name and the unit pointers present at
  // the time of the call. So B, added afterwards, is absent from the copy, but the later change to
  // unit a shows through the shared pointer.
  cUnitList path;
  path.name = "p1";
  cUnit* a = MakeUnit({{"KEY", "A"}});
  path.Add(a);
  cULList lists;
  lists.Add(&path);
  path.Add(MakeUnit({{"KEY", "B"}}));
  a->SetData("VALUE", "10k");

  ASSERT_EQ(lists.count, 1);
  cUnitList* copy = lists.first->next;
  EXPECT_NE(copy, &path);
  EXPECT_EQ(copy->GetName(), "p1");
  EXPECT_EQ(UnitsOf(copy), (std::vector<cUnit*>{a}));
  EXPECT_EQ(copy->prev, lists.first);
  EXPECT_EQ(lists.last, copy);
  EXPECT_EQ((*copy->begin())->GetData("VALUE"), "10k");
}

TEST(cULList, AddRangeCopiesEveryListInOrder) {
  // AddRange adds a copy of each source list in order. target.last is therefore a new object
  // distinct from source.last, yet it holds the same unit a.
  cUnitList p1, p2;
  p1.name = "one";
  p2.name = "two";
  cUnit* a = MakeUnit({{"KEY", "A"}});
  p2.Add(a);
  cULList source;
  source.Add(&p1);
  source.Add(&p2);
  cULList target;
  target.AddRange(&source);
  ASSERT_EQ(target.count, 2);
  std::vector<std::string> names;
  for (cUnitList* list : target)
    names.push_back(list->GetName());
  EXPECT_EQ(names, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(UnitsOf(target.last), (std::vector<cUnit*>{a}));
  EXPECT_NE(target.last, source.last);
}

TEST(CopyUAOrderReplace, ReversesAndSharesTheUnits) {
  // CopyUAOrderReplace returns a new list with the units in reverse order, sharing their pointers
  // and taking no name, and leaves the input list untouched. An empty input still gives a new,
  // distinct empty list.
  cUnitList empty;
  cUnitList* reversed_empty = CopyUAOrderReplace(&empty);
  EXPECT_EQ(reversed_empty->count, 0);
  EXPECT_NE(reversed_empty, &empty);

  cUnitList list;
  list.name = "named";
  cUnit* a = MakeUnit({{"KEY", "A"}});
  cUnit* b = MakeUnit({{"KEY", "B"}});
  cUnit* c = MakeUnit({{"KEY", "C"}});
  for (cUnit* u : {a, b, c})
    list.Add(u);
  cUnitList* reversed = CopyUAOrderReplace(&list);
  EXPECT_EQ(UnitsOf(reversed), (std::vector<cUnit*>{c, b, a}));
  EXPECT_EQ(reversed->GetName(), "");
  EXPECT_EQ(UnitsOf(&list), (std::vector<cUnit*>{a, b, c}));
}

}  // namespace
