// The device-family judgement: both match modes, and the Cyclone III rows.
#include "pinassign/family_judge.h"

#include <gtest/gtest.h>

#include "tests/support/test_support.h"

namespace {

using testing_support::J;

struct MatchCase {
  std::string pattern;
  std::string model;
  bool accepted;
};

TEST(MatchAsterSplit, FindsTheSegmentsInOrderAnywhere) {
  // clang-format off
  const std::vector<MatchCase> cases = {
      {"A*B", "xAyBz", true},
      {"A*B", "AB", true},       // "*" may stand for nothing
      {"A*B", "BA", false},      // the B must follow the A
      {"AB*AB", "ABAB", true},
      {"AB*AB", "AB", false},    // two separate occurrences
      {"AB*AB", "ABA", false},   // the second may not overlap the first
      {"EP3C", "xEP3Cy", true},
      {"EP3C", "ep3c16", false}, // bytes, case included
      {"", "anything", true},
      {"", "", true},
      {"*", "", true},
      {"A**B", "AB", true},
      {"abc*", "xabc", true},
      {"*abc", "ab", false},
  };
  // clang-format on
  for (const MatchCase& c : cases)
    EXPECT_EQ(MatchAsterSplit(c.model, c.pattern), c.accepted)
        << "pattern '" << c.pattern << "' model '" << c.model << "'";
}

TEST(MatchAsterCount, MatchesFromTheStartOneByteForEachStar) {
  const std::string a_hiragana = J("あ");  // two bytes, 82 A0
  const std::vector<MatchCase> cases = {
      {"EP*C", "EP3C16", true},
      {"EP*C", "EPXC", true},
      {"EP*C", "EP3", false},    // shorter than the pattern
      {"EP*C", "xEP3C", false},  // not at the start
      {"EP*C", "EP33C", false},  // "*" is exactly one byte
      {"EP*C", "ep3c", false},
      {"", "", true},
      {"", "EP3C", true},
      {"**", "ab", true},
      {"**", "a", false},
      {std::string("*\xA0") + "B", a_hiragana + "B", true},  // "*" covers half of "あ"
      {"*B", a_hiragana + "B", false},
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(MatchAsterCount(c.model, c.pattern), c.accepted)
        << "pattern '" << c.pattern << "' model '" << c.model << "'";
}

TEST(ACycIIIJudge, AcceptsModelsThatContainEP3C) {
  // clang-format off
  const std::vector<std::pair<std::string, bool>> cases = {
      {"EP3C16F484C8", true},
      {"xEP3Cy", true},
      {"EP3C", true},
      {"ep3c16", false},
      {"EP3 C", false},
      {"", false},
      {"NotHit", false},  // what a part without "MODEL" is judged on
  };
  // clang-format on
  for (const auto& [model, accepted] : cases) {
    std::string package_key = "before";
    EXPECT_EQ(cACycIII::judge(ACycIII_PartPattern, model, package_key), accepted) << model;
    EXPECT_EQ(package_key, accepted ? "EP3C" : "before") << model;
  }
}

TEST(ACycIIIJudge, TheFirstAcceptingRowGivesThePackageKey) {
  const PartPatternTable rows = {
      {"", "UNKNOWN", "AsterSplit1"},  // an unknown mode accepts nothing, not even this
      {"XC*", "SPARTAN", "AsterCount0"},
      {"EP*C", "BY_COUNT", "AsterCount0"},
      {"3C", "BY_SPLIT", "AsterSplit0"},
  };
  std::string package_key;
  EXPECT_TRUE(cACycIII::judge(rows, "EP3C16", package_key));
  EXPECT_EQ(package_key, "BY_COUNT");
  EXPECT_TRUE(cACycIII::judge(rows, "xEP3C16", package_key));
  EXPECT_EQ(package_key, "BY_SPLIT");

  package_key = "kept";
  EXPECT_FALSE(cACycIII::judge(rows, "LM317", package_key));
  EXPECT_FALSE(cACycIII::judge({}, "EP3C16", package_key));
  EXPECT_EQ(package_key, "kept");
}

}  // namespace
