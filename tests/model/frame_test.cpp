// The step-tool frame: run in process around steps of the tests' own, the order of load, step,
// pass record and save, the arguments it refuses and the exit codes; the atomic save of the
// data file; and the same as a built tool run as a process. The file systems that refuse the
// data file are tests of their own (tests/robustness/output_faults_test.cpp).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/frame.h"
#include "tests/model/model_fixtures.h"
#include "tests/support/test_support.h"

namespace {

using model_fixtures::CaptureConsole;
using model_fixtures::Console;
using model_fixtures::Data;
using model_fixtures::DataOf;
using testing_support::CapturedErrorBoxes;
using testing_support::Crlf;
using testing_support::FileExists;
using testing_support::KeysOf;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// exit_code starts at -1, so a run whose callback never returned still shows up as a value the
// frame never returns. console holds whatever the frame wrote to stdout and stderr during the run.
struct FrameRun {
  int exit_code = -1;
  Console console;
};

// Builds a real argv: the tool path goes first, and a terminating nullptr goes last. The count
// passed is argv.size() - 1, so it excludes that nullptr. For five arguments argc is 6. The char
// pointers point into args, which lives until this function returns, so they stay valid for the
// whole RunStepTool call.
FrameRun RunFrame(const StepTool& tool, std::vector<std::string> args) {
  args.insert(args.begin(), std::string("/opt/tools/") + tool.name);
  std::vector<char*> argv;
  for (std::string& arg : args)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  FrameRun run;
  run.console = CaptureConsole(
      [&] { run.exit_code = RunStepTool(tool, static_cast<int>(argv.size() - 1), argv.data()); });
  return run;
}

// PSD_CV_Test starts as NOPASS, so a test can tell whether the frame writes PASSED before or after
// the step. PSD_CV_Earlier is another tool's record that a run must keep unchanged.
const char kInput[] =
    "\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Earlier,VAL:PASSED,;\n"
    "[PP_]UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:PSD_CV_Test,VAL:NOPASS,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1,;\n";

// The step gets only as many operands as the tool declares. "extra" is dropped, leaving the two.
// It still sees NOPASS, which shows the pass record is set only after the step returns. Its
// SetData lands in the saved file as the unit's InfoNumber 1.
TEST(Frame, LoadsRunsTheStepRecordsThePassAndSaves) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  std::vector<std::string> seen_operands;
  std::string seen_record;
  std::vector<std::string> seen_keys;
  StepTool tool{"CV_Test",
                {"page-file", "base-dir"},
                [&](const ProjectRoots& roots, const std::vector<std::string>& operands) {
                  seen_operands = operands;
                  seen_record = roots.PrjParam->GetData("PSD_CV_Test");
                  seen_keys = KeysOf(roots.UA);
                  // first->next->unit is the first unit of UA, here U1.
                  roots.UA->first->next->unit->SetData("Step", "ran");
                }};
  FrameRun run =
      RunFrame(tool, {tmp / "in.txt", tmp / "out.txt", "page.html", "C:\\base\\", "extra"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.console.out, "CV_Test st:\nCV_Test ed:\n");
  EXPECT_EQ(run.console.err, "opened " + tmp / "in.txt" + "\n");
  EXPECT_EQ(seen_operands, (std::vector<std::string>{"page.html", "C:\\base\\"}));
  EXPECT_EQ(seen_record, "NOPASS");
  EXPECT_EQ(seen_keys, std::vector<std::string>{"U1"});
  // The saved layout is one blank line, then the PP_ lines, two blank lines, the UL_ lines and
  // five closing blank lines. The existing record's line is rewritten rather than a second one
  // being added.
  EXPECT_EQ(ReadFile(tmp / "out.txt"),
            Crlf("\n"
                 "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Earlier,VAL:PASSED,;\n"
                 "[PP_]UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:PSD_CV_Test,VAL:PASSED,;\n"
                 "\n"
                 "\n"
                 "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
                 "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:Step,VAL:ran,;\n"
                 "\n\n\n\n\n"));
  EXPECT_EQ(ReadFile(tmp / "in.txt"), Crlf(kInput));
}

// The input is missing, and the step only shows a box. The run still exits 0 and records PASSED.
// With no UL_ lines, the 2 + 5 blank lines that follow the PP_ section give the seven newlines
// after it.
TEST(Frame, AStepThatFailsStillEndsWithThePassRecord) {
  TempDir tmp;
  StepTool tool{"CV_Test", {}, [](const ProjectRoots&, const std::vector<std::string>&) {
                  // What a failed step leaves: a report, and the run goes on.
                  platform::ShowErrorBox("[step] *** error  異常発生\n");
                }};
  // The capture is created before the run so that every box the frame or the step shows is
  // collected. back() is used because the missing input can add boxes of its own ahead of the
  // step's box.
  CapturedErrorBoxes boxes;
  FrameRun run = RunFrame(tool, {tmp / "none.txt", tmp / "out.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.console.out, "CV_Test st:\nCV_Test ed:\n");
  EXPECT_EQ(boxes.Texts().back(), "[step] *** error  異常発生\n");
  EXPECT_EQ(ReadFile(tmp / "out.txt"),
            Crlf("\n"
                 "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Test,VAL:PASSED,;\n"
                 "\n\n\n\n\n\n\n"));
}

// Every case is refused with exit code 2 before the step, the load or the save. {in, out} fails
// because the declared operand "page-file" is missing. An input, output or operand of 256 bytes is
// too long.
TEST(Frame, MissingOrOverlongArgumentsStopBeforeAnythingIsReadOrWritten) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  const std::string in = tmp / "in.txt";
  const std::string out = tmp / "out.txt";
  const std::string long_arg(256, 'a');
  // The path is padded so that its whole length is exactly 256 bytes, counting the temporary
  // directory's own path.
  const std::string long_out = tmp.Path() + std::string(256 - tmp.Path().size(), 'o');
  struct Case {
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {{}},
      {{in}},
      {{in, out}},  // the operand is missing
      {{long_arg, out, "page"}},
      {{in, long_out, "page"}},
      {{in, out, long_arg}},
  };
  for (const Case& c : cases) {
    bool ran = false;
    StepTool tool{"CV_Test",
                  {"page-file"},
                  [&](const ProjectRoots&, const std::vector<std::string>&) { ran = true; }};
    FrameRun run = RunFrame(tool, c.args);
    SCOPED_TRACE(std::to_string(c.args.size()) + " arguments");
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_FALSE(ran);
    EXPECT_EQ(run.console.out, "");
    // One line that names the tool and its operands.
    EXPECT_EQ(run.console.err.find('\n'), run.console.err.size() - 1) << run.console.err;
    EXPECT_NE(run.console.err.find("CV_Test"), std::string::npos);
    EXPECT_NE(run.console.err.find("page-file"), std::string::npos);
    EXPECT_EQ(run.console.err.find("opened"), std::string::npos);
    EXPECT_FALSE(FileExists(out));
    EXPECT_FALSE(FileExists(long_out));
    EXPECT_EQ(ReadFile(in), Crlf(kInput));
  }
}

// 255 bytes is accepted for the output and for the declared operand. The fourth argument of 300
// bytes is an extra one and is not held to the length limit. The run still exits 0 and saves.
TEST(Frame, ArgumentsOf255BytesAndExtraArgumentsAreAccepted) {
  TempDir tmp;
  const std::string out = tmp.Path() + std::string(255 - tmp.Path().size(), 'o');
  ASSERT_EQ(out.size(), 255u);
  std::string seen;
  StepTool tool{
      "CV_Test", {"operand"}, [&](const ProjectRoots&, const std::vector<std::string>& operands) {
        seen = operands.at(0);
      }};
  FrameRun run =
      RunFrame(tool, {tmp / "none.txt", out, std::string(255, 'x'), std::string(300, 'y')});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(seen, std::string(255, 'x'));
  EXPECT_TRUE(FileExists(out));
}

// The step runs, as the st/ed lines show, and the save fails afterwards with exit code 1. It shows
// two boxes, the save box and then the path with the system's reason. The missing directory is not
// created.
TEST(Frame, AnOutputThatCannotBeWrittenEndsWithExitCodeOne) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  StepTool tool{"CV_Test", {}, [](const ProjectRoots&, const std::vector<std::string>&) {}};
  CapturedErrorBoxes boxes;
  FrameRun run = RunFrame(tool, {tmp / "in.txt", tmp / "missing/out.txt"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.console.out, "CV_Test st:\nCV_Test ed:\n");
  EXPECT_EQ(boxes.Texts(),
            (std::vector<std::string>{
                "[cPrjCtrl::Load_SysLibIndex()] *** error  異常発生\n",
                "cannot write " + tmp / "missing/out.txt" + ": No such file or directory\n"}));
  EXPECT_FALSE(FileExists(tmp / "missing"));
}

// Two rounds on one file give the same bytes. The whole file is loaded before it is written, and
// the second round finds PSD_CV_Test already PASSED and rewrites it in place instead of adding a
// record.
TEST(Frame, TheSameFileAsInputAndOutputIsReadWholeBeforeItIsWritten) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", Crlf(kInput));
  StepTool tool{"CV_Test", {}, [](const ProjectRoots&, const std::vector<std::string>&) {}};
  for (int round = 0; round < 2; ++round) {
    FrameRun run = RunFrame(tool, {tmp / "prj.txt", tmp / "prj.txt"});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(ReadFile(tmp / "prj.txt"),
              Crlf("\n"
                   "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Earlier,VAL:PASSED,;\n"
                   "[PP_]UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:PSD_CV_Test,VAL:PASSED,;\n"
                   "\n"
                   "\n"
                   "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
                   "\n\n\n\n\n"))
        << "round " << round;
  }
}

}  // namespace

