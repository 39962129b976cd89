// The project controller: the whole data file loaded and saved, the binding of connection
// ends, the objects and their pins, and the paths on the pins. A save that cannot be written
// is a test of the frame (tests/model/frame_test.cpp).
//
// The controller finds units by "KEY", parts by "DEVKEY", nets by their connections and paths
// by their end units through lookups built once per load; the walk tests at the end hold
// those against the reference walks (tests/reference) on a board full of duplicates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/keywords.h"
#include "model/project.h"
#include "tests/model/model_fixtures.h"
#include "tests/reference/load_walks.h"
#include "tests/support/test_support.h"

namespace {

using model_fixtures::Console;
using model_fixtures::Data;
using model_fixtures::DataOf;
using model_fixtures::ListsOf;
using model_fixtures::Roots;
using testing_support::CapturedErrorBoxes;
using testing_support::Crlf;
using testing_support::MakeList;
using testing_support::MakeUnit;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::UnitsOf;
using testing_support::WriteFile;

using Path = std::vector<cUnit*>;

// Returns the first unit whose KEY datum equals key, or null when there is none. The tests use it
// to find the loaded units by their file keys.
cUnit* UnitByKey(cUnitList* list, const std::string& key) {
  for (cUnit* u : *list)
    if (u->GetData("KEY") == key) return u;
  return nullptr;
}

// Checks membership by pointer, which tells an end bound to a listed unit from a placeholder made
// outside the list.
bool InList(cUnitList* list, cUnit* unit) {
  for (cUnit* u : *list)
    if (u == unit) return true;
  return false;
}

std::vector<cObject*> ObjectsOf(cObjectList* list) {
  std::vector<cObject*> objects;
  for (cObject* o : *list)
    objects.push_back(o);
  return objects;
}

std::vector<cUnit*> PinUnitsOf(cObject* o) {
  std::vector<cUnit*> units;
  for (cPin* pin : *o->pins)
    units.push_back(pin->unit);
  return units;
}

// Gives one entry per pin, in pin order, holding that pin's paths as unit vectors, so a pin
// without paths shows as an empty entry.
std::vector<std::vector<Path>> PinPathsOf(cObject* o) {
  std::vector<std::vector<Path>> paths;
  for (cPin* pin : *o->pins)
    paths.push_back(ListsOf(pin->paths));
  return paths;
}

// ---- The whole file ----

const char kBoard[] =
    "\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1-1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Net,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:N1,;\n"
    "\n"
    "[PL_]PLKEY:U1,PLKEY:U1-1,PLKEY:N1,;\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Earlier,VAL:PASSED,;\n"
    "[RL_]UnitNumber:0,ULNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:R_TITLE,VAL:t,;\n"
    "[CL_]KEY_A:U1-1,KEY_B:N1,AGAIN:true,;\n"
    "[CL_]KEY_A:U1-1,KEY_B:N9,;\n"
    "[FL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:FILEPATH,VAL:C:\\d\\a.net,;\n"
    "[ARL]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:x,CAT:R_JUDGE,VAL:OK,;\n";

// The save writes one leading empty line, then PP_, FL_, UL_, CL_, PL_, RL_ and ARL, each followed
// by an empty line. Units gain ObjectType from the objects. Each connection gains CON_A and CON_B
// with its ends' keys, and the placeholder for N9 reads "NotHit". AGAIN:true comes back as false.
const char kBoardSaved[] =
    "\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Earlier,VAL:PASSED,;\n"
    "\n"
    "[FL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:FILEPATH,VAL:C:\\d\\a.net,;\n"
    "\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:ObjectType,VAL:Part,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1-1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Net,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:N1,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:ObjectType,VAL:Net,;\n"
    "\n"
    "[CL_]KEY_A:U1-1,KEY_B:N1,CON_A:U1-1,CON_B:N1,AGAIN:false,;\n"
    "[CL_]KEY_A:U1-1,KEY_B:N9,CON_A:U1-1,CON_B:NotHit,AGAIN:false,;\n"
    "\n"
    "[PL_]PLKEY:U1,PLKEY:U1-1,PLKEY:N1,;\n"
    "\n"
    "[RL_]UnitNumber:0,ULNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:R_TITLE,VAL:t,;\n"
    "\n"
    "[ARL]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:x,CAT:R_JUDGE,VAL:OK,;\n"
    "\n";

TEST(ProjectFile, SavesTheSectionsInTheirFixedOrderWithTheObjectTypes) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  Roots roots;
  Console console = roots.Load(tmp / "in.txt");
  // The load writes only its "opened" line to the error stream and nothing to standard output.
  EXPECT_EQ(console.err, "opened " + tmp / "in.txt" + "\n");
  EXPECT_EQ(console.out, "");
  EXPECT_TRUE(roots.Save(tmp / "out.txt"));
  EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(kBoardSaved));
  // Saving elsewhere leaves the input file byte for byte as it was.
  EXPECT_EQ(ReadFile(tmp / "in.txt"), Crlf(kBoard));
}

