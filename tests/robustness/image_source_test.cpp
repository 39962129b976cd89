// Image source directories that a plain walk cannot finish: links back up the tree, a link to
// the directory itself, two directories that link to each other, a dangling link, and entries
// that are no files (a named pipe, a link to an endless device), and entry names that would
// lead out of the tree if their backslashes were read as separators. CV_CopySymbolImageFile is
// run as a process: it ends, copies every real image once, and writes nothing unbounded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/robustness/bounded_run.h"
#include "tests/support/test_support.h"

namespace {

using robustness::Limits;
using robustness::RunBounded;
using testing_support::FileExists;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::ToolRun;
using testing_support::WriteFile;

namespace fs = std::filesystem;

const char kTool[] = "CV_CopySymbolImageFile";

// A source with three images and a result tree to copy them into.
struct ImageSource {
  TempDir tmp;
  ImageSource() {
    fs::create_directories(tmp / "src/sub");
    fs::create_directories(tmp / "src/x");
    fs::create_directories(tmp / "src/y");
    fs::create_directories(tmp / "res/HTML/DATA/IMAGES");
    WriteFile(tmp / "src/a.bmp", "image a");
    WriteFile(tmp / "src/sub/b.bmp", "image b");
    WriteFile(tmp / "src/y/c.bmp", "image c");
  }
  std::string Source() const { return tmp / "src/"; }
  std::string Image(const std::string& name) const {
    return ReadFile(tmp / ("res/HTML/DATA/IMAGES/" + name));
  }
  ToolRun Run() const { return Run(Source()); }
  ToolRun Run(const std::string& source) const {
    Limits limits;
    limits.seconds = 120;
    limits.max_file_bytes = 64 << 20;
    return RunBounded(kTool, {tmp / "none.dat", tmp / "out.dat", source, tmp / "res/"}, limits);
  }
};

void ExpectTheThreeImages(const ImageSource& source, const ToolRun& run) {
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(source.Image("a.bmp"), "image a");
  EXPECT_EQ(source.Image("b.bmp"), "image b");
  EXPECT_EQ(source.Image("c.bmp"), "image c");
}

TEST(ImageLinkLoop, LinksBackUpTheTreeEndTheWalk) {
  ImageSource source;
  fs::create_directory_symlink("..", source.tmp / "src/sub/up");
  fs::create_directory_symlink(".", source.tmp / "src/self");
  fs::create_directory_symlink(source.Source(), source.tmp / "src/sub/top");
  fs::create_directory_symlink("../y", source.tmp / "src/x/to_y");
  fs::create_directory_symlink("../x", source.tmp / "src/y/to_x");

  ToolRun run = source.Run();

  ExpectTheThreeImages(source, run);
}

TEST(ImageLinkLoop, ADanglingLinkIsReportedAndTheOthersAreCopied) {
  ImageSource source;
  fs::create_symlink("nowhere.bmp", source.tmp / "src/gone.bmp");

  ToolRun run = source.Run();

  ExpectTheThreeImages(source, run);
  EXPECT_NE(run.err.find("gone.bmp"), std::string::npos) << run.err;
}

// A pipe would block the copy for ever, and a link to an endless device would fill the disk:
// only regular files are images.
TEST(ImageSourceEntries, AnEntryThatIsNoFileIsNotCopied) {
  ImageSource source;
  ASSERT_EQ(mkfifo((source.tmp / "src/pipe.bmp").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", source.tmp / "src/sub/zero.bmp");

  ToolRun run = source.Run();

  ExpectTheThreeImages(source, run);
  EXPECT_FALSE(FileExists(source.tmp / "res/HTML/DATA/IMAGES/pipe.bmp"));
  EXPECT_FALSE(FileExists(source.tmp / "res/HTML/DATA/IMAGES/zero.bmp"));
  EXPECT_NE(run.err.find("pipe.bmp"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("zero.bmp"), std::string::npos) << run.err;
}

// Every file below `root` (links not followed) with its bytes, by its path below `root`.
std::map<std::string, std::string> FilesBelow(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && !entry.is_symlink())
      files[fs::relative(entry.path(), root).string()] = ReadFile(entry.path().string());
  }
  return files;
}

// The lines of an error stream that report a file not copied.
std::string CopyReports(const std::string& err) {
  std::string reports;
  size_t from = 0;
  while (from < err.size()) {
    size_t end = err.find('\n', from);
    end = end == std::string::npos ? err.size() : end + 1;
    if (err.compare(from, 12, "cannot copy ") == 0) reports.append(err, from, end - from);
    from = end;
  }
  return reports;
}

// An entry of the source tree whose name holds a backslash. Read as a separator, it would
// name a place outside the tree (or no place at all).
struct HostileName {
  std::string entry;  // below src/; a "/" is a real directory level, "<tmp>" the test's
                      // directory in the Windows form, without its leading "/"
  bool directory;     // a directory holding "own.bmp", else a file
};

// A "secret" tree beside the source, which a misread name would reach.
TEST(ImageSourceEntries, ANameWithABackslashIsPassedOverWithAReport) {
  const std::vector<HostileName> cases = {
      {"..\\secret", true},
      {"..\\secret\\x.bmp", false},
      {"sub/..\\..\\secret\\x.bmp", false},
      // Up to the root and down again, as ..\..\..\usr\share\doc would go.
      {"..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\<tmp>secret", true},
      {"logo\\v2.bmp", false},  // harmless, but no page could link it by that name
      {"icons\\old", true},
      {"x.bmp\\", false},
  };
  for (const HostileName& c : cases) {
    SCOPED_TRACE(c.entry);
    ImageSource source;
    fs::create_directories(source.tmp / "secret/deeper");
    WriteFile(source.tmp / "secret/x.bmp", "secret x");
    WriteFile(source.tmp / "secret/deeper/y.bmp", "secret y");
    fs::create_directory(source.tmp / "src/logo");
    WriteFile(source.tmp / "src/logo/v2.bmp", "real v2");
    std::string name = c.entry;
    const size_t tmp_at = name.find("<tmp>");
    if (tmp_at != std::string::npos) {
      std::string tmp = source.tmp.Path().substr(1);
      std::replace(tmp.begin(), tmp.end(), '/', '\\');
      name.replace(tmp_at, 5, tmp);
    }
    const std::string entry = source.Source() + name;
    if (c.directory) {
      fs::create_directory(entry);
      WriteFile(entry + "/own.bmp", "own");
    } else {
      WriteFile(entry, "planted");
    }
    const std::map<std::string, std::string> before = FilesBelow(source.tmp.Path());

    // The operand keeps its Windows form: its backslashes are still separators.
    ToolRun run = source.Run(source.tmp.Path() + "src\\");

    EXPECT_EQ(run.exit_code, 0) << run.err;
    const std::string report = "cannot copy " + entry + ": its name holds a backslash\n";
    EXPECT_EQ(CopyReports(run.err), report) << run.err;
    const std::map<std::string, std::string> images = {
        {"a.bmp", "image a"}, {"b.bmp", "image b"}, {"c.bmp", "image c"}, {"v2.bmp", "real v2"}};
    EXPECT_EQ(FilesBelow(source.tmp / "res/HTML/DATA/IMAGES"), images);
    // Nothing else was written or changed, apart from the output data file.
    std::map<std::string, std::string> after = FilesBelow(source.tmp.Path());
    for (const auto& [image, bytes] : images)
      after.erase("res/HTML/DATA/IMAGES/" + image);
    after.erase("out.dat");
    EXPECT_EQ(after, before);
  }
}

}  // namespace
