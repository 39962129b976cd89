// The object link step, and the tool CV_MakeLinkOfObject run as a process: its data file, its
// console lines and its exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "finishing/make_link_of_object.h"
#include "tests/model/model_fixtures.h"
#include "tests/support/test_support.h"

namespace {

using model_fixtures::Data;
using model_fixtures::DataOf;
using model_fixtures::MakeList;
using model_fixtures::MakeUnit;
using model_fixtures::WithFileSizeLimit;
using testing_support::Crlf;
using testing_support::FileExists;
using testing_support::J;
using testing_support::ReadFile;
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::WriteFile;

// ---- The step ----

TEST(MakeLinkOfObject, EveryUnitGetsThePageNamedByItsKey) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> data;
    std::string linked;
  };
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
  MakeLinkOfObject(MakeList(units));
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(units[i]->GetData("Linked"), cases[i].linked);
    EXPECT_EQ(DataOf(units[i]).back(), model_fixtures::Datum("Linked", cases[i].linked, "NotHit"));
  }
}

TEST(MakeLinkOfObject, AnEarlierLinkIsReplacedWhereItStands) {
  cUnit* u = MakeUnit({{"TYPE", "Ref"}, {"Linked", "old.html"}, {"KEY", "U1"}});
  u->SetActData("Linked", "act");
  MakeLinkOfObject(MakeList({u}));
  EXPECT_EQ(DataOf(u), (Data{{"TYPE", "Ref", "NotHit"},
                             {"Linked", "EachDevice_U1.html", "act"},
                             {"KEY", "U1", "NotHit"}}));
}

TEST(MakeLinkOfObject, AnEmptyListAndTheSentinelAreLeftAlone) {
  cUnitList list;
  MakeLinkOfObject(&list);
  EXPECT_EQ(list.count, 0);
  EXPECT_EQ(list.first->unit->count, 0);
}

// ---- The tool ----

const char kTool[] = "CV_MakeLinkOfObject";
const char kConsole[] = "CV_MakeLinkOfObject st:\nCV_MakeLinkOfObject ed:\n";
const char kSaveFailure[] = "Error: [cPrjCtrl::Load_SysLibIndex()] *** error  異常発生\n";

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

// The data file a run on a missing input writes: the pass record in empty sections.
const char kOnlyThePassRecord[] =
    "\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_MakeLinkOfObject,VAL:PASSED,;\n"
    "\n\n\n\n\n\n\n";

std::vector<std::string> NamesIn(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CV_MakeLinkOfObject, LinksEveryUnitAndRecordsItsPass) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  ToolRun run = RunTool(kTool, {tmp / "in.txt", tmp / "out.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kConsole);
  EXPECT_EQ(run.err, "opened " + tmp / "in.txt" + "\n");
  EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(kBoardLinked));
  EXPECT_EQ(ReadFile(tmp / "in.txt"), Crlf(kBoard));
}