// The saved form is a fixed point: ObjectType, CON_A, CON_B and AGAIN read back and are written
// out once each, so the output equals the input.
TEST(ProjectFile, ASavedFileLoadsAndSavesToTheSameBytes) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoardSaved));
  Roots roots;
  roots.Load(tmp / "in.txt");
  roots.Save(tmp / "out.txt");
  EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(kBoardSaved));
}

TEST(ProjectFile, LoneLineFeedsReadAsLineEnds) {
  TempDir tmp;
  // The input has bare LF line ends, yet it loads the same and the output still has CR LF.
  WriteFile(tmp / "in.txt", kBoard);
  Roots roots;
  roots.Load(tmp / "in.txt");
  roots.Save(tmp / "out.txt");
  EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(kBoardSaved));
}

// Load and save use the same path. The load has finished with the file before the save rewrites
// it.
TEST(ProjectFile, TheSameFileCanBeReadAndWritten) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", Crlf(kBoard));
  Roots roots;
  roots.Load(tmp / "prj.txt");
  EXPECT_TRUE(roots.Save(tmp / "prj.txt"));
  EXPECT_EQ(ReadFile(tmp / "prj.txt"), Crlf(kBoardSaved));
}

TEST(ProjectFile, LoadLinksEverySection) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  Roots roots;
  roots.Load(tmp / "in.txt");
  // Each unit is looked up by KEY, so the checks below compare pointers.
  cUnit* u1 = UnitByKey(roots.UA, "U1");
  cUnit* pin = UnitByKey(roots.UA, "U1-1");
  cUnit* n1 = UnitByKey(roots.UA, "N1");
  ASSERT_EQ(roots.UA->count, 3);
  EXPECT_EQ(DataOf(roots.PrjParam), (Data{{"PSD_CV_Earlier", "PASSED", "NotHit"}}));
  EXPECT_EQ(roots.FileList->count, 1);
  EXPECT_EQ(roots.RuleList->count, 1);
  EXPECT_EQ(roots.AllResultList->count, 1);

  ASSERT_EQ(roots.CA->count, 2);
  cCon* c1 = roots.CA->first->next;
  cCon* c2 = c1->next;
  EXPECT_EQ(c1->A, pin);
  EXPECT_EQ(c1->B, n1);
  // The file says AGAIN:true, but the loaded connection holds false.
  EXPECT_FALSE(c1->again);
  EXPECT_EQ(c2->A, pin);
  // N9 matches no unit, so end B is a placeholder outside UA that holds only TYPE NULL.
  EXPECT_FALSE(InList(roots.UA, c2->B));
  EXPECT_EQ(DataOf(c2->B), (Data{{"TYPE", "NULL", "NotHit"}}));

  // The PL_ line of three keys becomes one path of those three units, in file order.
  EXPECT_EQ(ListsOf(roots.PathList), (std::vector<Path>{{u1, pin, n1}}));

  std::vector<cObject*> objects = ObjectsOf(roots.ObjectList);
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]->unit, u1);
  EXPECT_EQ(objects[0]->GetObjectType(), "Part");
  EXPECT_EQ(UnitsOf(objects[0]->units), (Path{pin}));
  // The path starts at the part U1 and leaves it through its pin, so the pin holds the path as it
  // stands.
  EXPECT_EQ(PinPathsOf(objects[0]), (std::vector<std::vector<Path>>{{{u1, pin, n1}}}));
  EXPECT_EQ(objects[1]->unit, n1);
  EXPECT_EQ(objects[1]->GetObjectType(), "Net");
  EXPECT_EQ(UnitsOf(objects[1]->units), (Path{n1, pin}));
  // The net's one pin holds the same path turned around, n1 first, because the path ends at n1
  // through that pin.
  EXPECT_EQ(PinPathsOf(objects[1]), (std::vector<std::vector<Path>>{{{n1, pin, u1}}}));
}

TEST(ProjectFile, EmptyRootsSaveAsEmptySections) {
  TempDir tmp;
  Roots roots;
  EXPECT_TRUE(roots.Save(tmp / "out.txt"));
  // Eight line feeds: one leading empty line and one empty line after each of the seven sections,
  // each written as CR LF.
  EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(std::string(8, '\n')));
}

