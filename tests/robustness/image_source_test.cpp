// Image source directories that a plain walk cannot finish: links back up the tree, a link to
// the directory itself, two directories that link to each other, a dangling link, and entries
// that are no files (a named pipe, a link to an endless device). CV_CopySymbolImageFile is run
// as a process: it ends, copies every real image once, and writes nothing unbounded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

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
  ToolRun Run() const {
    Limits limits;
    limits.seconds = 120;
    limits.max_file_bytes = 64 << 20;
    return RunBounded(kTool, {tmp / "none.dat", tmp / "out.dat", Source(), tmp / "res/"}, limits);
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

}  // namespace