// ---- The atomic save ----
//
// The controller's save, which the frame calls last: whole or not at all, the earlier file
// kept byte for byte, nothing left beside it.

namespace {

using model_fixtures::Roots;
using model_fixtures::WithFileSizeLimit;
using testing_support::MakeUnit;
using testing_support::NamesIn;
using testing_support::RunTool;
using testing_support::ToolRun;

// The specified box, then where and why.
std::vector<std::string> SaveFailure(const std::string& path, const std::string& why) {
  // For a missing directory the second line reads "cannot write <tmp>/missing/out.txt: No such
  // file or directory\n". The reason is the system's error text for the failed write.
  return {"[cPrjCtrl::Load_SysLibIndex()] *** error  異常発生\n",
          "cannot write " + path + ": " + why + "\n"};
}

// Save returns false, the pair of boxes appears once, and the directory stays empty. No temporary
// file is left behind.
TEST(SaveFailure, AMissingDirectoryIsReportedOnceAndMakesNothing) {
  TempDir tmp;
  CapturedErrorBoxes boxes;
  Roots roots;
  roots.PrjParam->SetData("K", "v");
  EXPECT_FALSE(roots.Save(tmp / "missing/out.txt"));
  EXPECT_EQ(boxes.Texts(), SaveFailure(tmp / "missing/out.txt", "No such file or directory"));
  EXPECT_TRUE(NamesIn(tmp.Path()).empty());
}

// The directory at the output path is neither replaced nor emptied, and no temporary file is left
// beside it.
TEST(SaveFailure, ADirectoryAtThePathStaysAsItWas) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "out.txt");
  WriteFile(tmp / "out.txt/inside", "kept");
  CapturedErrorBoxes boxes;
  Roots roots;
  roots.PrjParam->SetData("K", "v");
  EXPECT_FALSE(roots.Save(tmp / "out.txt"));
  EXPECT_EQ(boxes.Texts(), SaveFailure(tmp / "out.txt", "Is a directory"));
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "out.txt"));
  EXPECT_EQ(ReadFile(tmp / "out.txt/inside"), "kept");
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"out.txt"});
  EXPECT_EQ(NamesIn(tmp / "out.txt"), std::vector<std::string>{"inside"});
}