TEST(ProjectFile, AMissingFileGivesEmptyRootsAndTheReportsOfEveryReader) {
  TempDir tmp;
  CapturedErrorBoxes boxes;
  Roots roots;
  Console console = roots.Load(tmp / "none.txt");
  // Each reader that finds no file writes one report line, six lines in all, and a single error
  // box appears.
  EXPECT_EQ(console.err,
            "cUnit2File失敗\ncUL2File失敗\ncUL2File失敗\ncCon2File失敗\ncPath2File失敗\n"
            "cUL2File失敗\n");
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"[cCon2File::Text(cUnit *u)] *** error  異常発生\n"});
  // All eight root lists stay empty, so their counts add up to 0.
  EXPECT_EQ(roots.PrjParam->count + roots.FileList->count + roots.UA->count + roots.CA->count +
                roots.PathList->count + roots.RuleList->count + roots.ObjectList->count +
                roots.AllResultList->count,
            0);
  EXPECT_TRUE(roots.loaded) << "the rule reader's report of a missing file ended the load";
}

// The reader's own report comes first, then the load's, which names the section, the line of
// the file and the item; the caller must not save what was read.
TEST(ProjectFile, ASectionThatCannotBeReadWholeEndsTheLoad) {
  // Each case puts a number that cannot be read into a different section.
  struct Case {
    std::string line;   // the third line of the file
    std::string fault;  // where the report places it
  };
  // The cases are values that are not digits, 2147483648 (one above the int maximum 2147483647)
  // and -2147483649 (one below the int minimum -2147483648).
  const std::vector<Case> cases = {
      {"[FL_]UnitNumber:O4,CAT:A,VAL:1,;", "[FL_] line 3: UnitNumber:O4"},
      {"[UL_]UnitNumber:2147483648,CAT:A,VAL:1,;", "[UL_] line 3: UnitNumber:2147483648"},
      {"[RL_]UnitNumber:O4,ULNumber:0,CAT:A,VAL:1,;", "[RL_] line 3: UnitNumber:O4"},
      {"[RL_]UnitNumber:0,ULNumber:-2147483649,CAT:A,VAL:1,;",
       "[RL_] line 3: ULNumber:-2147483649"},
      {"[ARL]UnitNumber:x,CAT:A,VAL:1,;", "[ARL] line 3: UnitNumber:x"},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    WriteFile(tmp / "in.txt",
              Crlf("\n[PP_]CAT:P,VAL:1,;\n" + c.line + "\n[UL_]UnitNumber:0,CAT:KEY,VAL:U1,;\n"));
    CapturedErrorBoxes boxes;
    Roots roots;
    roots.Load(tmp / "in.txt");
    EXPECT_FALSE(roots.loaded) << c.line;
    // The first box is the same one the missing-file load shows. The second names the file, the
    // section, the line and the item, and it says that nothing is saved.
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"[cCon2File::Text(cUnit *u)] *** error  異常発生\n",
                                        "cannot read " + tmp / "in.txt" + ": " + c.fault +
                                            " is no number of int range; nothing is saved\n"}));
  }
}

TEST(ClearPrjFile, LeavesOneEmptyLine) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", "old content\r\n");
  // The old content is replaced by a single CR LF.
  EXPECT_TRUE(ClearPrjFile(tmp / "prj.txt"));
  EXPECT_EQ(ReadFile(tmp / "prj.txt"), "\r\n");
}

// ---- Binding the connection ends ----

TEST(LinkCA2UA, BindsEachEndToTheFirstUnitWithItsKey) {
  cUnit* first = MakeUnit({{"TYPE", "Pin"}, {"KEY", "P"}});
  cUnit* twin = MakeUnit({{"TYPE", "Pin"}, {"KEY", "P"}});
  cUnit* net = MakeUnit({{"TYPE", "Net"}, {"KEY", "N"}});
  cUnit* keyless = MakeUnit({{"TYPE", "Pin"}});
  cUnit* literal = MakeUnit({{"TYPE", "Pin"}, {"KEY", "NotHit"}});
  cUnit* empty_key = MakeUnit({{"KEY", ""}});
  // Order in UA decides each match: first stands before twin, and keyless stands before literal.
  cUnitList* UA = MakeList({first, twin, net, keyless, literal, empty_key});
  cConList CA;
  CA.Add(nullptr, nullptr, "P", "N");
  CA.Add(nullptr, nullptr, "N", "NotHit");
  CA.Add(nullptr, nullptr, "", "P");
  CA.Add(nullptr, nullptr, "gone", "gone");
  LinkCA2UA(UA, &CA);
  std::vector<cCon*> cons;
  for (cCon* c : CA)
    cons.push_back(c);
  EXPECT_EQ(cons[0]->A, first);
  EXPECT_EQ(cons[0]->B, net);
  // The key "NotHit" binds to keyless, whose missing KEY reads "NotHit" and which stands before
  // the unit whose KEY is literally "NotHit".
  EXPECT_EQ(cons[1]->A, net);
  EXPECT_EQ(cons[1]->B, keyless);
  // The empty key binds to the unit whose KEY is the empty string.
  EXPECT_EQ(cons[2]->A, empty_key);
  EXPECT_EQ(cons[2]->B, first);
  // Each unmatched end gets a placeholder of its own, in no list.
  EXPECT_NE(cons[3]->A, cons[3]->B);
  for (cUnit* end : {cons[3]->A, cons[3]->B}) {
    EXPECT_FALSE(InList(UA, end));
    EXPECT_EQ(DataOf(end), (Data{{"TYPE", "NULL", "NotHit"}}));
  }
  // Binding adds no unit to UA, placeholders included.
  EXPECT_EQ(UA->count, 6);
}

