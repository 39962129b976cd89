// The fuzz targets' checks on the ordinary build: every seed of fuzz/corpus/<target>/ and
// every input that a fuzz run found (tests/robustness/fuzz_findings/<target>/, one file per
// finding, named for what it broke) must pass the check of its target.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "fuzz/checks.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::CapturedErrorBoxes;
using testing_support::ReadFile;
using testing_support::SourceDir;
using testing_support::TempDir;

namespace fs = std::filesystem;

struct Target {
  const char* name;
  std::function<std::string(const std::string& input, const std::string& dir)> check;
};

// Names the case in the test list, instead of its bytes.
void PrintTo(const Target& c, std::ostream* out) {
  *out << c.name;
}

const Target kTargets[] = {
    {"data_file", fuzz::CheckDataFile},
    {"unit_table",
     [](const std::string& in, const std::string&) { return fuzz::CheckUnitTable(in); }},
    {"rule_filter",
     [](const std::string& in, const std::string&) { return fuzz::CheckRuleFilter(in); }},
    {"unit_sort",
     [](const std::string& in, const std::string&) { return fuzz::CheckUnitSort(in); }},
    {"family_judge",
     [](const std::string& in, const std::string&) { return fuzz::CheckFamilyJudge(in); }},
};

std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code missing;
  for (const auto& entry : fs::directory_iterator(dir, missing))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

class FuzzCases : public ::testing::TestWithParam<Target> {};

TEST_P(FuzzCases, SeedsAndFindingsPassTheirCheck) {
  const Target& target = GetParam();
  const fs::path source = SourceDir();
  std::vector<fs::path> seeds = FilesIn(source / "fuzz/corpus" / target.name);
  std::vector<fs::path> findings = FilesIn(source / "tests/robustness/fuzz_findings" / target.name);
  ASSERT_FALSE(seeds.empty()) << "no seed corpus for " << target.name;
  seeds.insert(seeds.end(), findings.begin(), findings.end());
  CapturedErrorBoxes boxes;
  for (const fs::path& input : seeds) {
    TempDir scratch;
    EXPECT_EQ(target.check(ReadFile(input.string()), scratch.Path()), "") << input;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCases, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
