// The column-filter lists of pin, part and net units, byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "finishing/add_col_filter.h"
#include "tests/finishing/project_file.h"
#include "tests/support/test_support.h"
#include "tests/support/units.h"

namespace {

using finishing_test::ProjectFile;
using finishing_test::Reports;
using testing_support::J;
using testing_support::MakeUnit;
using testing_support::PairsOf;
using testing_support::RunTool;
using testing_support::TempDir;

using Data = testing_support::Pairs;

// Every list ends in a blank, and the tests compare whole values, so a step that dropped or added
// the closing blank would fail each case. The tool test below checks that this blank survives a
// save and a load.
const std::string kStatus = "PowStatus Status stPOWLOGIC ";
// Columns of the detail table of a pin unit. Used only in kPinLists, after the status list.
const std::string kPinDetail = "KEY MODEL NAME SETUMEI IOTYPE cSIG cLOGIC jSIG jLOGIC jVOLT ";
// Columns of the detail table of part and net units. Used in kObjectLists between the status list
// and the pin list.
const std::string kObjectDetail =
    "KEY MODEL VALUE MODEL MAKER IMP TAIATU PACKAGE LIBFILE PinCount MaxPinNum ";
// Entries of the form column/heading, where <br> splits a heading over two lines. J turns the
// Japanese headings into the byte form the first test checks, so this constant must be compared as
// bytes and not as UTF-8 text.
const std::string kPinList =
    J("KEY/KEY PIN/PIN NAME/NAME stDBHIT/DB_Hit IOTYPE/IOTYPE cSIG/正解<br>SIG "
      "jSIG/結果<br>jSIG stPOW/評価<br>POW cLOGIC/正解<br>LOGIC jLOGIC/結果<br>jLOGIC "
      "stLOGIC/評価<br>LOGIC cVOLT/正解<br>VOLT jVOLT/結果<br>jVOLT Linked/Linked "
      "SETUMEI/端子説明 PATH_TERMS/パス評価結果 R_TERMS/終端詳細 ");

// Returns the unit's original pairs followed by the pairs the step should add. Case 0, for
// example, gives TYPE, KEY, CF_PIN_STATUS, CF_PIN_DETAIL. data is taken by value, so the caller's
// vector is left as it was.
Data With(Data data, const Data& more) {
  data.insert(data.end(), more.begin(), more.end());
  return data;
}

// What a pin unit gains: first the status list, then the detail list.
const Data kPinLists = {{"CF_PIN_STATUS", kStatus}, {"CF_PIN_DETAIL", kPinDetail}};
// What Ref and Net units gain, in this order. The tool test reads these same three values back
// from a part and from a net.
const Data kObjectLists = {
    {"CF_OB_STATUS", kStatus}, {"CF_OB_DETAIL", kObjectDetail}, {"CF_OB_PINLIST", kPinList}};

// If J stopped converting, both finds would return npos and this test would fail. That failure
// points at the encoding before the byte-for-byte comparisons further down do.
TEST(ColumnFilter, PinListHeadersAreCodePage932) {
  // 正解 and 端子説明 as code page 932 bytes, not as UTF-8.
  EXPECT_NE(kPinList.find("cSIG/\x90\xb3\x89\xf0<br>SIG "), std::string::npos);
  // The search includes the closing blank, so it also checks that the SETUMEI entry ends the list.
  EXPECT_NE(kPinList.find("SETUMEI/\x92\x5b\x8e\x71\x90\xe0\x96\xbe "), std::string::npos);
}

// Type matching is exact and case-sensitive: "Term", lowercase "pin", the text "NULL" and a unit
// with no TYPE all gain nothing. The Net case puts KEY before TYPE, so the position of TYPE among
// the data must not matter.
TEST(ColumnFilter, EachKindOfUnitGetsItsListsInOrder) {
  // before holds the data the unit is built with, and added holds the pairs expected after it, in
  // order.
  struct Case {
    Data before;
    Data added;
  };
  const std::vector<Case> cases = {
      {{{"TYPE", "Pin"}, {"KEY", "U1.1"}}, kPinLists},
      {{{"TYPE", "Ref"}, {"KEY", "U1"}}, kObjectLists},
      {{{"KEY", "N1"}, {"TYPE", "Net"}}, kObjectLists},
      {{{"TYPE", "Term"}}, {}},
      {{{"TYPE", "pin"}}, {}},
      {{{"TYPE", "NULL"}}, {}},
      {{{"KEY", "X"}}, {}},
  };
  // All cases share one list and the step runs once, so a step that changed a neighbour of the
  // unit it was handling would also show up here.
  cUnitList list;
  std::vector<cUnit*> units;
  for (const Case& c : cases) {
    units.push_back(MakeUnit(c.before));
    list.Add(units.back());
  }
  AddColFilter(&list);
  // Each unit must keep its original pairs unchanged and in place, with the new lists only after
  // them.
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(PairsOf(units[i]), With(cases[i].before, cases[i].added)) << "case " << i;
}

// The second run must overwrite the CF_OB_* values rather than append a second copy. The final
// pairs must match exactly those of a single run.
TEST(ColumnFilter, SecondRunLeavesOneDatumPerKey) {
  cUnitList list;
  cUnit* part = MakeUnit({{"TYPE", "Ref"}});
  list.Add(part);
  AddColFilter(&list);
  // A differing value is put into one list between the two runs, so the second run has something
  // to overwrite.
  part->SetData("CF_OB_DETAIL", "changed by hand ");
  AddColFilter(&list);
  EXPECT_EQ(PairsOf(part), With({{"TYPE", "Ref"}}, kObjectLists));
}

// Units of other types keep their data. An empty list must be accepted and must still hold no
// units afterwards.
TEST(ColumnFilter, ListWithoutPinsPartsOrNetsIsUnchanged) {
  cUnitList list;
  cUnit* rule = MakeUnit({{"TYPE", "Rule"}, {"R_RULENO", "1"}});
  list.Add(rule);
  AddColFilter(&list);
  EXPECT_EQ(PairsOf(rule), (Data{{"TYPE", "Rule"}, {"R_RULENO", "1"}}));

  cUnitList empty;
  AddColFilter(&empty);
  EXPECT_EQ(empty.count, 0);
}

// The tool runs as a separate process on a saved project, and its output is read back. The lists
// are therefore compared after being written to the data file and read again.
TEST(AddColFilterTool, ListsKeepTheirClosingBlankThroughTheDataFile) {
  TempDir tmp;
  ProjectFile project;
  project.AddUnit({{"TYPE", "Ref"}, {"KEY", "U1"}});
  project.AddUnit({{"TYPE", "Pin"}, {"KEY", "U1.1"}, {"DEVKEY", "U1"}});
  project.AddUnit({{"TYPE", "Net"}, {"KEY", "N1"}});
  project.AddUnit({{"TYPE", "Term"}, {"KEY", "T1"}});
  ASSERT_TRUE(project.Save(tmp / "in.txt"));

  auto run = RunTool("CV_AddColFilter", {tmp / "in.txt", tmp / "out.txt"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  // Reports drops the "opened" lines, so any other line on the error stream fails this check.
  EXPECT_EQ(Reports(run.err), "");

  ProjectFile out = ProjectFile::Load(tmp / "out.txt");
  // A part and a net get the object lists. A category a unit does not hold reads back as "NotHit",
  // which is how the test checks that they got no pin lists.
  for (const char* key : {"U1", "N1"}) {
    cUnit* unit = out.UA->SearchUnit("KEY", key);
    for (const auto& [cat, val] : kObjectLists)
      EXPECT_EQ(unit->GetData(cat), val) << key;
    EXPECT_EQ(unit->GetData("CF_PIN_STATUS"), "NotHit") << key;
  }
  cUnit* pin = out.UA->SearchUnit("KEY", "U1.1");
  for (const auto& [cat, val] : kPinLists)
    EXPECT_EQ(pin->GetData(cat), val);
  // The pin gets only the pin lists and not the object pin list.
  EXPECT_EQ(pin->GetData("CF_OB_PINLIST"), "NotHit");
  cUnit* term = out.UA->SearchUnit("KEY", "T1");
  // The Term unit must come back with exactly its two original pairs.
  EXPECT_EQ(PairsOf(term), (Data{{"TYPE", "Term"}, {"KEY", "T1"}}));
  // The tool records its pass in the project parameters under "PSD_" followed by its own name.
  EXPECT_EQ(out.PrjParam->GetData("PSD_CV_AddColFilter"), "PASSED");
}

}  // namespace