TEST(LinkCA2UA, NotHitBindsToALiteralKeyThatStandsBeforeEveryKeylessUnit) {
  cUnit* literal = MakeUnit({{"KEY", "NotHit"}});
  cUnit* keyless = MakeUnit({{"TYPE", "Pin"}});
  cConList CA;
  CA.Add(nullptr, nullptr, "NotHit", "NotHit");
  // With literal first in the list, both "NotHit" ends bind to it.
  LinkCA2UA(MakeList({literal, keyless}), &CA);
  EXPECT_EQ(CA.last->A, literal);
  EXPECT_EQ(CA.last->B, literal);
}

// ---- Objects ----

TEST(Make_ObjectList, APartGathersTheUnitsOfItsDevkeyThatAreNoParts) {
  cUnit* u1 = MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}});
  cUnit* p2 = MakeUnit({{"TYPE", "Pin"}, {"KEY", "U1-2"}, {"DEVKEY", "U1"}});
  cUnit* other_part = MakeUnit({{"TYPE", "Ref"}, {"KEY", "U2"}, {"DEVKEY", "U1"}});
  cUnit* p1 = MakeUnit({{"TYPE", "Pin"}, {"KEY", "U1-1"}, {"DEVKEY", "U1"}});
  cUnit* foreign = MakeUnit({{"TYPE", "Pin"}, {"KEY", "U2-1"}, {"DEVKEY", "U2"}});
  cUnit* odd = MakeUnit({{"TYPE", "Term"}, {"DEVKEY", "U1"}});
  cUnit* case_differs = MakeUnit({{"TYPE", "Pin"}, {"DEVKEY", "u1"}});
  // u1 gathers p2, p1 and odd in UA order, every unit with DEVKEY U1 except other_part, which is
  // TYPE Ref and so an object of its own. "u1" does not match "U1".
  cUnitList* UA = MakeList({p2, u1, other_part, p1, foreign, odd, case_differs});
  cObjectList* objects = cPrjCtrl::Make_ObjectList(UA, new cConList);
  std::vector<cObject*> list = ObjectsOf(objects);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->unit, u1);
  EXPECT_EQ(UnitsOf(list[0]->units), (Path{p2, p1, odd}));
  // Every gathered unit gets a pin, the Term unit too. The connection list is empty, so no pin
  // gets a path.
  EXPECT_EQ(PinUnitsOf(list[0]), (Path{p2, p1, odd}));
  EXPECT_EQ(list[1]->unit, other_part);
  EXPECT_EQ(UnitsOf(list[1]->units), (Path{foreign}));
  for (cObject* o : list) {
    EXPECT_EQ(o->GetObjectType(), "Part");
    for (cPin* pin : *o->pins)
      EXPECT_EQ(pin->paths->count, 0);
  }
  // The part's ObjectType is appended as its last datum with act "NotHit". Gathered units get no
  // ObjectType.
  EXPECT_EQ(DataOf(u1).back(), model_fixtures::Datum("ObjectType", "Part", "NotHit"));
  EXPECT_EQ(p1->GetData("ObjectType"), "NotHit");
}

