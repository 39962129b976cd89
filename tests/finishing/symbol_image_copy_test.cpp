// Copying the symbol images: the walk of the source tree, the flattened copy, and the faults
// a copy can meet.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "finishing/copy_symbol_images.h"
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

// ASSERT_* can be used only in a void function. On failure it returns from this helper alone, and
// the calling test goes on.
void MakeDir(const std::string& path) {
  ASSERT_EQ(mkdir(path.c_str(), 0777), 0) << path;
}

// Each byte value from 0 to 255 once, then CR LF, LF, CR and three NULs, 263 bytes in all. A copy
// that changed line ends or stopped at a NUL would not match.
std::string AllBytes() {
  std::string bytes;
  for (int i = 0; i < 256; ++i)
    bytes += static_cast<char>(i);
  return bytes + "\r\n\n\r" + std::string(3, '\0');
}

// The "FILEPATH" values of a file list, in list order.
std::vector<std::string> FilePaths(cUnitList* list) {
  std::vector<std::string> paths;
  // Walks the list's units in order.
  for (cUnit* unit : *list)
    paths.push_back(unit->GetData("FILEPATH"));
  return paths;
}

// The tests do not fix the order of the walk, so whole-set comparisons use sorted copies.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// A source tree with every kind of name the copy must keep: same-named files at two levels,
// several dots, no dot, binary and empty content, and a nested sub-directory.
struct ImageSource {
  // dir ends in "/", so file and directory names can be appended to it directly.
  explicit ImageSource(const TempDir& tmp) : dir(tmp / "src/") {
    MakeDir(dir);
    MakeDir(dir + "sub");
    MakeDir(dir + "sub/deeper");
    WriteFile(dir + "a.bmp", "top a");
    WriteFile(dir + "b.bmp", "top b");
    WriteFile(dir + "a.b.bmp", "dots");
    WriteFile(dir + "README", "no extension");
    WriteFile(dir + "bin.bmp", AllBytes());
    WriteFile(dir + "empty.bmp", "");
    WriteFile(dir + "sub/a.bmp", "sub a");
    WriteFile(dir + "sub/deeper/c.bmp", "deep c");
  }
  std::string dir;
};

// Each path is the passed directory text followed by the part below it, joined with backslashes,
// e.g. src/ + "sub\\deeper\\c.bmp". Directories themselves are not listed.
TEST(SymbolImageWalk, ListsEveryFileDepthFirstWithItsDirectoryAsPassed) {
  TempDir tmp;
  ImageSource src(tmp);
  cUnitList* list = _AddSysLibFile(src.dir, "*");
  std::vector<std::string> paths = FilePaths(list);
  const std::string d = src.dir;
  EXPECT_EQ(Sorted(paths),
            Sorted({d + "a.bmp", d + "b.bmp", d + "a.b.bmp", d + "README", d + "bin.bmp",
                    d + "empty.bmp", d + "sub\\a.bmp", d + "sub\\deeper\\c.bmp"}));

  for (cUnit* unit : *list) {
    // unit->first is a head node before the data, so FTYPE is first->next and FILEPATH follows it.
    // There are exactly two data.
    ASSERT_EQ(unit->count, 2);
    EXPECT_EQ(unit->first->next->cat, "FTYPE");
    EXPECT_EQ(unit->first->next->val, "SYS");
    EXPECT_EQ(unit->first->next->next->cat, "FILEPATH");
  }

  // The files below "sub" stand together, where "sub" was met.
  auto in_sub = [&](const std::string& p) { return p.rfind(d + "sub\\", 0) == 0; };
  auto first = std::find_if(paths.begin(), paths.end(), in_sub);
  auto past = std::find_if_not(first, paths.end(), in_sub);
  EXPECT_EQ(std::count_if(past, paths.end(), in_sub), 0);
  EXPECT_EQ(past - first, 2);
}

// A missing directory and an empty one both give a list with no units.
TEST(SymbolImageWalk, MissingOrEmptyDirectoryGivesAnEmptyList) {
  TempDir tmp;
  MakeDir(tmp / "empty");
  EXPECT_EQ(_AddSysLibFile(tmp / "missing/", "*")->count, 0);
  EXPECT_EQ(_AddSysLibFile(tmp / "empty/", "*")->count, 0);
}

// "up" and "top" lead back to src, and "self" points to sub. The list must still hold each real
// file once and no path through a link.
TEST(SymbolImageWalk, LinkLoopsAreWalkedOnce) {
  TempDir tmp;
  const std::string d = tmp / "src/";
  MakeDir(d);
  MakeDir(d + "sub");
  WriteFile(d + "x.bmp", "x");
  WriteFile(d + "sub/y.bmp", "y");
  ASSERT_EQ(symlink("..", (d + "sub/up").c_str()), 0);
  ASSERT_EQ(symlink(".", (d + "sub/self").c_str()), 0);
  ASSERT_EQ(symlink(d.c_str(), (d + "top").c_str()), 0);

  cUnitList* list = _AddSysLibFile(d, "*");
  EXPECT_EQ(Sorted(FilePaths(list)), Sorted({d + "x.bmp", d + "sub\\y.bmp"}));
}

