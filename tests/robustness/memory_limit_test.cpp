// Every tool under a limit of address space (as `ulimit -v` sets) that it fits in: a small
// board under 900000 KiB, and the benchmark's N board under three times the tool's own peak
// resident memory. A run under the limit must do what the same run without it does: exit 0
// between its "st:" and "ed:" lines, say the same on the error stream and leave the same files,
// byte for byte. A run that died, or saved what a load cut short by the limit left, would not.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "bench/board_generator.h"
#include "tests/support/test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunOptions;
using testing_support::TempDir;
using testing_support::ToolRun;

// A board made once per test program: data file, parts library and symbol images.
struct Board {
  std::unique_ptr<TempDir> dir;
  BoardFiles files;
};

const BoardFiles& MadeBoard(Board& board, int parts, int pins) {
  if (!board.dir) {
    board.dir = std::make_unique<TempDir>();
    BoardSpec spec;
    spec.parts = parts;
    spec.pins_per_part = pins;
    board.files = GenerateBoard(spec, board.dir->Path());
  }
  return board.files;
}

const BoardFiles& SmallBoard() {  // 38 units
  static Board board;
  return MadeBoard(board, 10, 2);
}

const BoardFiles& BenchmarkBoard() {  // the benchmark's N board: 30968 units, 23 MB
  static Board board;
  return MadeBoard(board, 2500, 8);
}

struct ToolCase {
  const char* tool;
  // The operands after the two data files, for a run that writes below `run` (ends with "/").
  std::function<std::vector<std::string>(const BoardFiles&, const std::string& run)> operands;
};

void PrintTo(const ToolCase& c, std::ostream* os) {
  *os << c.tool;
}

using Operands = std::vector<std::string>;

const std::vector<ToolCase> kTools = {
    {"CV_PinAssignACycIII", [](const BoardFiles& b, auto&) { return Operands{b.library}; }},
    {"CV_PinAssign", [](const BoardFiles& b, auto&) { return Operands{b.library}; }},
    {"CV_OutTXTAllResultListHTML",
     [](auto&, const std::string& r) { return Operands{r + "all.html"}; }},
    {"CV_OutTXTUnitListTop", [](auto&, const std::string& r) { return Operands{r + "top.html"}; }},
    {"CV_AddColFilter", [](auto&, auto&) { return Operands{}; }},
    {"CV_CopySymbolImageFile",
     [](const BoardFiles& b, const std::string& r) {
       return Operands{b.image_dir, r + "site/"};
     }},
    {"CV_OutputCSS", [](auto&, const std::string& r) { return Operands{r + "style1.css"}; }},
    {"CV_MakeLinkOfSymbol", [](auto&, auto&) { return Operands{"..\\IMAGES\\"}; }},
    {"CV_MakeResultDir", [](auto&, const std::string& r) { return Operands{r + "result\\"}; }},
    {"CV_BrowseResult", [](auto&, const std::string& r) { return Operands{r + "all.html"}; }},
    {"CV_MakeLinkOfObject", [](auto&, auto&) { return Operands{}; }},
};

// Every directory and file below `dir`, a file with its bytes.
std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    std::string name = fs::relative(entry.path(), dir).string();
    entries[name] = entry.is_directory() ? "(directory)" : testing_support::ReadFile(entry.path());
  }
  return entries;
}

// The names of the entries that differ, for the failure message.
std::string Differences(const std::map<std::string, std::string>& got,
                        const std::map<std::string, std::string>& want) {
  std::string names;
  for (const auto& [name, bytes] : want) {
    auto it = got.find(name);
    if (it == got.end())
      names += " missing:" + name;
    else if (it->second != bytes)
      names += " " + name + "(" + std::to_string(it->second.size()) + " bytes, not " +
               std::to_string(bytes.size()) + ")";
  }
  for (const auto& [name, bytes] : got)
    if (want.count(name) == 0) names += " extra:" + name;
  return names;
}