TEST(Make_ObjectList, APartWithoutKeyGathersTheUnitsWithoutDevkey) {
  cUnit* keyless_part = MakeUnit({{"TYPE", "Ref"}});
  cUnit* no_devkey = MakeUnit({{"TYPE", "Pin"}, {"KEY", "A"}});
  cUnit* literal = MakeUnit({{"TYPE", "Pin"}, {"DEVKEY", "NotHit"}});
  cUnit* owned = MakeUnit({{"TYPE", "Pin"}, {"DEVKEY", "U1"}});
  cUnit* net = MakeUnit({{"TYPE", "Net"}, {"KEY", "N1"}});
  // The keyless part's KEY reads "NotHit". It gathers the units whose DEVKEY reads "NotHit": those
  // without DEVKEY and the one holding it literally.
  cObjectList* objects = cPrjCtrl::Make_ObjectList(
      MakeList({keyless_part, no_devkey, literal, owned, net}), new cConList);
  std::vector<cObject*> list = ObjectsOf(objects);
  ASSERT_EQ(list.size(), 2u);
  // The net has no "DEVKEY" either, and is no part: it is gathered too.
  EXPECT_EQ(UnitsOf(list[0]->units), (Path{no_devkey, literal, net}));
  EXPECT_EQ(list[1]->unit, net);
}

TEST(Make_ObjectList, TwoPartsWithOneKeyGatherTheSameUnits) {
  cUnit* a = MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}});
  cUnit* b = MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}});
  cUnit* pin = MakeUnit({{"TYPE", "Pin"}, {"DEVKEY", "U1"}});
  std::vector<cObject*> list =
      ObjectsOf(cPrjCtrl::Make_ObjectList(MakeList({a, pin, b}), new cConList));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(UnitsOf(list[0]->units), (Path{pin}));
  EXPECT_EQ(UnitsOf(list[1]->units), (Path{pin}));
  // Both parts gather the one pin unit, but each object has pin elements of its own.
  EXPECT_NE(list[0]->pins->last, list[1]->pins->last);
}

TEST(Make_ObjectList, ANetGathersItselfThenTheFarEndOfEachConnectionInOrder) {
  cUnit* n1 = MakeUnit({{"TYPE", "Net"}, {"KEY", "N1"}});
  cUnit* n2 = MakeUnit({{"TYPE", "Net"}, {"KEY", "N2"}});
  cUnit* lonely = MakeUnit({{"TYPE", "Net"}, {"KEY", "N3"}});
  cUnit* pa = MakeUnit({{"TYPE", "Pin"}, {"KEY", "A"}});
  cUnit* pb = MakeUnit({{"TYPE", "Pin"}, {"KEY", "B"}});
  cUnitList* UA = MakeList({pa, n1, pb, n2, lonely});
  cConList CA;
  CA.Add(nullptr, nullptr, "N1", "B");     // n1 -> pb
  CA.Add(nullptr, nullptr, "A", "N1");     // pa -> n1
  CA.Add(nullptr, nullptr, "N1", "A");     // n1 -> pa, a second time
  CA.Add(nullptr, nullptr, "N1", "N1");    // both ends the net
  CA.Add(nullptr, nullptr, "N1", "N2");    // net to net
  CA.Add(nullptr, nullptr, "gone", "N2");  // a key that no unit has
  // LinkCA2UA runs first, so Make_ObjectList reads bound ends.
  LinkCA2UA(UA, &CA);
  // The last connection's "gone" end is its own placeholder, kept here to compare against.
  cUnit* placeholder = CA.last->A;

  std::vector<cObject*> list = ObjectsOf(cPrjCtrl::Make_ObjectList(UA, &CA));
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0]->unit, n1);
  // Walking CA in order, n1 gathers pb, then pa, pa again, then n1 once from the connection whose
  // both ends are n1, then n2. The object's own unit comes first.
  EXPECT_EQ(UnitsOf(list[0]->units), (Path{n1, pb, pa, pa, n1, n2}));
  // The pins are the gathered units after the leading net itself, so there are five.
  EXPECT_EQ(PinUnitsOf(list[0]), (Path{pb, pa, pa, n1, n2}));
  EXPECT_EQ(list[1]->unit, n2);
  // n2 gathers itself, n1 from the net-to-net connection, and the placeholder from the "gone"
  // connection.
  EXPECT_EQ(UnitsOf(list[1]->units), (Path{n2, n1, placeholder}));
  EXPECT_EQ(PinUnitsOf(list[1]), (Path{n1, placeholder}));
  EXPECT_EQ(list[2]->unit, lonely);
  EXPECT_EQ(UnitsOf(list[2]->units), (Path{lonely}));
  EXPECT_EQ(list[2]->pins->count, 0);
  for (cObject* o : list)
    EXPECT_EQ(o->GetObjectType(), "Net");
  EXPECT_EQ(pa->GetData("ObjectType"), "NotHit");
}

