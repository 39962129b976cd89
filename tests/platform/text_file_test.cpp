// Text going to files: line ends, taking back, one write per page, and a file that cannot be
// opened.
#include <gtest/gtest.h>

#include "platform/text_file.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::ReadFile;
using testing_support::TempDir;
using testing_support::WriteFile;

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