// Each of the 20 UL_ lines is at least 72 bytes with CRLF. For example,
// "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U0,;" is 70 bytes plus 2.
// That makes well over the 512-byte limit, so the write fails with "File too large". The earlier
// file must survive unchanged, with nothing beside it.
TEST(SaveFailure, ASaveCutShortLeavesTheEarlierFileByteForByte) {
  TempDir tmp;
  const std::string earlier = Crlf("\n[PP_]UnitACT:NON,InfoNumber:0,ACT:a,CAT:K,VAL:old,;\n");
  WriteFile(tmp / "out.txt", earlier);
  Roots roots;
  for (int i = 0; i < 20; ++i)
    roots.UA->Add(MakeUnit({{"KEY", "U" + std::to_string(i)}}));
  CapturedErrorBoxes boxes;
  bool saved = true;
  WithFileSizeLimit(512, [&] { saved = roots.Save(tmp / "out.txt"); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(boxes.Texts(), SaveFailure(tmp / "out.txt", "File too large"));
  EXPECT_EQ(ReadFile(tmp / "out.txt"), earlier);
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"out.txt"});
}

// Empty roots save as eight newlines. The longer earlier content is gone completely, so the file
// is replaced rather than overwritten with its tail left at the end.
TEST(SaveFailure, ASuccessfulSaveReplacesTheFileAndLeavesNothingBeside) {
  TempDir tmp;
  WriteFile(tmp / "out.txt", "older and longer content than the new file\r\n");
  Roots roots;
  EXPECT_TRUE(roots.Save(tmp / "out.txt"));
  EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(std::string(8, '\n')));
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"out.txt"});
}

