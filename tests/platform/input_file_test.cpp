// The input data file read whole, and its lines: CR LF and a lone LF both end a line, a CR
// before the LF is not part of the line, a last line needs no line end.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/input_file.h"
#include "tests/support/test_support.h"

namespace {

using platform::InputFile;
using platform::LineCursor;
using testing_support::TempDir;
using testing_support::WriteFile;

std::vector<std::string> LinesOf(std::string_view text) {
  std::vector<std::string> lines;
  LineCursor cursor(text);
  std::string_view line;
  while (cursor.Next(line))
    lines.emplace_back(line);
  return lines;
}

TEST(LineCursor, TakesBothLineEndsAndALastLineWithoutOne) {
  using Lines = std::vector<std::string>;
  const struct {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\n", {"a"}},
      {"a\r\nb\nc", {"a", "b", "c"}},
      {"\n\r\n", {"", ""}},
      // Only a CR right before the LF belongs to the line end.
      {"a\r\r\nb\rc\r", {"a\r", "b\rc\r"}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LinesOf(c.text), c.lines) << testing::PrintToString(c.text);
}

TEST(InputFile, ReadsAFileWholeAndTellsAMissingOneFromOneThatCannotBeRead) {
  TempDir tmp;
  std::string big(3 << 20, 'x');  // more than one read of a pipe's size
  WriteFile(tmp / "big.dat", big);
  InputFile file(tmp / "big.dat");
  EXPECT_EQ(file.GetState(), InputFile::State::kRead);
  EXPECT_EQ(file.Text(), big);

  EXPECT_EQ(InputFile(tmp / "none.dat").GetState(), InputFile::State::kMissing);
  // A path through a plain file names nothing, as on Windows.
  EXPECT_EQ(InputFile(tmp / "big.dat/x").GetState(), InputFile::State::kMissing);

  InputFile directory(tmp.Path());
  EXPECT_EQ(directory.GetState(), InputFile::State::kFailed);
  EXPECT_EQ(directory.Error(), EISDIR);
  EXPECT_EQ(directory.Text(), "");
}

TEST(InputFile, ReadsTheBackslashPathOfTheWindowsForm) {
  TempDir tmp;
  mkdir((tmp / "d").c_str(), 0777);
  WriteFile(tmp / "d/f.dat", "line\r\n");
  InputFile file(tmp.Path() + "d\\f.dat");
  EXPECT_TRUE(file.IsOpen());
  EXPECT_EQ(file.Text(), "line\r\n");
}

}  // namespace
