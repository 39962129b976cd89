// The input data file under faults: one that exists but cannot be read, a pipe or FIFO, a file
// replaced while it is read, and memory that runs out. A run either writes a whole output built
// from the whole input, or writes nothing, keeps the earlier file byte for byte, reports why
// and exits 1.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/board_generator.h"
#include "tests/robustness/bounded_run.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::NamesIn;
using testing_support::ReadFile;
using testing_support::RunOptions;
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::WriteFile;

// Its step reads every unit's "KEY" and adds "Linked", so the output shows what was read.
const char kTool[] = "CV_MakeLinkOfObject";

// A small project with lines in every section.
const std::string kProject =
    "\r\n[PP_]UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:NAME,VAL:board,;\r\n\r\n"
    "[FL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:FILEPATH,VAL:a.bmp,;\r\n\r\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1,;\r\n"
    "[UL_]UnitNumber:0,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:TYPE,VAL:Ref,;\r\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:U1.1,;\r\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:TYPE,VAL:Pin,;\r\n"
    "[UL_]UnitNumber:1,UnitACT:NON,InfoNumber:2,ACT:NotHit,CAT:DEVKEY,VAL:U1,;\r\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:N1,;\r\n"
    "[UL_]UnitNumber:2,UnitACT:NON,InfoNumber:1,ACT:NotHit,CAT:TYPE,VAL:Net,;\r\n\r\n"
    "[CL_]KEY_A:U1.1,KEY_B:N1,CON_A:U1.1,CON_B:N1,AGAIN:false,;\r\n\r\n"
    "[PL_]PLKEY:U1,PLKEY:U1.1,PLKEY:N1,;\r\n\r\n"
    "[RL_]UnitNumber:0,ULNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:RTYPE,VAL:X,;\r\n\r\n"
    "[ARL]UnitNumber:0,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:RESULT,VAL:OK,;\r\n\r\n";

// What the tool writes for `input` when nothing goes wrong.
std::string OrdinaryOutput(const std::string& input) {
  TempDir tmp;
  WriteFile(tmp / "in.dat", input);
  ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "out.dat"});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return ReadFile(tmp / "out.dat");
}

// ---- An input that exists but cannot be read ----

struct UnreadableCase {
  const char* name;
  // Makes the input in `dir` and gives its path.
  std::string (*make)(const TempDir& dir);
  bool as_nobody;
  const char* reason;  // in the report
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
  *os << c.name;
}

class UnreadableInput : public testing::TestWithParam<UnreadableCase> {};