// One tool on one board, run in the same directory without a limit and then under the limit
// that `limit_for` gives for the unlimited run's peak resident bytes.
void ExpectTheSameRunUnderALimit(const ToolCase& c, const BoardFiles& board,
                                 const std::function<long long(long long)>& limit_for) {
  TempDir dir;
  // A viewer that opens nothing, for CV_BrowseResult.
  testing_support::WriteFile(dir / "xdg-open", "#!/bin/sh\nexit 0\n");
  chmod((dir / "xdg-open").c_str(), 0755);
  const std::string run_dir = dir / "run/";
  std::vector<std::string> args = {board.data_file, run_dir + "out.dat"};
  for (const std::string& operand : c.operands(board, run_dir))
    args.push_back(operand);
  auto fresh_run_dir = [&] {
    fs::remove_all(run_dir);
    fs::create_directories(run_dir + "site/HTML/DATA/IMAGES");
  };
  RunOptions options;
  options.path_prefix = dir.Path();
  options.seconds = 300;  // only a hang comes near it

  fresh_run_dir();
  ToolRun free_run = testing_support::RunTool(c.tool, args, options);
  ASSERT_EQ(free_run.exit_code, 0) << free_run.err;
  const auto free_files = Snapshot(run_dir);
  // The largest peak of the tools this process has waited for: under CTest, which runs each
  // test in a process of its own, the peak of this one run.
  struct rusage children {};
  getrusage(RUSAGE_CHILDREN, &children);
  const long long peak = static_cast<long long>(children.ru_maxrss) * 1024;

  fresh_run_dir();
  options.max_address_bytes = limit_for(peak);
  ToolRun limited = testing_support::RunTool(c.tool, args, options);

  const std::string tool = c.tool;
  const std::string where = " (" + std::to_string(options.max_address_bytes / 1024) +
                            " KiB of address space; peak without a limit " +
                            std::to_string(peak / 1024) + " KiB)";
  EXPECT_EQ(limited.exit_code, 0) << limited.err << where;
  EXPECT_EQ(limited.out.rfind(tool + " st:\n", 0), 0u) << limited.out << where;
  EXPECT_TRUE(limited.out.size() >= tool.size() + 5 &&
              limited.out.compare(limited.out.size() - tool.size() - 5, std::string::npos,
                                  tool + " ed:\n") == 0)
      << limited.out << where;
  EXPECT_EQ(limited.out, free_run.out) << where;
  EXPECT_EQ(limited.err, free_run.err) << where;
  const auto limited_files = Snapshot(run_dir);
  EXPECT_TRUE(limited_files == free_files) << Differences(limited_files, free_files) << where;
}

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_UNDER_ADDRESS_SANITIZER() \
  GTEST_SKIP() << "the address sanitizer reserves more address space than these limits"
#else
#define SKIP_UNDER_ADDRESS_SANITIZER() (void)0
#endif

class SmallBoardUnder900000KiB : public testing::TestWithParam<ToolCase> {};

TEST_P(SmallBoardUnder900000KiB, RunsAsWithoutALimit) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  ExpectTheSameRunUnderALimit(GetParam(), SmallBoard(), [](long long) { return 900000LL * 1024; });
}

class BenchmarkBoardUnderThreeTimesItsPeak : public testing::TestWithParam<ToolCase> {};

TEST_P(BenchmarkBoardUnderThreeTimesItsPeak, RunsAsWithoutALimit) {
  SKIP_UNDER_ADDRESS_SANITIZER();
  ExpectTheSameRunUnderALimit(GetParam(), BenchmarkBoard(),
                              [](long long peak) { return 3 * peak; });
}

std::string ToolName(const testing::TestParamInfo<ToolCase>& info) {
  return info.param.tool;
}

INSTANTIATE_TEST_SUITE_P(EveryTool, SmallBoardUnder900000KiB, testing::ValuesIn(kTools), ToolName);
INSTANTIATE_TEST_SUITE_P(EveryTool, BenchmarkBoardUnderThreeTimesItsPeak, testing::ValuesIn(kTools),
                         ToolName);

}  // namespace
