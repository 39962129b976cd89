// Text going to files: line ends, taking back, a page in one write call, a file that cannot
// be opened.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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

}  // namespace