// ---- A built tool over the frame, run as a process ----
//
// CV_MakeLinkOfObject, whose step only adds a page link to every unit: its exit codes, its
// refused arguments and its saves are the frame's.

const char kTool[] = "CV_MakeLinkOfObject";
const char kToolConsole[] = "CV_MakeLinkOfObject st:\nCV_MakeLinkOfObject ed:\n";
// Run as a process, the frame writes a box to stderr as a line prefixed with "Error: ".
const char kToolSaveReport[] = "Error: [cPrjCtrl::Load_SysLibIndex()] *** error  異常発生\n";

// kInput after the tool: its pass record, and the page link of U1.
const char kInputLinked[] =
    "\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Earlier,VAL:PASSED,;\n"
    "[PP_]UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:PSD_CV_Test,VAL:NOPASS,;\n"
    "[PP_]UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:PSD_CV_MakeLinkOfObject,VAL:PASSED,;\n"
    "\n"
    "\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:Linked,VAL:EachDevice_U1.html,;\n"
    "\n\n\n\n\n";

// The data file a run on a missing input writes: the pass record in empty sections.
const char kOnlyThePassRecord[] =
    "\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_MakeLinkOfObject,VAL:PASSED,;\n"
    "\n\n\n\n\n\n\n";

// Only prj.txt remains, so the temporary file used for the save is gone. The tool adds its own
// record, PSD_CV_MakeLinkOfObject, as InfoNumber 2, and PSD_CV_Test stays NOPASS.
TEST(FrameTool, TheSameFileAsInputAndOutput) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", Crlf(kInput));
  ToolRun run = RunTool(kTool, {tmp / "prj.txt", tmp / "prj.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kToolConsole);
  EXPECT_EQ(ReadFile(tmp / "prj.txt"), Crlf(kInputLinked));
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"prj.txt"});
}

