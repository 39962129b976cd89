// The object link step, and the tool CV_MakeLinkOfObject run as a process: its data file and its
// console lines. Its exit codes, the arguments it refuses and its saves are the frame's
// (tests/model/frame_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "finishing/make_link_of_object.h"
#include "tests/model/model_fixtures.h"
#include "tests/support/test_support.h"

namespace {

using model_fixtures::Data;
using model_fixtures::DataOf;
using testing_support::Crlf;
using testing_support::J;
using testing_support::MakeList;
using testing_support::MakeUnit;
using testing_support::ReadFile;
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::WriteFile;

// ---- The step ----

TEST(MakeLinkOfObject, EveryUnitGetsThePageNamedByItsKey) {
  // data builds the unit. linked is the value Linked must hold after the step runs.
  struct Case {
    std::vector<std::pair<std::string, std::string>> data;
    std::string linked;
  };
  // The page name is "EachDevice_" + KEY + ".html" for every unit, whatever its TYPE. A unit with
  // no KEY gets "NotHit", the value GetData gives for a missing category. An empty KEY gives
  // "EachDevice_.html", so an empty key and a missing key are not treated alike.
  const std::vector<Case> cases = {
      {{{"TYPE", "Ref"}, {"KEY", "U1"}}, "EachDevice_U1.html"},
      {{{"TYPE", "Pin"}, {"KEY", "U1-1"}}, "EachDevice_U1-1.html"},
      {{{"TYPE", "Net"}, {"KEY", "N$1"}}, "EachDevice_N$1.html"},
      {{{"TYPE", "Term"}}, "EachDevice_NotHit.html"},
      {{}, "EachDevice_NotHit.html"},
      {{{"KEY", ""}}, "EachDevice_.html"},
      // The key goes in unchanged, whatever it holds.
      {{{"KEY", "a b\\c/<&>\"d"}}, "EachDevice_a b\\c/<&>\"d.html"},
      {{{"KEY", J("抵抗")}}, "EachDevice_" + J("抵抗") + ".html"},
  };
  std::vector<cUnit*> units;
  for (const Case& c : cases)
    units.push_back(MakeUnit(c.data));
  // All units are in one list and the step runs once over it.
  MakeLinkOfObject(MakeList(units));
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(units[i]->GetData("Linked"), cases[i].linked);
    // A new Linked datum is appended as the unit's last datum, with the act "NotHit".
    EXPECT_EQ(DataOf(units[i]).back(), model_fixtures::Datum("Linked", cases[i].linked, "NotHit"));
  }
}

// An existing Linked datum keeps its position between TYPE and KEY and keeps its act. Only its
// value is replaced, and no second Linked is added.
TEST(MakeLinkOfObject, AnEarlierLinkIsReplacedWhereItStands) {
  cUnit* u = MakeUnit({{"TYPE", "Ref"}, {"Linked", "old.html"}, {"KEY", "U1"}});
  // A distinct act is set so the test can see that the replacement leaves the act alone.
  u->SetActData("Linked", "act");
  MakeLinkOfObject(MakeList({u}));
  EXPECT_EQ(DataOf(u), (Data{{"TYPE", "Ref", "NotHit"},
                             {"Linked", "EachDevice_U1.html", "act"},
                             {"KEY", "U1", "NotHit"}}));
}

// An empty list still has a first node. Its unit must not gain a Linked datum, and the list must
// not gain units.
TEST(MakeLinkOfObject, AnEmptyListAndTheSentinelAreLeftAlone) {
  cUnitList list;
  MakeLinkOfObject(&list);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.first->unit->count, 0);
}

// ---- The tool ----

const char kTool[] = "CV_MakeLinkOfObject";
// The whole standard output of a run: the start line and the end line, with nothing between them.
const char kConsole[] = "CV_MakeLinkOfObject st:\nCV_MakeLinkOfObject ed:\n";

// The input data file, before Crlf turns its line ends into CR LF. PP_ lines are project
// parameters, and UL_ lines are unit data keyed by UnitNumber and InfoNumber. Unit 1 already holds
// a Linked datum with act "a". Unit 3 has no KEY.
const char kBoard[] =
    "\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_PinAssign,VAL:PASSED,;\n"
    "[PP_]UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:PSD_CV_OutputCSS,VAL:PASSED,;\n"
    "\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1-1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:3,ACT:a,CAT:Linked,VAL:old.html,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Net,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:N1,;\n"
    "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Term,;\n"
    "\n"
    "[CL_]KEY_A:U1-1,KEY_B:N1,AGAIN:false,;\n";

// The expected output. It adds a third PP_ pass record, a Linked datum on every unit and an
// ObjectType on the part and the net. The step alone adds no ObjectType, as the Ref case above
// shows. The CL_ line gains CON_A and CON_B. Unit 1's Linked stays at InfoNumber 3 with act "a".
// Unit 3 links to the NotHit page.
const char kBoardLinked[] =
    "\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_PinAssign,VAL:PASSED,;\n"
    "[PP_]UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:PSD_CV_OutputCSS,VAL:PASSED,;\n"
    "[PP_]UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:PSD_CV_MakeLinkOfObject,VAL:PASSED,;\n"
    "\n"
    "\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Ref,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:ObjectType,VAL:Part,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:Linked,"
    "VAL:EachDevice_U1.html,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Pin,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:U1-1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:3,ACT:a,CAT:Linked,VAL:EachDevice_U1-1.html,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Net,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:KEY,VAL:N1,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:ObjectType,VAL:Net,;\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:3,ACT:NotHit,CAT:Linked,"
    "VAL:EachDevice_N1.html,;\n"
    "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:TYPE,VAL:Term,;\n"
    "[UL_]UnitNumber:3,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:Linked,"
    "VAL:EachDevice_NotHit.html,;\n"
    "\n"
    "[CL_]KEY_A:U1-1,KEY_B:N1,CON_A:U1-1,CON_B:N1,AGAIN:false,;\n"
    "\n"
    "\n"
    "\n"
    "\n";

TEST(CV_MakeLinkOfObject, LinksEveryUnitAndRecordsItsPass) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  ToolRun run = RunTool(kTool, {tmp / "in.txt", tmp / "out.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kConsole);
  // The error stream holds only the line for the opened input file, with nothing reported.
  EXPECT_EQ(run.err, "opened " + tmp / "in.txt" + "\n");
  EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(kBoardLinked));
  // The input file is read but never rewritten.
  EXPECT_EQ(ReadFile(tmp / "in.txt"), Crlf(kBoard));
}

// The operands use backslashes, and the output is then found at the forward-slash path. Both
// spellings must name the same files.
TEST(CV_MakeLinkOfObject, PathsWrittenWithBackslashesNameTheSameFiles) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "prj");
  WriteFile(tmp / "prj/in.txt", Crlf(kBoard));
  ToolRun run = RunTool(kTool, {tmp.Path() + "prj\\in.txt", tmp.Path() + "prj\\out.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(tmp / "prj/out.txt"), Crlf(kBoardLinked));
}

// Running the tool on its own output must give the same bytes as one run. The pass record, the
// Linked values, ObjectType and the CL_ additions must be replaced in place, not added a second
// time.
TEST(CV_MakeLinkOfObject, RunTwiceOnItsOwnOutputKeepsOnePassRecord) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  ASSERT_EQ(RunTool(kTool, {tmp / "in.txt", tmp / "once.txt"}).exit_code, 0);
  ToolRun run = RunTool(kTool, {tmp / "once.txt", tmp / "twice.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(tmp / "twice.txt"), Crlf(kBoardLinked));
}

}  // namespace
