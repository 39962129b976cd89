// The style sheet of the result site, byte for byte.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "finishing/output_css.h"
#include "tests/finishing/project_file.h"
#include "tests/support/test_support.h"

namespace {

using finishing_test::Reports;
using finishing_test::WriteEmptyProject;
using testing_support::Crlf;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::RunTool;
using testing_support::TempDir;
using testing_support::WriteFile;

// The sheet as the pages expect it, before the line ends become CR LF: declarations stand
// two blanks apart, the first line holds the a:hover, sampleB and html rules.
const std::string kStyleSheet =
    "a:hover { color:#ff0000; position:relative; top:1; left:1; }"
    ".sampleB{ border:solid 0px #dddddd; }"
    "html{ font-family: \"Ubuntu\", Helvetica, Arial, sans-serif;  }\n"
    ".TREE_PIN {  font-size: xx-small;  padding: 1px;  font-stretch: condensed;  "
    "color: #000000;  }\n"
    ".TREE_REF {  font-size: xx-small;  padding: 1px;  font-stretch: condensed;  "
    "font-weight: bold;  color: #000000;  }\n"
    "table {  font-size: xx-small;  border-collapse: collapse;  padding: 1px;  "
    "border-top: solid 1px #000000;  border-left: solid 1px #000000;  "
    "font-stretch: condensed;  background-color: #ffffff;  color: #000000;  }\n"
    "th {  font-size: xx-small;  white-space: nowrap;  padding: 1px;  "
    "border-right: solid 1px #000000;  border-bottom: solid 1px #000000;  "
    "font-stretch: condensed;  background-color: #ccccff;  color: #000000;  }\n"
    "td {  font-size: xx-small;  text-align: left;  white-space: nowrap;  "
    "border-right: solid 1px #000000;  border-bottom: solid 1px #000000;  }\n"
    ".ROW_NG {  font-size: x-small;  padding: 1px;  font-stretch: condensed;  "
    "background-color: #FFCCFF;  color: #000000;  }\n"
    ".OK {  font-size: xx-small;  text-align: center;  padding: 1px;  "
    "font-stretch: condensed;  background-color: #9CA7E2;  color: #000000;  }\n"
    ".NG {  font-size: xx-small;  text-align: center;  padding: 1px;  "
    "font-stretch: condensed;  background-color: #FF0037;  color: #FFFFFF;  }\n"
    ".Warning {  font-size: xx-small;  text-align: center;  padding: 1px;  "
    "font-stretch: condensed;  background-color: #F4FA25;  color: #000000;  }\n"
    ".NON {  font-size: xx-small;  text-align: center;  padding: 1px;  "
    "font-stretch: condensed;  background-color: #ffffff;  color: #cccccc;  }\n"
    ".NORM {  font-size: xx-small;  padding: 1px;  font-stretch: condensed;  "
    "background-color: #ffffff;  color: #000000;  }\n"
    "#wrap { font-size: xx-small;  width:1280px;  text-align:left;  }\n"
    "#header {  font-size: xx-small;  width:1280px;  border-bottom:solid 1px #dddddd;  "
    "text-align:center;  }\n"
    "#mainWrap{  font-size: xx-small;  width:1140px;  border-left:solid 1px #dddddd;  "
    "float:right;  }\n"
    "#sideWrap{  font-size: xx-small;  width:100px;  float:left;  }\n"
    "#footer {  font-size: xx-small;  width:1280px;  border-top:solid 1px #dddddd;  "
    "margin:0 10px;  text-align:center;  margin:20px;  padding:20px;  }\n"
    ".clear{ clear:both; }\n"
    ".clear hr{ display:none; }\n";

// These checks guard the expected text itself. An accidental edit to kStyleSheet would change its
// size or its line count, so it could not match a changed sheet by chance.
TEST(StyleSheet, ExpectedTextHasTheKnownSize) {
  EXPECT_EQ(kStyleSheet.size(), 2249u);
  // After Crlf, the 19 line feeds add 19 CR bytes, giving 2268 bytes. The trailing "<br>\r\n" adds
  // 6 more, so the file holds 2274 bytes.
  EXPECT_EQ(std::count(kStyleSheet.begin(), kStyleSheet.end(), '\n'), 19);
}

// The file holds the sheet with CR LF line ends, followed by a closing "<br>" line.
TEST(StyleSheet, IsWrittenByteForByteWithCrLfAndTheClosingBreak) {
  TempDir tmp;
  OutputCSS(tmp / "style1.css");
  EXPECT_EQ(ReadFile(tmp / "style1.css"), Crlf(kStyleSheet) + "<br>\r\n");
}

// The old content is gone, and writing twice gives the same bytes as writing once, so each write
// replaces the file rather than appending to it.
TEST(StyleSheet, SecondRunReplacesTheFirst) {
  TempDir tmp;
  WriteFile(tmp / "style1.css", "old content that must go\r\n");
  OutputCSS(tmp / "style1.css");
  OutputCSS(tmp / "style1.css");
  EXPECT_EQ(ReadFile(tmp / "style1.css"), Crlf(kStyleSheet) + "<br>\r\n");
}

// A path in a missing directory gives one "cannot write" line, and the directory is not created.
TEST(StyleSheet, UnwritablePathIsReportedOnce) {
  TempDir tmp;
  testing::internal::CaptureStderr();
  OutputCSS(tmp / "missing/style1.css");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot write " + tmp / "missing/style1.css\n");
  EXPECT_FALSE(FileExists(tmp / "missing"));
}

TEST(OutputCSSTool, WritesTheSheetWhereItIsToldAndRecordsItsPass) {
  TempDir tmp;
  ASSERT_TRUE(WriteEmptyProject(tmp / "in.txt"));
  // The directories are made by hand because the tool does not create them, as the next test
  // shows.
  std::filesystem::create_directories(tmp / "HTML/DATA");
  auto run = RunTool("CV_OutputCSS",
                     {tmp / "in.txt", tmp / "out.txt", tmp.Path() + "HTML\\DATA\\style1.css"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Reports(run.err), "");
  EXPECT_EQ(ReadFile(tmp / "HTML/DATA/style1.css"), Crlf(kStyleSheet) + "<br>\r\n");
  EXPECT_NE(ReadFile(tmp / "out.txt").find("PSD_CV_OutputCSS"), std::string::npos);
}

// The report carries the path exactly as given, backslashes included. The run still exits 0 and
// records its pass.
TEST(OutputCSSTool, SheetInMissingDirectoryIsReportedAndTheRunStillPasses) {
  TempDir tmp;
  ASSERT_TRUE(WriteEmptyProject(tmp / "in.txt"));
  auto run = RunTool("CV_OutputCSS",
                     {tmp / "in.txt", tmp / "out.txt", tmp.Path() + "HTML\\DATA\\style1.css"});
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(Reports(run.err), "cannot write " + tmp.Path() + "HTML\\DATA\\style1.css\n");
  EXPECT_NE(ReadFile(tmp / "out.txt").find("PSD_CV_OutputCSS"), std::string::npos);
}

// A file holding "old" that may grow but not be cut: clearing it fails, appending works.
enum class GrowOnly {
  // With the flag set, opening the file with truncation fails, while writes in append mode still
  // extend it.
  kAppendOnlyAttribute,  // the file system's append-only flag; setting it needs the right to
  // The seal makes truncation fail but still lets writes at the end grow the file.
  kSealedMemoryFile,     // a memory file sealed against shrinking, which the tool inherits
};

// Makes a file of the chosen kind holding "old" and undoes its setup when destroyed. Path stays
// empty if any step fails, so the test can skip that kind.
class GrowOnlyFile {
 public:
  GrowOnlyFile(GrowOnly kind, const std::string& path) {
    if (kind == GrowOnly::kAppendOnlyAttribute) {
      WriteFile(path, "old");
      int fd = open(path.c_str(), O_RDONLY);
      int flags = 0;
      // The current flags are read first, so that adding FS_APPEND_FL keeps the file's other
      // flags.
      if (fd >= 0 && ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags |= FS_APPEND_FL;
        if (ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) {
          // The descriptor stays open so the destructor can clear the flag. A file with the
          // append-only flag cannot be removed, so it must be cleared before the temporary
          // directory goes.
          attribute_fd_ = fd;
          path_ = path;
          return;
        }
      }
      // On failure the descriptor is closed and Path stays empty, for example when the process
      // lacks the right to set the flag.
      if (fd >= 0) close(fd);
      return;
    }
    // Not closed on exec, so the tool's /proc/self/fd names the same file.
    memory_fd_ = memfd_create("style1.css", MFD_ALLOW_SEALING);
    // Writes the 3 bytes of "old" before sealing. On any failure Path stays empty, and the
    // destructor still closes a descriptor that was opened.
    if (memory_fd_ < 0 || write(memory_fd_, "old", 3) != 3 ||
        fcntl(memory_fd_, F_ADD_SEALS, F_SEAL_SHRINK) != 0)
      return;
    // The same text serves as the tool's operand and as the path ReadFile opens in this process.
    path_ = "/proc/self/fd/" + std::to_string(memory_fd_);
  }
  // Clears only the append flag and keeps the other flags, then closes the descriptor.
  ~GrowOnlyFile() {
    if (attribute_fd_ >= 0) {
      int flags = 0;
      if (ioctl(attribute_fd_, FS_IOC_GETFLAGS, &flags) == 0) {
        flags &= ~FS_APPEND_FL;
        ioctl(attribute_fd_, FS_IOC_SETFLAGS, &flags);
      }
      close(attribute_fd_);
    }
    if (memory_fd_ >= 0) close(memory_fd_);
  }
  // A copy would close the same descriptor twice and clear the flag while the other copy still
  // needs it.
  GrowOnlyFile(const GrowOnlyFile&) = delete;
  GrowOnlyFile& operator=(const GrowOnlyFile&) = delete;

  // Empty when this kind of file cannot be made here.
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  // -1 means no descriptor is held. Only one of these two fields is ever set.
  int attribute_fd_ = -1;
  int memory_fd_ = -1;
};

// The page tools go on after a clearing that failed: their one write appends the page behind
// what the file held, and the path is reported once. The style sheet does the same.
TEST(OutputCSSTool, SheetThatCannotBeClearedIsAppendedAndReportedAsAPageIs) {
  // name labels the kind in the trace of a failing check.
  struct Kind {
    GrowOnly kind;
    const char* name;
  };
  const std::vector<Kind> kinds = {
      {GrowOnly::kAppendOnlyAttribute, "append-only attribute"},
      {GrowOnly::kSealedMemoryFile, "memory file sealed against shrinking"}};
  // Counts the kinds that could actually be made here, so that a run where none could be made is
  // skipped and not reported as passed.
  int tried = 0;
  for (const Kind& kind : kinds) {
    // The sheet tool and a page tool run side by side, so their handling of a file that cannot be
    // cleared is checked to be the same.
    for (const char* tool : {"CV_OutputCSS", "CV_OutTXTAllResultListHTML"}) {
      SCOPED_TRACE(std::string(kind.name) + ", " + tool);
      TempDir tmp;
      ASSERT_TRUE(WriteEmptyProject(tmp / "in.txt"));
      // A run into a fresh file gives the exact text this tool writes. That text becomes the part
      // expected after "old".
      auto fresh = RunTool(tool, {tmp / "in.txt", tmp / "fresh.txt", tmp / "fresh.out"});
      ASSERT_EQ(fresh.exit_code, 0) << fresh.err;
      const std::string text = ReadFile(tmp / "fresh.out");
      ASSERT_FALSE(text.empty());
      if (std::string(tool) == "CV_OutputCSS") {
        EXPECT_EQ(text, Crlf(kStyleSheet) + "<br>\r\n");
      }

      GrowOnlyFile file(kind.kind, tmp / "grow.out");
      // This kind of file cannot be made here, so the case is skipped.
      if (file.Path().empty()) continue;
      ++tried;
      auto run = RunTool(tool, {tmp / "in.txt", tmp / "out.txt", file.Path()});
      EXPECT_EQ(run.exit_code, 0);
      // The failed clearing is reported once, with the path as it was given.
      EXPECT_EQ(Reports(run.err), "cannot write " + file.Path() + "\n");
      // The write still takes place after the failed clearing. For the style sheet this means
      // "old" followed by the 2274 bytes of the sheet, 2277 bytes in all.
      EXPECT_EQ(ReadFile(file.Path()), "old" + text);
      // The pass record is named "PSD_" followed by the tool name, even though the clearing
      // failed.
      EXPECT_NE(ReadFile(tmp / "out.txt").find(std::string("PSD_") + tool), std::string::npos);
    }
  }
  // Skips only after both kinds have been tried.
  if (tried == 0) GTEST_SKIP() << "no file that may only grow can be made here";
}

}  // namespace