TEST(Make_ObjectList, WithoutConnectionsANetHoldsOnlyItself) {
  TempDir tmp;
  // The file holds only UL_ lines: the net has no connection, and the pin has no DEVKEY and no
  // connection.
  WriteFile(tmp / "in.txt", Crlf("[UL_]UnitNumber:0,ACT:a,CAT:TYPE,VAL:Net,;\n"
                                 "[UL_]UnitNumber:0,ACT:a,CAT:KEY,VAL:N1,;\n"
                                 "[UL_]UnitNumber:1,ACT:a,CAT:TYPE,VAL:Pin,;\n"
                                 "[UL_]UnitNumber:1,ACT:a,CAT:KEY,VAL:P,;\n"));
  Roots roots;
  roots.Load(tmp / "in.txt");
  std::vector<cObject*> list = ObjectsOf(roots.ObjectList);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(UnitsOf(list[0]->units), (Path{list[0]->unit}));
  EXPECT_EQ(list[0]->pins->count, 0);
}

// ---- Paths on the pins ----

struct PartBoard {
  cUnit* u1 = MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}});
  cUnit* p1 = MakeUnit({{"TYPE", "Pin"}, {"KEY", "U1-1"}, {"DEVKEY", "U1"}});
  cUnit* p2 = MakeUnit({{"TYPE", "Pin"}, {"KEY", "U1-2"}, {"DEVKEY", "U1"}});
  cUnit* term = MakeUnit({{"TYPE", "Term"}, {"KEY", "T1"}, {"DEVKEY", "U1"}});
  cUnit* n1 = MakeUnit({{"TYPE", "Net"}, {"KEY", "N1"}});
  cUnit* r1 = MakeUnit({{"TYPE", "Ref"}, {"KEY", "R1"}});
  // UA order makes u1's pins p1, p2 and term, in that order. r1 is a part that gathers nothing.
  cUnitList* UA = MakeList({u1, p1, p2, term, n1, r1});
};

TEST(AttachPaths, EachPinGetsThePathsThatLeaveTheObjectThroughIt) {
  PartBoard b;
  cULList paths;
  for (const Path& p : std::vector<Path>{
           {b.u1, b.p1, b.n1},                    // leaves through p1
           {b.r1, b.n1, b.p2, b.u1},              // ends at u1 through p2: turned
           {b.u1},                                // one unit: no pin
           {b.p1, b.u1, b.p2},                    // u1 inside: no pin
           {b.u1, b.p1, b.n1, b.r1, b.p1, b.u1},  // both ends through p1
           {b.u1, b.term, b.n1},                  // through a unit that is no pin
           {b.p1, b.u1},                          // two units, ending at u1
           {b.u1, b.p2},                          // two units, starting at u1
       })
    paths.Add(MakeList(p));
  cObjectList* objects = cPrjCtrl::Make_ObjectList(b.UA, new cConList);
  // _link attaches paths to every object of the list at once.
  cPL2OL::_link(objects, &paths);
  cObject* part = objects->first->next;
  ASSERT_EQ(part->unit, b.u1);
  ASSERT_EQ(PinUnitsOf(part), (Path{b.p1, b.p2, b.term}));
  // For each pin, paths follow path-list order, and a path used both as it stands and turned is
  // taken in that order. The path through term reaches no pin.
  EXPECT_EQ(PinPathsOf(part),
            (std::vector<std::vector<Path>>{{{b.u1, b.p1, b.n1},
                                             {b.u1, b.p1, b.n1, b.r1, b.p1, b.u1},
                                             {b.u1, b.p1, b.r1, b.n1, b.p1, b.u1},
                                             {b.u1, b.p1}},
                                            {{b.u1, b.p2, b.n1, b.r1}, {b.u1, b.p2}},
                                            {}}));
  // The pins hold copies, not the path list's own lists.
  for (cUnitList* copy : *part->pins->first->next->paths)
    for (cUnitList* original : paths)
      EXPECT_NE(copy, original);
}

TEST(AttachPaths, OneObjectAtATime) {
  PartBoard b;
  cULList paths;
  paths.Add(MakeList({b.n1, b.p1, b.u1}));
  cObjectList* objects = cPrjCtrl::Make_ObjectList(b.UA, new cConList);
  cObject* part = objects->first->next;
  // _Add_PathList2Object handles a single object. The path ends at u1 through p1, so p1 gets it
  // turned and the other two pins get nothing.
  cPathList2Object::_Add_PathList2Object(part, &paths);
  EXPECT_EQ(PinPathsOf(part), (std::vector<std::vector<Path>>{{{b.u1, b.p1, b.n1}}, {}, {}}));
}

