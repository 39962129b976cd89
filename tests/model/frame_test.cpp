// The step-tool frame run in process around steps of the tests' own: the order of load, step,
// pass record and save; the arguments it refuses; and the exit codes.
#include <gtest/gtest.h>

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
using model_fixtures::KeysOf;
using testing_support::CapturedErrorBoxes;
using testing_support::Crlf;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

struct FrameRun {
  int exit_code = -1;
  Console console;
};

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

const char kInput[] =
    "\n"
    "[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:PSD_CV_Earlier,VAL:PASSED,;\n"
    "[PP_]UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:PSD_CV_Test,VAL:NOPASS,;\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1,;\n";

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

TEST(Frame, AStepThatFailsStillEndsWithThePassRecord) {
  TempDir tmp;
  StepTool tool{"CV_Test", {}, [](const ProjectRoots&, const std::vector<std::string>&) {
                  // What a failed step leaves: a report, and the run goes on.
                  platform::ShowErrorBox("[step] *** error  異常発生\n");
                }};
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

TEST(Frame, MissingOrOverlongArgumentsStopBeforeAnythingIsReadOrWritten) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  const std::string in = tmp / "in.txt";
  const std::string out = tmp / "out.txt";
  const std::string long_arg(256, 'a');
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

TEST(Frame, AnOutputThatCannotBeWrittenEndsWithExitCodeOne) {
  TempDir tmp;
  WriteFile(tmp / "in.txt", Crlf(kInput));
  StepTool tool{"CV_Test", {}, [](const ProjectRoots&, const std::vector<std::string>&) {}};
  CapturedErrorBoxes boxes;
  FrameRun run = RunFrame(tool, {tmp / "in.txt", tmp / "missing/out.txt"});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(run.console.out, "CV_Test st:\nCV_Test ed:\n");
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"[cPrjCtrl::Load_SysLibIndex()] *** error  異常発生\n"});
  EXPECT_FALSE(FileExists(tmp / "missing"));
}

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