// The output replaces the earlier file through a temporary one; it keeps the earlier mode.
TEST(FrameTool, AReplacedOutputKeepsItsMode) {
  // Masking with 07777 drops the file-type bits, so only the permission, set-id and sticky bits
  // are compared with the mode the earlier file had.
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  for (mode_t mode : {0600, 0640, 0755}) {
    WriteFile(tmp / "out.txt", "earlier");
    ASSERT_EQ(chmod((tmp / "out.txt").c_str(), mode), 0);
    ASSERT_EQ(RunTool(kTool, {tmp / "in.txt", tmp / "out.txt"}).exit_code, 0);
    struct stat info;
    ASSERT_EQ(stat((tmp / "out.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(kInputLinked));
  }
}

// The loader reports each section it could not read on stderr, but the run goes on and exits 0.
// The tool does not create the missing input file.
TEST(FrameTool, AMissingInputGivesAFileWithOnlyThePassRecord) {
  TempDir tmp;
  ToolRun run = RunTool(kTool, {tmp / "none.txt", tmp / "out.txt"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kToolConsole);
  EXPECT_EQ(run.err,
            "cUnit2File失敗\ncUL2File失敗\ncUL2File失敗\ncCon2File失敗\ncPath2File失敗\n"
            "Error: [cCon2File::Text(cUnit *u)] *** error  異常発生\n"
            "cUL2File失敗\n");
  EXPECT_EQ(ReadFile(tmp / "out.txt"), Crlf(kOnlyThePassRecord));
  EXPECT_FALSE(FileExists(tmp / "none.txt"));
}

// This is the process form of the argument check. The first line starts with "usage: " and the
// tool name, since rfind at position 0 tests for a prefix. Nothing but in.txt exists afterwards.
TEST(FrameTool, MissingOrOverlongArgumentsExitWithTwoAndTouchNothing) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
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
    EXPECT_EQ(ReadFile(in), Crlf(kInput));
  }
}

// The 256-byte third argument is accepted. This tool declares no operand, so that argument is an
// extra one outside the length check, while the 255-byte output passes.
TEST(FrameTool, ArgumentsOf255BytesAreTaken) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  const std::string out = tmp.Path() + std::string(255 - tmp.Path().size(), 'o');
  ToolRun run = RunTool(kTool, {tmp / "in.txt", out, std::string(256, 'x')});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(ReadFile(out), Crlf(kInputLinked));
}

// Each failure prints the "opened" line, the save report and the "cannot write" line with its
// reason, then exits 1. The directory and its file stay as they were.
TEST(FrameTool, AnOutputThatCannotBeWrittenExitsWithOne) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  std::filesystem::create_directory(tmp / "dir");
  WriteFile(tmp / "dir/inside", "kept");
  const std::pair<std::string, const char*> cases[] = {
      {tmp / "missing/out.txt", "No such file or directory"}, {tmp / "dir", "Is a directory"}};
  for (const auto& [out, why] : cases) {
    ToolRun run = RunTool(kTool, {tmp / "in.txt", out});
    SCOPED_TRACE(out);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.out, kToolConsole);
    EXPECT_EQ(run.err, "opened " + tmp / "in.txt" + "\n" + kToolSaveReport +
                           "Error: cannot write " + out + ": " + why + "\n");
    EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"dir", "in.txt"}));
    EXPECT_EQ(NamesIn(tmp / "dir"), std::vector<std::string>{"inside"});
    EXPECT_EQ(ReadFile(tmp / "dir/inside"), "kept");
  }
}

TEST(FrameTool, AnOutputCutShortLeavesTheEarlierFileByteForByte) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  const std::string earlier = Crlf(kOnlyThePassRecord);
  WriteFile(tmp / "out.txt", earlier);
  ToolRun run;
  // The data file needs more than 256 bytes; the console lines fit.
  WithFileSizeLimit(256, [&] { run = RunTool(kTool, {tmp / "in.txt", tmp / "out.txt"}); });
  // The console lines still appear in full, and the earlier file and in.txt are the only names
  // left.
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.out, kToolConsole);
  EXPECT_EQ(run.err, "opened " + tmp / "in.txt" + "\n" + kToolSaveReport + "Error: cannot write " +
                         tmp / "out.txt" + ": File too large\n");
  EXPECT_EQ(ReadFile(tmp / "out.txt"), earlier);
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.txt", "out.txt"}));
}

// The save writes into an existing device node rather than putting a new file in its place.
// Afterwards the node is still a character device, and no other name appears. Making a device node
// can be refused, for example without privilege, so the test is skipped then.
TEST(FrameTool, ADeviceAsOutputIsWrittenAndNotReplaced) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  // A null device of the test's own, so that a faulty save can only replace this node.
  if (mknod((tmp / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
    GTEST_SKIP() << "cannot make a device node here";
  ToolRun run = RunTool(kTool, {tmp / "in.txt", tmp / "null"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.out, kToolConsole);
  struct stat info;
  ASSERT_EQ(stat((tmp / "null").c_str(), &info), 0);
  EXPECT_TRUE(S_ISCHR(info.st_mode));
  EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"in.txt", "null"}));
}

}  // namespace