TEST(SymbolImageCopy, EveryFileLandsFlattenedUnderItsOwnNameWithItsBytes) {
  TempDir tmp;
  ImageSource src(tmp);
  const std::string base = tmp / "out/";
  // The result tree is made first, because the copy does not create the image directory, as the
  // last copy test shows.
  cPrepResult::_Make_ResultDir(base);
  const std::string images = base + "HTML/DATA/IMAGES/";

  testing::internal::CaptureStderr();
  _Copy_SymbolImageFile(src.dir, base);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  struct Expected {
    const char* name;
    std::string bytes;
  };
  // a.bmp is left out here because two source files carry that name. It is checked below.
  const std::vector<Expected> cases = {
      {"b.bmp", "top b"},      {"a.b.bmp", "dots"}, {"README", "no extension"},
      {"bin.bmp", AllBytes()}, {"empty.bmp", ""},   {"c.bmp", "deep c"},
  };
  for (const Expected& c : cases) {
    EXPECT_TRUE(FileExists(images + c.name)) << c.name;
    EXPECT_EQ(ReadFile(images + c.name), c.bytes) << c.name;
  }
  // Sub-directories are not recreated. Every file lands directly in the image directory.
  EXPECT_FALSE(FileExists(images + "sub"));
  EXPECT_FALSE(FileExists(images + "deeper"));

  // Two files named a.bmp: the one met later in the walk is the one left.
  std::vector<std::string> paths = FilePaths(_AddSysLibFile(src.dir, "*"));
  const bool sub_later = std::find(paths.begin(), paths.end(), src.dir + "sub\\a.bmp") >
                         std::find(paths.begin(), paths.end(), src.dir + "a.bmp");
  EXPECT_EQ(ReadFile(images + "a.bmp"), sub_later ? "sub a" : "top a");
}

// The copy returns 0, and the longer old content is cut away, not just partly overwritten.
TEST(SymbolImageCopy, ExistingTargetIsOverwrittenWhole) {
  TempDir tmp;
  WriteFile(tmp / "new.bmp", "new");
  WriteFile(tmp / "target.bmp", "an older and longer content");
  EXPECT_EQ(JnFileCopyReadWrite(tmp / "new.bmp", tmp / "target.bmp"), 0);
  EXPECT_EQ(ReadFile(tmp / "target.bmp"), "new");
}

// The copy still returns 0 and reports one line. The target keeps its bytes, because it is never
// written when the source cannot be read.
TEST(SymbolImageCopy, UnreadableSourceLeavesTheTargetAndIsReportedOnce) {
  TempDir tmp;
  WriteFile(tmp / "target.bmp", "kept");
  testing::internal::CaptureStderr();
  EXPECT_EQ(JnFileCopyReadWrite(tmp / "missing.bmp", tmp / "target.bmp"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "cannot copy " + tmp / "missing.bmp" + " to " + tmp / "target.bmp\n");
  EXPECT_EQ(ReadFile(tmp / "target.bmp"), "kept");
}

// Two cases where the source contains the image directory itself: first IMAGES given with
// backslashes, then the whole base. In both, a.bmp would be copied onto itself. It must keep its
// content, and nothing is reported.
TEST(SymbolImageCopy, ImageDirectoryInsideTheResultTreeKeepsItsFiles) {
  TempDir tmp;
  const std::string base = tmp / "out/";
  cPrepResult::_Make_ResultDir(base);
  const std::string images = base + "HTML/DATA/IMAGES/";
  WriteFile(images + "a.bmp", "already here");

  testing::internal::CaptureStderr();
  _Copy_SymbolImageFile(base + "HTML\\DATA\\IMAGES\\", base);
  _Copy_SymbolImageFile(base, base);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ReadFile(images + "a.bmp"), "already here");
}

// Without the result tree, each file gives its own "cannot copy" line, two files giving two lines,
// and the directory is not created.
TEST(SymbolImageCopy, MissingImageDirectoryIsReportedOncePerFile) {
  TempDir tmp;
  const std::string src = tmp / "src/";
  MakeDir(src);
  WriteFile(src + "a.bmp", "a");
  WriteFile(src + "b.bmp", "b");

  testing::internal::CaptureStderr();
  _Copy_SymbolImageFile(src, tmp / "nosite/");
  std::string errors = testing::internal::GetCapturedStderr();
  const std::string images = tmp / "nosite/HTML/DATA/IMAGES/";
  for (const char* name : {"a.bmp", "b.bmp"}) {
    const std::string line = "cannot copy " + src + name + " to " + images + name + "\n";
    EXPECT_NE(errors.find(line), std::string::npos) << errors;
  }
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 2);
}

// The operands are the input file, the output file, the source directory and the base of the
// result tree.
TEST(CopySymbolImageFileTool, CopiesIntoTheResultTreeAndRecordsItsPass) {
  TempDir tmp;
  ImageSource src(tmp);
  cPrepResult::_Make_ResultDir(tmp / "out/");
  ASSERT_TRUE(WriteEmptyProject(tmp / "in.txt"));
  auto run =
      RunTool("CV_CopySymbolImageFile", {tmp / "in.txt", tmp / "out.txt", src.dir, tmp / "out/"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Reports(run.err), "");
  EXPECT_EQ(ReadFile(tmp / "out/HTML/DATA/IMAGES/c.bmp"), "deep c");
  EXPECT_EQ(ReadFile(tmp / "out/HTML/DATA/IMAGES/bin.bmp"), AllBytes());
  EXPECT_NE(ReadFile(tmp / "out.txt").find("PSD_CV_CopySymbolImageFile"), std::string::npos);
}

// A missing source gives an empty walk, so nothing is copied or reported. The run still exits 0.
TEST(CopySymbolImageFileTool, MissingSourceCopiesNothingAndSaysNothing) {
  TempDir tmp;
  cPrepResult::_Make_ResultDir(tmp / "out/");
  ASSERT_TRUE(WriteEmptyProject(tmp / "in.txt"));
  auto run = RunTool("CV_CopySymbolImageFile",
                     {tmp / "in.txt", tmp / "out.txt", tmp / "nothing/", tmp / "out/"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Reports(run.err), "");
  EXPECT_TRUE(std::filesystem::is_empty(tmp / "out/HTML/DATA/IMAGES"));
}

}  // namespace
