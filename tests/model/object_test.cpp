// Connections, pins and objects: what each list keeps of what is added to it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/object.h"
#include "tests/support/units.h"

namespace {

using testing_support::MakeUnit;

// An empty list of each kind already holds one element that is both first and last while count is
// 0, so loops over the elements and the reads of first->next in these tests begin past that
// sentinel.
TEST(EmptyLists, FirstAndLastAreTheSameSentinel) {
  cConList cons;
  cPinList pins;
  cObjectList objects;
  EXPECT_EQ(cons.count, 0);
  EXPECT_EQ(cons.first, cons.last);
  EXPECT_NE(cons.first, nullptr);
  EXPECT_EQ(pins.count, 0);
  EXPECT_EQ(pins.first, pins.last);
  EXPECT_NE(pins.first, nullptr);
  EXPECT_EQ(objects.count, 0);
  EXPECT_EQ(objects.first, objects.last);
  EXPECT_NE(objects.first, nullptr);
}

TEST(cCon, ConstructorsStoreWhatTheyAreGiven) {
  cCon none;
  EXPECT_EQ(none.A, nullptr);
  EXPECT_EQ(none.B, nullptr);
  EXPECT_EQ(none.GetKeyA(), "");
  EXPECT_EQ(none.GetKeyB(), "");
  EXPECT_FALSE(none.again);

  // The full constructor takes, in order, the two ends, the two keys, the again flag and the prev
  // and next links, and it stores each of them as given.
  cUnit a, b;
  cCon prev, next;
  cCon full(&a, &b, "K1", "K2", true, &prev, &next);
  EXPECT_EQ(full.A, &a);
  EXPECT_EQ(full.B, &b);
  EXPECT_EQ(full.GetKeyA(), "K1");
  EXPECT_EQ(full.GetKeyB(), "K2");
  EXPECT_TRUE(full.again);
  EXPECT_EQ(full.prev, &prev);
  EXPECT_EQ(full.next, &next);
}

// Add builds a new element from keyA and keyB alone, both from raw ends and from an already bound
// cCon, so every element has null ends and again false, and the cCon passed in never enters the
// list.
TEST(cConList, EveryAddKeepsOnlyTheTwoKeys) {
  cUnit a, b;
  cConList list;
  list.Add(&a, &b, "K1", "K2");
  cCon bound(&a, &b, "K3", "K4", true, nullptr, nullptr);
  list.Add(&bound);
  ASSERT_EQ(list.count, 2);
  std::vector<std::pair<std::string, std::string>> keys;
  for (cCon* c : list) {
    EXPECT_EQ(c->A, nullptr);
    EXPECT_EQ(c->B, nullptr);
    EXPECT_FALSE(c->again);
    EXPECT_NE(c, &bound);
    keys.emplace_back(c->keyA, c->keyB);
  }
  EXPECT_EQ(keys, (std::vector<std::pair<std::string, std::string>>{{"K1", "K2"}, {"K3", "K4"}}));
  // With two elements, the last one's prev->prev leads back to the sentinel, so the prev links
  // form an unbroken chain.
  EXPECT_EQ(list.last->prev->prev, list.first);
}

TEST(cConList, AddRangeOfBoundConnectionsGivesUnboundCopiesInOrder) {
  cUnit a, b;
  cConList source;
  source.Add(nullptr, nullptr, "A1", "B1");
  source.Add(nullptr, nullptr, "A2", "");
  // The source elements are bound by hand after they are added, so AddRange meets bound
  // connections. Its copies still come out unbound, in source order, and the empty key stays "".
  for (cCon* c : source) {
    c->A = &a;
    c->B = &b;
    c->again = true;
  }
  cConList target;
  target.AddRange(&source);
  ASSERT_EQ(target.count, 2);
  std::vector<std::pair<std::string, std::string>> keys;
  for (cCon* c : target) {
    EXPECT_EQ(c->A, nullptr);
    EXPECT_EQ(c->B, nullptr);
    EXPECT_FALSE(c->again);
    keys.emplace_back(c->keyA, c->keyB);
  }
  EXPECT_EQ(keys, (std::vector<std::pair<std::string, std::string>>{{"A1", "B1"}, {"A2", ""}}));
}

TEST(cPin, DefaultPinHasAnEmptyUnitAndListsOfItsOwn) {
  // A default pin makes its own unit, path list and unit list, all of them empty, so none of the
  // three is null.
  cPin pin;
  ASSERT_NE(pin.unit, nullptr);
  EXPECT_EQ(pin.unit->count, 0);
  ASSERT_NE(pin.paths, nullptr);
  EXPECT_EQ(pin.paths->count, 0);
  ASSERT_NE(pin.units, nullptr);
  EXPECT_EQ(pin.units->count, 0);
  EXPECT_EQ(pin.text, "");
}

TEST(cPinList, AddAppendsAnElementThatSharesTheSourcesUnitAndLists) {
  cPin source;
  source.text = "not shared";
  cPinList pins;
  // Add makes a new element that points at the source's unit, paths and units but leaves text
  // empty. A path added through the element therefore shows up in the source's list too.
  pins.Add(&source);
  ASSERT_EQ(pins.count, 1);
  cPin* element = pins.last;
  EXPECT_NE(element, &source);
  EXPECT_EQ(element->unit, source.unit);
  EXPECT_EQ(element->paths, source.paths);
  EXPECT_EQ(element->units, source.units);
  EXPECT_EQ(element->text, "");
  EXPECT_EQ(element->prev, pins.first);

  cUnitList path;
  path.Add(MakeUnit({{"KEY", "A"}}));
  element->paths->Add(&path);
  EXPECT_EQ(source.paths->count, 1);
}

TEST(cPinList, U2PFindsTheListElementByIdentity) {
  cUnit* u1 = MakeUnit({{"KEY", "P1"}});
  cUnit* u2 = MakeUnit({{"KEY", "P2"}});
  cUnit* twin_of_u2 = MakeUnit({{"KEY", "P2"}});
  cPin p1, p2;
  p1.unit = u1;
  p2.unit = u2;
  cPinList pins;
  // p2 is added twice and U2P compares unit pointers. The hit is the first of the two p2 elements,
  // the second after the sentinel, and it is a list element rather than p2 itself.
  pins.Add(&p1);
  pins.Add(&p2);
  pins.Add(&p2);

  cPin* hit = pins.U2P(u2);
  EXPECT_EQ(hit, pins.first->next->next);
  EXPECT_NE(hit, &p2);

  // A unit with equal data at another address misses. Each miss gives a fresh pin outside the list
  // whose unit holds only TYPE NULL, and the list keeps its three elements.
  cPin* miss1 = pins.U2P(twin_of_u2);
  cPin* miss2 = pins.U2P(twin_of_u2);
  EXPECT_NE(miss1, miss2);
  for (cPin* miss : {miss1, miss2}) {
    for (cPin* pin : pins)
      EXPECT_NE(miss, pin);
    EXPECT_NE(miss->unit, twin_of_u2);
    EXPECT_EQ(miss->unit->GetData("TYPE"), "NULL");
    EXPECT_EQ(miss->unit->count, 1);
    EXPECT_EQ(miss->paths->count, 0);
  }
  EXPECT_EQ(pins.count, 3);
}

TEST(cObject, DefaultObjectHasNewEmptyParts) {
  // A default object makes its own unit, units and pins. GetObjectType reads "NotHit" while the
  // unit has no ObjectType datum, and SetObjectType writes that datum into the unit.
  cObject o;
  ASSERT_NE(o.unit, nullptr);
  EXPECT_EQ(o.unit->count, 0);
  EXPECT_EQ(o.units->count, 0);
  EXPECT_EQ(o.pins->count, 0);
  EXPECT_EQ(o.GetObjectType(), "NotHit");
  o.SetObjectType("Net");
  EXPECT_EQ(o.unit->GetData("ObjectType"), "Net");
}

TEST(cObjectList, AddSharesTheSourcesUnitAndLists) {
  cObject source;
  source.unit->SetData("TYPE", "Ref");
  source.SetObjectType("Part");
  cObjectList objects;
  // The element is new, yet it shares the source's unit, units and pins. Add also touches the
  // source's unit, which is checked below.
  objects.Add(&source);
  ASSERT_EQ(objects.count, 1);
  cObject* element = objects.last;
  EXPECT_NE(element, &source);
  EXPECT_EQ(element->unit, source.unit);
  EXPECT_EQ(element->units, source.units);
  EXPECT_EQ(element->pins, source.pins);
  EXPECT_EQ(element->prev, objects.first);
  // Setting the type again leaves the datum as it was: same value, same place.
  EXPECT_EQ(source.unit->count, 2);
  EXPECT_EQ(source.unit->GetData("ObjectType"), "Part");
  EXPECT_EQ(source.unit->GetActData("ObjectType"), "NotHit");
}

TEST(cObjectList, AddOfAnUntypedObjectGivesItsUnitObjectTypeNotHit) {
  cObject source;
  source.unit->SetData("TYPE", "Net");
  cObjectList objects;
  // For an object whose type was never set, Add appends an ObjectType datum with both value and
  // act "NotHit", so the unit grows from one datum to two.
  objects.Add(&source);
  EXPECT_EQ(source.unit->count, 2);
  EXPECT_EQ(source.unit->GetData("ObjectType"), "NotHit");
  EXPECT_EQ(source.unit->GetActData("ObjectType"), "NotHit");
}

TEST(cObjectList, AddRangeAppendsEveryObjectInOrder) {
  cObject a, b;
  a.SetObjectType("Part");
  b.SetObjectType("Net");
  cObjectList source;
  source.Add(&a);
  source.Add(&b);
  cObjectList target;
  // AddRange appends new elements that share each source object's unit, in source order. The first
  // element of target is not the first of source.
  target.AddRange(&source);
  ASSERT_EQ(target.count, 2);
  std::vector<cUnit*> units;
  for (cObject* o : target)
    units.push_back(o->unit);
  EXPECT_EQ(units, (std::vector<cUnit*>{a.unit, b.unit}));
  EXPECT_NE(target.first->next, source.first->next);
}

}  // namespace
