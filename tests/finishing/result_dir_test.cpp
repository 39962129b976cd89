// The result directory tree: new, existing and blocked bases, and the tool around it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "finishing/make_result_dir.h"
#include "tests/finishing/project_file.h"
#include "tests/support/test_support.h"

namespace {

using finishing_test::Reports;
using finishing_test::WriteEmptyProject;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::WriteFile;

// stat follows symbolic links. A missing path and a plain file both give false.
bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Captures what the tree maker writes to stderr and returns it, so tests can compare its error
// lines exactly.
std::string MakeTreeCapturingErrors(const std::string& base) {
  testing::internal::CaptureStderr();
  cPrepResult::_Make_ResultDir(base);
  return testing::internal::GetCapturedStderr();
}

// A base ending in "/" gets the base directory and three nested levels below it, with nothing
// reported.
TEST(ResultDirectoryTree, NewBaseGetsAllFourLevels) {
  TempDir tmp;
  std::string errors = MakeTreeCapturingErrors(tmp / "site/");
  EXPECT_EQ(errors, "");
  EXPECT_TRUE(IsDirectory(tmp / "site"));
  EXPECT_TRUE(IsDirectory(tmp / "site/HTML"));
  EXPECT_TRUE(IsDirectory(tmp / "site/HTML/DATA"));
  EXPECT_TRUE(IsDirectory(tmp / "site/HTML/DATA/IMAGES"));
}

// A base written with backslashes must make the same tree as the forward-slash form.
TEST(ResultDirectoryTree, BaseWrittenWithBackslashesNamesTheSameTree) {
  TempDir tmp;
  EXPECT_EQ(MakeTreeCapturingErrors(tmp.Path() + "site\\"), "");
  EXPECT_TRUE(IsDirectory(tmp / "site/HTML/DATA/IMAGES"));
}

// Making the tree again must report nothing and must leave files already inside it untouched.
TEST(ResultDirectoryTree, ExistingTreeIsKeptWithItsContent) {
  TempDir tmp;
  cPrepResult::_Make_ResultDir(tmp / "site/");
  WriteFile(tmp / "site/HTML/DATA/IMAGES/a.bmp", "BM");
  EXPECT_EQ(MakeTreeCapturingErrors(tmp / "site/"), "");
  EXPECT_EQ(ReadFile(tmp / "site/HTML/DATA/IMAGES/a.bmp"), "BM");
}

// Each level is still tried after its parent failed, so there is one line per level, four in all.
// Each path ends in "/" as the maker built it. No missing parent is created.
TEST(ResultDirectoryTree, BaseInMissingDirectoryReportsEachLevelOnceAndMakesNoParent) {
  TempDir tmp;
  std::string base = tmp / "missing/site/";
  std::string errors = MakeTreeCapturingErrors(base);
  EXPECT_EQ(errors, "cannot make directory " + base + "\n" +  //
                        "cannot make directory " + base + "HTML/\n" + "cannot make directory " +
                        base + "HTML/DATA/\n" + "cannot make directory " + base +
                        "HTML/DATA/IMAGES/\n");
  EXPECT_FALSE(FileExists(tmp / "missing"));
}

// A plain file named HTML counts as made, so there is no line for it. DATA and IMAGES cannot be
// made below a file, which gives two lines. The file's content is kept.
TEST(ResultDirectoryTree, PlainFileCountsAsMadeAndBlocksTheLevelsBelow) {
  TempDir tmp;
  ASSERT_EQ(mkdir((tmp / "site").c_str(), 0777), 0);
  WriteFile(tmp / "site/HTML", "not a directory");
  std::string errors = MakeTreeCapturingErrors(tmp / "site/");
  EXPECT_EQ(errors, "cannot make directory " + tmp / "site/HTML/DATA/\n" +
                        "cannot make directory " + tmp / "site/HTML/DATA/IMAGES/\n");
  EXPECT_EQ(ReadFile(tmp / "site/HTML"), "not a directory");
}

// The level names are appended to the base text as they are. For "site" with no closing slash,
// this gives a directory site and, next to it, siteHTML/DATA/IMAGES.
TEST(ResultDirectoryTree, BaseWithoutClosingSeparatorPutsTheTreeBesideIt) {
  TempDir tmp;
  EXPECT_EQ(MakeTreeCapturingErrors(tmp / "site"), "");
  EXPECT_TRUE(IsDirectory(tmp / "site"));
  EXPECT_TRUE(IsDirectory(tmp / "siteHTML/DATA/IMAGES"));
  EXPECT_FALSE(FileExists(tmp / "site/HTML"));
}

// JnMkDir makes one level at a time. An existing file or directory gives no error and stays as it
// is. A path whose parent is missing gives one line and creates no parent.
TEST(MakeOneDirectory, ExistingPathOfAnyKindIsLeftAndNewOneIsMadeWithoutParents) {
  TempDir tmp;
  WriteFile(tmp / "file", "x");
  testing::internal::CaptureStderr();
  JnMkDir(tmp / "file");
  JnMkDir(tmp / "new");
  JnMkDir(tmp.Path());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ReadFile(tmp / "file"), "x");
  EXPECT_TRUE(IsDirectory(tmp / "new"));

  testing::internal::CaptureStderr();
  JnMkDir(tmp / "a/b");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot make directory " + tmp / "a/b\n");
  EXPECT_FALSE(FileExists(tmp / "a"));
}

// The third operand is the base of the tree. The pass record must appear in the output data file.
TEST(MakeResultDirTool, MakesTheTreeAndRecordsItsPass) {
  TempDir tmp;
  ASSERT_TRUE(WriteEmptyProject(tmp / "in.txt"));
  auto run = RunTool("CV_MakeResultDir", {tmp / "in.txt", tmp / "out.txt", tmp / "site/"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Reports(run.err), "");
  EXPECT_EQ(run.out, "CV_MakeResultDir st:\nCV_MakeResultDir ed:\n");
  EXPECT_TRUE(IsDirectory(tmp / "site/HTML/DATA/IMAGES"));
  EXPECT_NE(ReadFile(tmp / "out.txt").find("PSD_CV_MakeResultDir"), std::string::npos);
}

// The four failed levels are reported, yet the run still exits 0 and records its pass.
TEST(MakeResultDirTool, BlockedBaseIsReportedAndTheRunStillPasses) {
  TempDir tmp;
  ASSERT_TRUE(WriteEmptyProject(tmp / "in.txt"));
  auto run = RunTool("CV_MakeResultDir", {tmp / "in.txt", tmp / "out.txt", tmp / "no/site/"});
  EXPECT_EQ(run.exit_code, 0);
  const std::string base = tmp / "no/site/";
  EXPECT_EQ(Reports(run.err), "cannot make directory " + base + "\n" +  //
                                  "cannot make directory " + base + "HTML/\n" +
                                  "cannot make directory " + base + "HTML/DATA/\n" +
                                  "cannot make directory " + base + "HTML/DATA/IMAGES/\n");
  EXPECT_NE(ReadFile(tmp / "out.txt").find("PSD_CV_MakeResultDir"), std::string::npos);
}

// Without the base operand the tool exits with 2 and writes no output file.
TEST(MakeResultDirTool, MissingOperandIsRefused) {
  TempDir tmp;
  auto run = RunTool("CV_MakeResultDir", {tmp / "in.txt", tmp / "out.txt"});
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_FALSE(FileExists(tmp / "out.txt"));
}

}  // namespace