TEST(AttachPaths, AUnitTwiceOnANetGetsThePathsOnItsFirstPinOnly) {
  cUnit* n1 = MakeUnit({{"TYPE", "Net"}, {"KEY", "N1"}});
  cUnit* pa = MakeUnit({{"TYPE", "Pin"}, {"KEY", "A"}});
  cUnit* part = MakeUnit({{"TYPE", "Ref"}, {"KEY", "U1"}});
  cUnitList* UA = MakeList({n1, pa, part});
  cConList CA;
  CA.Add(nullptr, nullptr, "N1", "A");
  CA.Add(nullptr, nullptr, "A", "N1");
  CA.Add(nullptr, nullptr, "N1", "U1");
  LinkCA2UA(UA, &CA);
  cULList paths;
  paths.Add(MakeList({n1, pa}));
  paths.Add(MakeList({part, n1}));  // ends at the net through a part: no pin unit
  paths.Add(MakeList({pa, n1}));
  cObjectList* objects = cPrjCtrl::Make_ObjectList(UA, &CA);
  // The net gathers pa twice and the part once, in connection order.
  cPL2OL::_link(objects, &paths);
  cObject* net = objects->first->next;
  ASSERT_EQ(net->unit, n1);
  // Both paths go to the first pa pin; the second pa pin stays empty, as U2P finds the first.
  EXPECT_EQ(PinPathsOf(net), (std::vector<std::vector<Path>>{{{n1, pa}, {n1, pa}}, {}, {}}));
}

TEST(AttachPaths, OnAnObjectOfManyPinsTooTheFirstPinOfAUnitTakesItsPaths) {
  cUnit* n1 = MakeUnit({{"TYPE", "Net"}, {"KEY", "N1"}});
  cUnitList* UA = MakeList({n1});
  cConList CA;
  // Connections 0 to 19 and 20 to 39 reach P0 to P19 twice, so P7 stands on pins 7 and 27.
  for (int i = 0; i < 40; ++i) {
    std::string key = "P" + std::to_string(i % 20);  // every pin unit twice
    if (i < 20) UA->Add(MakeUnit({{"TYPE", "Pin"}, {"KEY", key}}));
    CA.Add(nullptr, nullptr, "N1", key);
  }
  LinkCA2UA(UA, &CA);
  cUnit* p7 = UA->SearchUnit("KEY", "P7");
  cULList paths;
  paths.Add(MakeList({n1, p7}));
  paths.Add(MakeList({p7, n1}));
  cObjectList* objects = cPrjCtrl::Make_ObjectList(UA, &CA);
  cPL2OL::_link(objects, &paths);
  cObject* net = objects->first->next;
  ASSERT_EQ(net->pins->count, 40);
  std::vector<std::vector<Path>> expected(40);
  // Only pin 7 gets the two paths, and pin 27 stays empty.
  expected[7] = {{n1, p7}, {n1, p7}};
  EXPECT_EQ(PinPathsOf(net), expected);
}

// ---- The lookups against the reference walks ----

// A board of many units with few distinct keys: duplicate keys, units without "KEY" or with
// the key "NotHit", parts that share a key, nets connected twice or to themselves, and paths
// that run through the same units again and again.
struct CrowdedBoard {
  cUnitList* UA = new cUnitList;
  cConList* CA = new cConList;
  cULList* PathList = new cULList;
  std::vector<std::string> con_keys;