// Run in place, so that a run which took the input for a missing one would save an empty
// project over it.
TEST_P(UnreadableInput, EndsTheRunWithoutWritingAnything) {
  const UnreadableCase& c = GetParam();
  TempDir tmp;
  std::filesystem::permissions(tmp.Path(), std::filesystem::perms::all);  // nobody may write
  std::string input = c.make(tmp);
  std::string output = std::filesystem::is_regular_file(input) ? input : tmp / "out.dat";
  WriteFile(tmp / "out.dat", "earlier\r\n");
  std::string earlier = ReadFile(output);
  std::vector<std::string> names = NamesIn(tmp.Path());

  RunOptions options;
  options.seconds = 60;
  // Root may read every file: the run that must meet the file's rights runs as nobody.
  if (c.as_nobody && geteuid() == 0)
    options.launcher = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
  ToolRun run = RunTool(kTool, {input, output}, options);

  EXPECT_EQ(run.exit_code, 1) << run.err;
  EXPECT_NE(run.err.find("Error: cannot read " + input + ": " + c.reason + "\n"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(run.out, std::string(kTool) + " st:\n");
  EXPECT_EQ(ReadFile(output), earlier);
  EXPECT_EQ(NamesIn(tmp.Path()), names);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, UnreadableInput,
    testing::Values(
        UnreadableCase{"Directory",
                       [](const TempDir& dir) {
                         std::filesystem::create_directory(dir / "in.dat");
                         return dir / "in.dat";
                       },
                       false, "Is a directory"},
        // Run as nobody: root may read a file without rights.
        UnreadableCase{"NoRightToRead",
                       [](const TempDir& dir) {
                         WriteFile(dir / "in.dat", kProject);
                         chmod((dir / "in.dat").c_str(), 0200);
                         return dir / "in.dat";
                       },
                       true, "Permission denied"},
        // The kernel answers a read at address 0 of a process's memory with an I/O error.
        UnreadableCase{"InputOutputError", [](const TempDir&) { return std::string("/proc/self/mem"); },
                       false, "Input/output error"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Inputs that can be read only once ----

// Writes `content` into the FIFO at `path` from a thread of its own: the open waits for the
// tool's open, and the tool reads to the end when the thread closes it.
class FifoWriter {
 public:
  FifoWriter(const std::string& path, const std::string& content)
      : thread_([path, content] {
          std::ofstream out(path, std::ios::binary);
          out.write(content.data(), static_cast<std::streamsize>(content.size()));
        }) {}
  ~FifoWriter() {
    // A tool that never opened the FIFO leaves the writer waiting: open it to let it go.
    thread_.join();
  }

 private:
  std::thread thread_;
};

TEST(OnceReadableInput, AFifoIsReadWholeThroughOneOpen) {
  TempDir tmp;
  std::string want = OrdinaryOutput(kProject);
  ASSERT_EQ(mkfifo((tmp / "in.fifo").c_str(), 0600), 0);
  ToolRun run;
  {
    FifoWriter writer(tmp / "in.fifo", kProject);
    robustness::Limits limits;
    limits.seconds = 60;
    run = robustness::RunBounded(kTool, {tmp / "in.fifo", tmp / "out.dat"}, limits);
  }
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadFile(tmp / "out.dat"), want);
}

TEST(OnceReadableInput, StandardInputFromAPipeIsReadWhole) {
  TempDir tmp;
  std::string want = OrdinaryOutput(kProject);
  RunOptions options;
  options.seconds = 60;
  options.stdin_text = kProject;
  ToolRun run = RunTool(kTool, {"/dev/stdin", tmp / "out.dat"}, options);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadFile(tmp / "out.dat"), want);
}

// Another tool's save landing while the input is read: the model is of one file or the other,
// never of both. The input is replaced again and again while the tool runs, many times over.
TEST(OnceReadableInput, AFileReplacedWhileItIsReadGivesTheModelOfOneOfTheTwo) {
  TempDir tmp;
  BoardSpec spec;
  spec.parts = 300;
  std::filesystem::create_directory(tmp / "a");
  std::filesystem::create_directory(tmp / "b");
  std::string a = GenerateBoard(spec, tmp / "a/").data_file;
  spec.seed = 2;
  std::string b = GenerateBoard(spec, tmp / "b/").data_file;
  std::string from_a = OrdinaryOutput(ReadFile(a));
  std::string from_b = OrdinaryOutput(ReadFile(b));
  ASSERT_NE(from_a, from_b);

  std::atomic<bool> running{true};
  std::thread replacer([&] {
    for (int i = 0; running; ++i) {
      std::filesystem::copy_file(i % 2 ? a : b, tmp / "next.dat",
                                 std::filesystem::copy_options::overwrite_existing);
      std::filesystem::rename(tmp / "next.dat", tmp / "in.dat");
    }
  });
  int mixed = 0;
  for (int run = 0; run < 20; ++run) {
    while (!std::filesystem::exists(tmp / "in.dat")) std::this_thread::yield();
    ToolRun result = robustness::RunBounded(kTool, {tmp / "in.dat", tmp / "out.dat"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    std::string got = ReadFile(tmp / "out.dat");
    if (got != from_a && got != from_b) ++mixed;
  }
  running = false;
  replacer.join();
  EXPECT_EQ(mixed, 0) << "runs whose output is of neither file";
}

// ---- Values from outside that would forge records ----

// An operand becomes part of a value ("SymbolFile" = prefix + bitmap): a "," or a line end in
// it, written raw, would give the next tool a unit that no one made.
TEST(ForgedRecords, AnOperandWithCommasOrLineEndsMakesNoUnitForTheNextTool) {
  for (const std::string prefix :
       {"img,UnitNumber:9,CAT:KEY,VAL:INJECTED",
        "img\r\n[UL_]UnitNumber:9,UnitACT:NON,InfoNumber:0,ACT:NotHit,CAT:KEY,VAL:INJECTED,;"}) {
    TempDir tmp;
    WriteFile(tmp / "in.dat", kProject);
    ToolRun first = RunTool("CV_MakeLinkOfSymbol", {tmp / "in.dat", tmp / "mid.dat", prefix});
    EXPECT_EQ(first.exit_code, 0) << first.err;
    EXPECT_NE(first.err.find("[UL_] KEY U1, CAT SymbolFile: VAL held CR, LF or \",\""),
              std::string::npos)
        << first.err;
    ToolRun next = RunTool(kTool, {tmp / "mid.dat", tmp / "out.dat"});
    EXPECT_EQ(next.exit_code, 0) << next.err;
    std::string out = ReadFile(tmp / "out.dat");
    EXPECT_EQ(out.find("EachDevice_INJECTED"), std::string::npos) << prefix;
    EXPECT_EQ(out.find("[UL_]UnitNumber:3,"), std::string::npos) << "a fourth unit: " << prefix;
  }
}

// ---- Memory that runs out ----

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressLimitsWork = false;  // the sanitizer reserves terabytes of shadow
#else
constexpr bool kAddressLimitsWork = true;
#endif

// Under every address-space limit from too little to enough, a run in place either ends as
// an unlimited run does, or ends with its report and exit 1 and leaves the file as it was:
// never an output of what part of a load, step or save gave.
TEST(MemoryLimit, EndsTheRunWholeOrLeavesTheFileAsItWas) {
  if (!kAddressLimitsWork) GTEST_SKIP() << "address-space limits do not work under the sanitizer";
  TempDir tmp;
  BoardSpec spec;
  spec.parts = 1000;  // a data file of 9 MB that needs about 60 MB
  std::string board = GenerateBoard(spec, tmp.Path()).data_file;
  std::string input = ReadFile(board);
  std::string whole = OrdinaryOutput(input);
  int failed = 0;
  int ended = 0;
  for (long long megabytes = 16; megabytes <= 96; megabytes += 4) {
    WriteFile(tmp / "in.dat", input);
    RunOptions options;
    options.seconds = 120;
    options.max_address_bytes = megabytes << 20;
    ToolRun run = RunTool(kTool, {tmp / "in.dat", tmp / "in.dat"}, options);
    std::string got = ReadFile(tmp / "in.dat");
    if (run.exit_code == 0) {
      ++ended;
      EXPECT_EQ(got, whole) << megabytes << " MB";
      continue;
    }
    ++failed;
    EXPECT_EQ(run.exit_code, 1) << megabytes << " MB: " << run.err;
    EXPECT_NE(run.err.find("Error: out of memory: the run ends and " + tmp / "in.dat" +
                           " is not written\n"),
              std::string::npos)
        << megabytes << " MB: " << run.err;
    EXPECT_EQ(run.out.find(" ed:"), std::string::npos) << megabytes << " MB";
    EXPECT_TRUE(got == input) << megabytes << " MB: the file was changed";
  }
  EXPECT_GT(failed, 0) << "no limit was too small";
  EXPECT_GT(ended, 0) << "no limit was large enough";
  std::vector<std::string> left = NamesIn(tmp.Path());
  EXPECT_EQ(left, (std::vector<std::string>{"board.dat", "images", "in.dat", "library.db"}));
}

}  // namespace