TEST(CV_MakeLinkOfObject, PathsWrittenWithBackslashesNameTheSameFiles) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "prj");
  WriteFile(tmp / "prj/in.txt", Crlf(kBoard));
  ToolRun run = RunTool(kTool, {tmp.Path() + "prj\\in.txt", tmp.Path() + "prj\\out.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(tmp / "prj/out.txt"), Crlf(kBoardLinked));
}

TEST(CV_MakeLinkOfObject, RunTwiceOnItsOwnOutputKeepsOnePassRecord) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  ASSERT_EQ(RunTool(kTool, {tmp / "in.txt", tmp / "once.txt"}).exit_code, 0);
  ToolRun run = RunTool(kTool, {tmp / "once.txt", tmp / "twice.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(tmp / "twice.txt"), Crlf(kBoardLinked));
}

TEST(CV_MakeLinkOfObject, TheSameFileAsInputAndOutput) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", Crlf(kBoard));
  ToolRun run = RunTool(kTool, {tmp / "prj.txt", tmp / "prj.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kConsole);
  EXPECT_EQ(ReadFile(tmp / "prj.txt"), Crlf(kBoardLinked));
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"prj.txt"});
}

// The output replaces the earlier file through a temporary one; it keeps the earlier mode.
TEST(CV_MakeLinkOfObject, AReplacedOutputKeepsItsMode) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  for (mode_t mode : {0600, 0640, 0755}) {
    WriteFile(tmp / "out.txt", "earlier");
    ASSERT_EQ(chmod((tmp / "out.txt").c_str(), mode), 0);
    ASSERT_EQ(RunTool(kTool, {tmp / "in.txt", tmp / "out.txt"}).exit_code, 0);
    struct stat info;
    ASSERT_EQ(stat((tmp / "out.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(kBoardLinked));
  }
}

TEST(CV_MakeLinkOfObject, AMissingInputGivesAFileWithOnlyThePassRecord) {
  TempDir tmp;
  ToolRun run = RunTool(kTool, {tmp / "none.txt", tmp / "out.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kConsole);
  EXPECT_EQ(run.err,
            "cUnit2File失敗\ncUL2File失敗\ncUL2File失敗\ncCon2File失敗\ncPath2File失敗\n"
            "Error: [cCon2File::Text(cUnit *u)] *** error  異常発生\n"
            "cUL2File失敗\n");
  EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(kOnlyThePassRecord));
  EXPECT_FALSE(FileExists(tmp / "none.txt"));
}

TEST(CV_MakeLinkOfObject, MissingOrOverlongArgumentsExitWithTwoAndTouchNothing) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  const std::string in = tmp / "in.txt";
  const std::string out = tmp / "out.txt";
  const std::string long_out = tmp.Path() + std::string(256 - tmp.Path().size(), 'o');
  const std::vector<std::vector<std::string>> cases = {
      {}, {in}, {std::string(256, 'i'), out}, {in, long_out}};
  for (const std::vector<std::string>& args : cases) {
    ToolRun run = RunTool(kTool, args);
    SCOPED_TRACE(std::to_string(args.size()) + " arguments");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, "");
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.err.rfind(std::string("usage: ") + kTool, 0), 0u) << run.err;
    EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"in.txt"});
    EXPECT_EQ(ReadFile(in), Crlf(kBoard));
  }
}

TEST(CV_MakeLinkOfObject, ArgumentsOf255BytesAreTaken) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  const std::string out = tmp.Path() + std::string(255 - tmp.Path().size(), 'o');
  ToolRun run = RunTool(kTool, {tmp / "in.txt", out, std::string(256, 'x')});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(out), Crlf(kBoardLinked));
}

TEST(CV_MakeLinkOfObject, AnOutputThatCannotBeWrittenExitsWithOne) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  std::filesystem::create_directory(tmp / "dir");
  WriteFile(tmp / "dir/inside", "kept");
  for (const std::string& out : {tmp / "missing/out.txt", tmp / "dir"}) {
    ToolRun run = RunTool(kTool, {tmp / "in.txt", out});
    SCOPED_TRACE(out);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, kConsole);
    EXPECT_EQ(run.err, "opened " + tmp / "in.txt" + "\n" + kSaveFailure);
    EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"dir", "in.txt"}));
    EXPECT_EQ(NamesIn(tmp / "dir"), std::vector<std::string>{"inside"});
    EXPECT_EQ(ReadFile(tmp / "dir/inside"), "kept");
  }
}

TEST(CV_MakeLinkOfObject, AnOutputCutShortLeavesTheEarlierFileByteForByte) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  const std::string earlier = Crlf(kOnlyThePassRecord);
  WriteFile(tmp / "out.txt", earlier);
  ToolRun run;
  // The data file needs more than 1 kB; the console lines fit.
  WithFileSizeLimit(1024, [&] { run = RunTool(kTool, {tmp / "in.txt", tmp / "out.txt"}); });
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, kConsole);
  EXPECT_EQ(run.err, "opened " + tmp / "in.txt" + "\n" + kSaveFailure);
  EXPECT_EQ(ReadFile(tmp / "out.txt"), earlier);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.txt", "out.txt"}));
}

TEST(CV_MakeLinkOfObject, ADeviceAsOutputIsWrittenAndNotReplaced) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kBoard));
  // A null device of the test's own, so that a faulty save can only replace this node.
  if (mknod((tmp / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node here";
  ToolRun run = RunTool(kTool, {tmp / "in.txt", tmp / "null"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kConsole);
  struct stat info;
  ASSERT_EQ(stat((tmp / "null").c_str(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.txt", "null"}));
}

}  // namespace
