// What every section reader shares beyond the line grammar: the line numbers of the file, the
// number items, and the note of a section that a reader could not read whole.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/section_file.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::TempDir;
using testing_support::WriteFile;

TEST(SectionReader, CountsEveryLineOfTheFile) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", "\r\n[UL_]a,;\r\n[PP_]b,;\n[UL_]\r\n[UL_]c,;");
  const platform::InputFile file(tmp / "prj.txt");
  SectionReader reader(file, "[UL_]");
  EXPECT_EQ(reader.LineNumber(), 0);
  std::vector<int> lines;
  std::string_view rest;
  while (reader.NextLine(rest))
    lines.push_back(reader.LineNumber());
  EXPECT_EQ(lines, (std::vector<int>{2, 5}));
}

TEST(ReadNumberItem, TheFailureNamesTheItemOnOneShortLine) {
  struct Case {
    std::string value;
    std::string what;
  };
  const std::vector<Case> cases = {
      {"O4", "UnitNumber:O4 is no number of int range"},
      {"2147483648", "UnitNumber:2147483648 is no number of int range"},
      {"", "UnitNumber: is no number of int range"},
      {"a\rb", "UnitNumber:a b is no number of int range"},
      {std::string(65, 'x'),
       "UnitNumber:" + std::string(64, 'x') + "... is no number of int range"},
  };
  for (const Case& c : cases) {
    try {
      ReadNumberItem(SectionItem{"UnitNumber", c.value});
      ADD_FAILURE() << "no failure for [" << c.value << "]";
    } catch (const std::invalid_argument& failure) {
      EXPECT_EQ(failure.what(), c.what);
    }
  }
  EXPECT_EQ(ReadNumberItem(SectionItem{"ULNumber", " -7x"}), -7);
}

// Notes the loss as a reader's handler does, from inside the handler of `failure`.
template <typename Failure>
void FailIn(const SectionReader& reader, const Failure& failure) {
  try {
    throw failure;
  } catch (...) {
    NoteSectionLoss(reader);
  }
}

TEST(SectionLoss, IsNotedWithTheLineAndWhatFailedAndTakenOnce) {
  TempDir tmp;
  WriteFile(tmp / "prj.txt", "\r\n[CL_]KEY_A:a,;\r\n[CL_]KEY_A:b,;\r\n");
  const platform::InputFile file(tmp / "prj.txt");
  SectionReader reader(file, "[CL_]");
  TakeSectionLoss();

  FailIn(reader, std::runtime_error("cut short"));
  std::optional<SectionLoss> before_any_line = TakeSectionLoss();
  ASSERT_TRUE(before_any_line);
  EXPECT_EQ(before_any_line->Describe(), "[CL_]: cut short");
  EXPECT_FALSE(TakeSectionLoss());

  std::string_view rest;
  ASSERT_TRUE(reader.NextLine(rest));
  ASSERT_TRUE(reader.NextLine(rest));
  FailIn(reader, 42);
  std::optional<SectionLoss> loss = TakeSectionLoss();
  ASSERT_TRUE(loss);
  EXPECT_EQ(loss->section, "[CL_]");
  EXPECT_EQ(loss->line, 3);
  EXPECT_EQ(loss->Describe(), "[CL_] line 3: a failure of no known kind");
}

// A missing file is an empty project: the rule reader's failed check on it loses nothing.
TEST(SectionLoss, AReaderOfAFileThatWasNotReadNotesNothing) {
  TempDir tmp;
  const platform::InputFile file(tmp / "none.txt");
  SectionReader reader(file, "[RL_]");
  TakeSectionLoss();
  FailIn(reader, std::runtime_error("failed to open"));
  EXPECT_FALSE(TakeSectionLoss());
}

}  // namespace
