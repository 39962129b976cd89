// Text going to files: line ends, taking back, a page in one write call, a file that cannot
// be opened, and the replacement of a file whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text_file.h"
#include "tests/support/test_support.h"

// Every write call of this program passes through here, so that a test can see the calls that
// the code under test makes and have the system take less than it was asked to.
struct WriteCalls {
  bool recording = false;
  std::vector<size_t> sizes;  // asked of each call on a descriptor past the standard three
  size_t most = 0;            // when not 0, a call takes at most this many bytes
  int interruptions = 0;      // calls that fail with EINTR before any takes a byte
};
WriteCalls write_calls;

extern "C" ssize_t write(int descriptor, const void* data, size_t size) {
  if (write_calls.recording && descriptor > 2) {
    write_calls.sizes.push_back(size);
    if (write_calls.interruptions > 0) {
      --write_calls.interruptions;
      errno = EINTR;
      return -1;
    }
    if (write_calls.most != 0) size = std::min(size, write_calls.most);
  }
  return syscall(SYS_write, descriptor, data, size);
}

namespace {

using testing_support::Crlf;
using testing_support::NamesIn;
using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

// ---- A whole text in one write ----

TEST(WriteTextFile, TheTextsGoOutConvertedInOneWriteCallGoingOnOnlyAfterAShortOne) {
  std::string text;
  for (int i = 0; i < 20000; ++i)
    text += "<tr><td>line " + std::to_string(i) + "</td></tr>\n";
  const std::string converted = Crlf(text + "<br>\n");
  const size_t n = converted.size();
  struct Case {
    const char* name;
    size_t most;
    int interruptions;
    std::vector<size_t> sizes;
  };
  const std::vector<Case> cases = {
      {"whole", 0, 0, {n}},
      {"short writes", 200000, 0, {n, n - 200000, n - 400000}},
      {"interrupted", 0, 2, {n, n, n}},
  };
  ASSERT_GT(n, 400000u);
  ASSERT_LT(n, 600000u);
  for (const Case& c : cases) {
    TempDir tmp;
    WriteFile(tmp / "page.html", "old\r\n");
    write_calls = WriteCalls{true, {}, c.most, c.interruptions};
    bool written = platform::WriteTextFile(tmp / "page.html", {text, "<br>\n"}, /*append=*/true);
    write_calls.recording = false;
    EXPECT_TRUE(written) << c.name;
    EXPECT_EQ(write_calls.sizes, c.sizes) << c.name;
    EXPECT_TRUE(ReadFile(tmp / "page.html") == "old\r\n" + converted) << c.name;
  }
}

// ---- Appending in pieces ----

TEST(TextOutput, AppendsThePiecesWithCrLfAfterWhatTheFileHeld) {
  TempDir tmp;
  WriteFile(tmp / "f.txt", "old\r\n");
  platform::TextOutput file(tmp / "f.txt", /*append=*/true);
  ASSERT_TRUE(file.IsOpen());
  EXPECT_TRUE(file.Write("a\nb"));
  EXPECT_TRUE(file.Write("c\n\n"));
  EXPECT_TRUE(file.Close());
  EXPECT_EQ(ReadFile(tmp / "f.txt"), "old\r\na\r\nbc\r\n\r\n");
}

TEST(TextOutput, AbandonCutsTheFileBackToWhatItHeld) {
  for (const std::string& before : {std::string(), std::string("old\r\n")}) {
    TempDir tmp;
    if (!before.empty()) WriteFile(tmp / "f.txt", before);
    platform::TextOutput file(tmp / "f.txt", /*append=*/true);
    ASSERT_TRUE(file.IsOpen());
    // More than any stream buffer, so that some of it has reached the file.
    EXPECT_TRUE(file.Write(std::string(1 << 20, 'x') + "\n"));
    file.Abandon();
    EXPECT_EQ(ReadFile(tmp / "f.txt"), before);
    EXPECT_FALSE(file.Close());
  }
}

TEST(TextOutput, AFileThatCannotBeOpenedTakesNothing) {
  TempDir tmp;
  platform::TextOutput file(tmp / "missing/f.txt", /*append=*/true);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Write("a\n"));
  EXPECT_FALSE(file.Close());
}

TEST(TextOutput, AFullDeviceFailsTheClose) {
  platform::TextOutput file("/dev/full", /*append=*/true);
  if (!file.IsOpen()) GTEST_SKIP() << "no /dev/full here";
  file.Write(std::string(1 << 20, 'x'));
  EXPECT_FALSE(file.Close());
}

// ---- Replacing a file ----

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
    int ends[2];  // a link to a pipe, as /dev/stdout is: the pipe is written
    ASSERT_EQ(pipe(ends), 0);
    EXPECT_TRUE(Replace("/proc/self/fd/" + std::to_string(ends[1]), "new\n"));
    close(ends[1]);
    char got[16] = {};
    EXPECT_EQ(read(ends[0], got, sizeof got), 5);
    EXPECT_STREQ(got, "new\r\n");
    close(ends[0]);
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

}  // namespace
