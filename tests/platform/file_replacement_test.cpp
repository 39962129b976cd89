// The replacement of a file whole or not at all: the temporary, its mode, and the targets
// that are hard to replace.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_replacement.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::NamesIn;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// Writes `text` through a replacement of `target` and commits it.
bool Replace(const std::string& target, const std::string& text) {
  platform::FileReplacement replacement(target);
  return replacement.Output().Write(text) && replacement.Commit();
}

// Where the file system offers it, nothing in the directory shows the file being written, so a
// process killed meanwhile leaves nothing behind; the file then gets the mode of the one it
// replaces, or that of a new file.
TEST(FileReplacement, TheTemporaryHasNoNameWhileItIsWrittenAndTakesTheModeOfTheFile) {
  const mode_t mask = umask(027);
  struct Case {
    int earlier_mode;  // -1: no earlier file
    unsigned mode;
  };
  for (const Case& c : {Case{0640, 0640}, Case{0200, 0200}, Case{0604, 0604}, Case{-1, 0640}}) {
    SCOPED_TRACE(c.earlier_mode);
    TempDir tmp;
    std::vector<std::string> earlier;
    if (c.earlier_mode >= 0) {
      WriteFile(tmp / "out.dat", "old\r\n");
      ASSERT_EQ(chmod((tmp / "out.dat").c_str(), static_cast<mode_t>(c.earlier_mode)), 0);
      earlier = {"out.dat"};
    }
    platform::FileReplacement replacement(tmp / "out.dat");
    ASSERT_TRUE(replacement.Output().IsOpen());
    EXPECT_TRUE(replacement.Output().Write(std::string(1 << 20, 'x') + "\n"));
    EXPECT_TRUE(replacement.Output().Sync());
    EXPECT_EQ(NamesIn(tmp.Path()), earlier);
    EXPECT_TRUE(replacement.Commit());
    EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{"out.dat"});
    EXPECT_TRUE(ReadFile(tmp / "out.dat") == std::string(1 << 20, 'x') + "\r\n");
    struct stat info;
    ASSERT_EQ(stat((tmp / "out.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, c.mode);
  }
  umask(mask);
}

// The temporary's name fits beside a target of the longest name a file may have.
TEST(FileReplacement, ATargetOfTheLongestNameIsReplaced) {
  TempDir tmp;
  const std::string name(255, 'n');
  WriteFile(tmp / name, "old\r\n");
  EXPECT_TRUE(Replace(tmp / name, "new\n"));
  EXPECT_EQ(ReadFile(tmp / name), "new\r\n");
  EXPECT_EQ(NamesIn(tmp.Path()), std::vector<std::string>{name});
}

TEST(FileReplacement, ADirectoryIsNeverReplaced) {
  TempDir tmp;
  std::filesystem::create_directory(tmp / "out.dat");
  platform::FileReplacement replacement(tmp / "out.dat");
  EXPECT_FALSE(replacement.Output().IsOpen());
  EXPECT_FALSE(replacement.Commit());
  EXPECT_TRUE(std::filesystem::is_directory(tmp / "out.dat"));
}

// A symbolic link stays and the file it names is written; a hard link is a name of its own:
// the target's name gets the new file, the other name keeps the old one.
TEST(FileReplacement, TargetsBehindLinks) {
  {
    TempDir tmp;  // a dangling link: the file is made
    ASSERT_EQ(symlink("real.dat", (tmp / "out.dat").c_str()), 0);
    EXPECT_TRUE(Replace(tmp / "out.dat", "new\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "out.dat"));
    EXPECT_EQ(ReadFile(tmp / "real.dat"), "new\r\n");
    EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"out.dat", "real.dat"}));
  }
  {
    TempDir tmp;  // a link to a file: the file is replaced
    WriteFile(tmp / "real.dat", "old\r\n");
    ASSERT_EQ(symlink((tmp / "real.dat").c_str(), (tmp / "out.dat").c_str()), 0);
    EXPECT_TRUE(Replace(tmp / "out.dat", "new\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "out.dat"));
    EXPECT_EQ(ReadFile(tmp / "real.dat"), "new\r\n");
    EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"out.dat", "real.dat"}));
  }
  {
    TempDir tmp;  // a hard link
    WriteFile(tmp / "out.dat", "old\r\n");
    ASSERT_EQ(link((tmp / "out.dat").c_str(), (tmp / "other.dat").c_str()), 0);
    EXPECT_TRUE(Replace(tmp / "out.dat", "new\n"));
    EXPECT_EQ(ReadFile(tmp / "out.dat"), "new\r\n");
    EXPECT_EQ(ReadFile(tmp / "other.dat"), "old\r\n");
  }
  {
    TempDir tmp;  // a loop of links names no file: nothing is written
    ASSERT_EQ(symlink("b.dat", (tmp / "a.dat").c_str()), 0);
    ASSERT_EQ(symlink("a.dat", (tmp / "b.dat").c_str()), 0);
    EXPECT_FALSE(Replace(tmp / "a.dat", "new\n"));
    EXPECT_TRUE(std::filesystem::is_symlink(tmp / "a.dat"));
    EXPECT_EQ(NamesIn(tmp.Path()), (std::vector<std::string>{"a.dat", "b.dat"}));
  }
}

// A name of an own descriptor that is a pipe or a socket (`TOOL in /proc/thread-self/fd/1 |
// wc`): the link's text, "pipe:[...]", is no path; the descriptor is written.
TEST(FileReplacement, OwnDescriptorsOfPipesAndSocketsAreWrittenThroughByEveryName) {
  const std::string pid = std::to_string(getpid());
  for (const std::string& directory :
       {std::string("/proc/self/fd/"), std::string("/proc/thread-self/fd/"),
        "/proc/" + pid + "/fd/", "/proc/self/task/" + pid + "/fd/", std::string("/dev/fd/")}) {
    for (int domain : {-1, AF_UNIX}) {
      SCOPED_TRACE(directory + (domain < 0 ? " pipe" : " socket"));
      int ends[2];
      ASSERT_EQ(domain < 0 ? pipe(ends) : socketpair(domain, SOCK_STREAM, 0, ends), 0);
      const int reader = domain < 0 ? ends[0] : ends[1];
      const int writer = domain < 0 ? ends[1] : ends[0];
      EXPECT_TRUE(Replace(directory + std::to_string(writer), "new\n"));
      close(writer);
      char got[16] = {};
      EXPECT_EQ(read(reader, got, sizeof got), 5);
      EXPECT_STREQ(got, "new\r\n");
      close(reader);
    }
  }
}

}  // namespace
