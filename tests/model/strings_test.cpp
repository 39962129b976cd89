// The string helpers of the model and the keyword texts that need care.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/keywords.h"
#include "model/strings.h"
#include "tests/support/test_support.h"

namespace {

using testing_support::J;

// Each helper deletes every copy of its one byte, whether leading, inner or trailing, and leaves
// the other kind of blank where it stands; an empty text stays empty.
TEST(DeleteSpaceAndTab, EachRemovesOnlyItsOwnByte) {
  struct Case {
    std::string text, without_space, without_tab;
  };
  const std::vector<Case> cases = {
      {" a b ", "ab", " a b "},
      {"a\tb", "a\tb", "ab"},
      {"\tKEY\t", "\tKEY\t", "KEY"},
      {"", "", ""},
      {" \t \t", "\t\t", "  "},
      // The full-width blank of code page 932 survives both.
      {J("値　x") + " ", J("値　x"), J("値　x") + " "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DeleteSpace(c.text), c.without_space) << "[" << c.text << "]";
    EXPECT_EQ(DeleteTab(c.text), c.without_tab) << "[" << c.text << "]";
  }
}

// SplitNext returns the token's position in the target before the cut, moves the text before the
// token into item and keeps only what follows it. In "KEY:U1,TYPE:Ref," the "," sits at 6, giving
// "KEY:U1" and "TYPE:Ref,". The third call finds no token, returns -1 and leaves both strings as
// they were.
TEST(SplitNext, CutsOneItemPerCallAndLeavesTheRestAfterTheLastToken) {
  std::string target = "KEY:U1,TYPE:Ref,";
  std::string item = "old";
  EXPECT_EQ(SplitNext(&target, &item, ","), 6);
  EXPECT_EQ(item, "KEY:U1");
  EXPECT_EQ(target, "TYPE:Ref,");
  EXPECT_EQ(SplitNext(&target, &item, ","), 8);
  EXPECT_EQ(item, "TYPE:Ref");
  EXPECT_EQ(target, "");
  EXPECT_EQ(SplitNext(&target, &item, ","), -1);
  EXPECT_EQ(item, "TYPE:Ref");
  EXPECT_EQ(target, "");
}

TEST(SplitNext, TokenAtTheStartGivesAnEmptyItem) {
  std::string target = ",rest";
  std::string item = "old";
  EXPECT_EQ(SplitNext(&target, &item, ","), 0);
  EXPECT_EQ(item, "");
  EXPECT_EQ(target, "rest");
}

// Only the first ":" cuts, so the value keeps its own colons, as a drive letter path needs: ":" at
// 8 gives "FILEPATH" and "C:\\x".
TEST(SplitNext, OnlyTheFirstOccurrenceCounts) {
  std::string target = "FILEPATH:C:\\x";
  std::string item;
  EXPECT_EQ(SplitNext(&target, &item, ":"), 8);
  EXPECT_EQ(item, "FILEPATH");
  EXPECT_EQ(target, "C:\\x");
}

TEST(SplitNext, WithoutTheTokenChangesNeitherString) {
  std::string target = "no separator here";
  std::string item = "older text";
  EXPECT_EQ(SplitNext(&target, &item, ","), -1);
  EXPECT_EQ(target, "no separator here");
  EXPECT_EQ(item, "older text");
}

// "::" is first found at index 3, not at the lone ":" at index 1, so the item is "a:b" and the
// second colon pair is consumed whole.
TEST(SplitNext, TokenIsMatchedAsAWholeString) {
  std::string target = "a:b::c";
  std::string item;
  EXPECT_EQ(SplitNext(&target, &item, "::"), 3);
  EXPECT_EQ(item, "a:b");
  EXPECT_EQ(target, "c");
}

// The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an int
// before it is negated.
TEST(Int2String, WritesAsAStreamWritesAnInt) {
  const std::vector<std::pair<int, std::string>> cases = {{0, "0"},
                                                          {7, "7"},
                                                          {-12, "-12"},
                                                          {2147483647, "2147483647"},
                                                          {-2147483647 - 1, "-2147483648"}};
  for (const auto& [number, text] : cases)
    EXPECT_EQ(Int2String(number), text);
}

// No segment is dropped: n separators always give n + 1 segments. "**a*" has three separators and
// gives four segments, and the empty ones are included.
TEST(SplitBy, KeepsEverySegmentBetweenSeparators) {
  struct Case {
    std::string text;
    char separator;
    std::vector<std::string> segments;
  };
  const std::vector<Case> cases = {
      {"", '*', {""}},
      {"abc", '*', {"abc"}},
      {"a*b", '*', {"a", "b"}},
      {"*", '*', {"", ""}},
      {"**a*", '*', {"", "", "a", ""}},
      {"PU  PD ", ' ', {"PU", "", "PD", ""}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SplitBy(c.text, c.separator), c.segments) << c.text;
}

// The directory names carry their trailing backslash, the empty directory name is the empty text,
// and the null keyword is written in upper case even though its name is not.
TEST(Keywords, TextsThatNeedCare) {
  EXPECT_STREQ(kw::dirname::DATA, "DATA\\");
  EXPECT_STREQ(kw::dirname::IMAGES, "IMAGES\\");
  EXPECT_STREQ(kw::dirname::Empty, "");
  EXPECT_STREQ(kw::judge::NG_Output_Duplicate, "NG Output Duplicate");
  EXPECT_STREQ(kw::prjkey::PSD_, "PSD_");
  EXPECT_STREQ(kw::passmark::PASSED, "PASSED");
  EXPECT_STREQ(kw::missing::NotHit, "NotHit");
  EXPECT_STREQ(kw::nulltype::Null, "NULL");
  EXPECT_STREQ(kw::judge::NON, "NON");
}

}  // namespace