  explicit CrowdedBoard(uint32_t seed) {
    std::mt19937 random(seed);
    auto pick = [&](uint32_t n) { return static_cast<uint32_t>(random() % n); };
    // Seven keys, among them "NotHit" and the empty string, so lookups meet many duplicates, the
    // literal "NotHit" and the empty key.
    const std::vector<std::string> keys = {"K0", "K1", "K2", "K3", "K4", "NotHit", ""};
    const std::vector<std::string> types = {"Ref", "Pin", "Pin", "Pin", "Net", "Term"};
    std::vector<cUnit*> units;
    for (int i = 0; i < 80; ++i) {
      cUnit* u = new cUnit;
      u->SetData("TYPE", types[pick(types.size())]);
      // About three in four units get a KEY and two in three a DEVKEY. The rest read "NotHit" for
      // the missing datum.
      if (pick(4) != 0) u->SetData("KEY", keys[pick(keys.size())]);
      if (pick(3) != 0) u->SetData("DEVKEY", keys[pick(keys.size())]);
      UA->Add(u);
      units.push_back(u);
    }
    for (int i = 0; i < 120; ++i) {
      // About one end in ten has a key that no unit has. About one connection in five has B equal
      // to A.
      std::string a = pick(10) == 0 ? "missing" : keys[pick(keys.size())];
      std::string b = pick(5) == 0 ? a : keys[pick(keys.size())];
      CA->Add(nullptr, nullptr, a, b);
      // The keys are kept two per connection, A then B, so the lookup test can rerun SearchUnit
      // for each end.
      con_keys.push_back(a);
      con_keys.push_back(b);
    }
    LinkCA2UA(UA, CA);
    // Paths that leave an object through a unit it gathers, or end at one so, or both, or
    // neither, some through the same units again.
    std::vector<std::pair<cUnit*, cUnit*>> leaving;
    // Each pair is an object's unit and a unit it gathers, taken from the reference objects.
    for (cObject* o : *reference::Make_ObjectList(UA, CA))
      for (cUnit* member : *o->units)
        leaving.emplace_back(o->unit, member);
    for (int i = 0; i < 150; ++i) {
      cUnitList path;
      // About two paths in three start by leaving an object through a gathered unit. Zero to two
      // random units follow.
      if (pick(3) != 0) {
        auto [object, member] = leaving[pick(leaving.size())];
        path.Add(object);
        path.Add(member);
      }
      for (size_t k = pick(3); k > 0; --k)
        path.Add(units[pick(units.size())]);
      // About half the paths end by entering an object through a gathered unit. About a third of
      // those, when the path already has two units, mirror its own first two units.
      if (pick(2) == 0) {
        auto [object, member] =
            pick(3) == 0 && path.count >= 2
                ? std::make_pair(path.first->next->unit, path.first->next->next->unit)
                : leaving[pick(leaving.size())];
        path.Add(member);
        path.Add(object);
      }
      PathList->Add(&path);
    }
  }
};

TEST(LookupsAgainstWalks, ConnectionEndsAreTheUnitsThatSearchUnitFindsFirst) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u}) {
    CrowdedBoard board(seed);
    std::vector<cUnit*> placeholders;
    size_t end = 0;
    for (cCon* c : *board.CA) {
      for (cUnit* bound : {c->A, c->B}) {
        // end steps through con_keys in the same order as the loops, A then B for each connection.
        const std::string& key = board.con_keys[end++];
        cUnit* walked = board.UA->SearchUnit("KEY", key);
        // SearchUnit's result is checked for membership in UA, so any result outside UA counts as
        // a miss. In that case the bound end must be a placeholder.
        if (InList(board.UA, walked)) {
          EXPECT_EQ(bound, walked) << "seed " << seed << " key [" << key << "]";
        } else {
          EXPECT_FALSE(InList(board.UA, bound)) << "seed " << seed << " key [" << key << "]";
          EXPECT_EQ(DataOf(bound), (Data{{"TYPE", "NULL", "NotHit"}}));
          placeholders.push_back(bound);
        }
      }
    }
    // After sorting, adjacent_find finds no equal neighbours, so no two ends share a placeholder.
    std::sort(placeholders.begin(), placeholders.end());
    EXPECT_EQ(std::adjacent_find(placeholders.begin(), placeholders.end()), placeholders.end());
  }
}

TEST(LookupsAgainstWalks, ObjectsPinsAndPinPathsAreThoseOfTheWalks) {
  for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    CrowdedBoard board(seed);
    // The reference side builds its objects and attaches its paths with the reference walks.
    cObjectList* walked_objects = reference::Make_ObjectList(board.UA, board.CA);
    reference::AttachPaths(walked_objects, board.PathList);
    cObjectList* objects = new cObjectList;
    // AddRange gives new elements that share each built object's unit, units and pins, so _link
    // fills the pins of the built objects.
    objects->AddRange(cPrjCtrl::Make_ObjectList(board.UA, board.CA));
    cPL2OL::_link(objects, board.PathList);

    std::vector<cObject*> built = ObjectsOf(objects);
    std::vector<cObject*> walked = ObjectsOf(walked_objects);
    ASSERT_EQ(built.size(), walked.size()) << "seed " << seed;
    size_t attached = 0;
    for (size_t i = 0; i < built.size(); ++i) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", object " + std::to_string(i));
      EXPECT_EQ(built[i]->unit, walked[i]->unit);
      // Objects, gathered units and pin paths must match the reference in order.
      EXPECT_EQ(UnitsOf(built[i]->units), UnitsOf(walked[i]->units));
      EXPECT_EQ(PinPathsOf(built[i]), PinPathsOf(walked[i]));
      for (cPin* pin : *walked[i]->pins)
        attached += pin->paths->count;
    }
    // The board must exercise the attachment, or the comparison says little.
    EXPECT_GT(attached, 10u) << "seed " << seed;
  }
}

}  // namespace
