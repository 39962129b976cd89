// The pattern compares and the rule filter.
#include "resultpages/rule_filter.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/units.h"

namespace {

using testing_support::MakeUnit;

// One row of a compare table; each compare returns 0 for a match and -1 otherwise.
struct CompareCase {
  std::string pattern;
  std::string value;
  int expected;
};

TEST(RuleFilter, CompareStrMojiTanni) {
  // The compare goes position by position: a star takes any one byte, and the value may run past
  // the pattern. "A*C" on "ABCD" gives A=A, B for the star, C=C, and D is ignored, so 0. On "AB"
  // the value ends before the third byte, so -1.
  const std::vector<CompareCase> cases = {
      {"A*C", "ABC", 0},  {"A*C", "AXC", 0},  {"A*C", "ABCD", 0},           {"A*C", "AB", -1},
      {"A*C", "ABD", -1}, {"", "", 0},        {"", "anything", 0},          {"***", "xyz", 0},
      {"***", "xy", -1},  {"abc", "ABC", -1}, {"\x81\x79", "\x81\x79X", 0},
  };
  for (const CompareCase& c : cases)
    EXPECT_EQ(CompareStrMojiTanni(c.pattern, c.value), c.expected)
        << "pattern '" << c.pattern << "' value '" << c.value << "'";
}

TEST(RuleFilter, CompareDrc) {
  // Stars cut the pattern into segments, each searched after the one found before. "AB*BC" on
  // "ABC" finds "AB" at 0, then looks for "BC" from byte 1, one byte before the end of "AB", and
  // finds it, so 0. "A*C" on "CA" finds "A" at 1 and no "C" after it, so -1.
  const std::vector<CompareCase> cases = {
      // Without a star: exact.
      {"ABC", "ABC", 0},
      {"ABC", "ABCD", -1},
      {"ABC", "abc", -1},
      {"", "", 0},
      {"", "A", -1},
      // Stars: unanchored segments, in order.
      {"AB*", "XABY", 0},
      {"*CD", "CDX", 0},
      {"*", "", 0},
      {"*", "anything", 0},
      {"**", "", 0},
      {"A*C", "ABC", 0},
      {"A*C", "XAYCZ", 0},
      {"A*C", "CA", -1},
      {"B*A", "AB", -1},
      {"A**C", "AC", 0},
      // One byte of overlap after a found segment.
      {"AB*BC", "ABC", 0},
      {"AB*BC", "AC", -1},
      {"AB*CD", "ABD", -1},
      {"A*B*C", "ABC", 0},
      {"NotHit*", "NotHit", 0},
  };
  for (const CompareCase& c : cases)
    EXPECT_EQ(CompareDRC(c.pattern, c.value), c.expected)
        << "rule '" << c.pattern << "' target '" << c.value << "'";
}

TEST(RuleFilter, CompareDrcContain) {
  // Each alternative ends with a blank and may hold stars. "IC* U " matches "IC12" through "IC*",
  // but it does not match "XU", which contains "U" without equalling it.
  const std::vector<CompareCase> cases = {
      {"IC U ", "IC", 0},
      {"IC U ", "U", 0},
      {"IC U ", "CN", -1},
      // The text after the last blank is never tried.
      {"IC U", "U", -1},
      {"IC U", "IC", 0},
      {"IC", "IC", -1},
      {"", "", -1},
      {"IC* U ", "IC12", 0},
      {"IC* U ", "XU", -1},
      // Two blanks in a row: an empty alternative, which matches only the empty value.
      {"IC  ", "", 0},
      {"IC ", "", -1},
  };
  for (const CompareCase& c : cases)
    EXPECT_EQ(CompareDRCContain(c.pattern, c.value), c.expected)
        << "rule '" << c.pattern << "' target '" << c.value << "'";
}

// A rule unit: (category, pattern, act) per condition.
cUnit* RuleOf(const std::vector<std::array<std::string, 3>>& conditions) {
  // Each condition stores its pattern among the rule's data and its act under the same category;
  // the act picks the compare.
  cUnit* rule = new cUnit();
  for (const auto& [cat, pattern, act] : conditions) {
    rule->SetData(cat, pattern);
    rule->SetActData(cat, act);
  }
  return rule;
}

TEST(RuleFilter, MatchUnitRule) {
  cUnit* ic = MakeUnit({{"TYPE", "Ref"}, {"RTYPE", "IC"}, {"KEY", "U12"}});
  struct Case {
    const char* what;
    std::vector<std::array<std::string, 3>> conditions;
    int expected;
  };
  // A condition is met when the unit's datum under its category fits the pattern. "<ssMojiTanni>"
  // compares byte by byte, so "U1" fits "U12", and "<ssContain>" tries the alternatives. In these
  // cases the acts "", "=" and "any" give what the segment compare gives. Every condition must
  // hold: one unmet condition gives -1, whatever the conditions after it give.
  const std::vector<Case> cases = {
      {"no conditions", {}, 0},
      {"exact", {{"TYPE", "Ref", "="}}, 0},
      {"exact, unmet", {{"TYPE", "Pin", "="}}, -1},
      {"segments", {{"KEY", "U*", ""}}, 0},
      {"per character", {{"KEY", "U*2", "<ssMojiTanni>"}}, 0},
      {"per character, unmet", {{"KEY", "R*", "<ssMojiTanni>"}}, -1},
      {"alternatives", {{"RTYPE", "CN IC ", "<ssContain>"}}, 0},
      {"alternatives, unmet", {{"RTYPE", "CN U ", "<ssContain>"}}, -1},
      {"missing key reads NotHit", {{"MODEL", "NotHit", "any"}}, 0},
      {"missing key against a pattern", {{"MODEL", "EP*", "any"}}, -1},
      {"all met",
       {{"TYPE", "Ref", ""}, {"RTYPE", "IC ", "<ssContain>"}, {"KEY", "U1", "<ssMojiTanni>"}},
       0},
      {"unmet contain, then unmet segment",
       {{"RTYPE", "CN ", "<ssContain>"}, {"KEY", "R*", ""}},
       -1},
      {"unmet contain, then met segment", {{"RTYPE", "CN ", "<ssContain>"}, {"KEY", "U*", ""}}, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MatchUnitRule(RuleOf(c.conditions), ic), c.expected) << c.what;

  // A missing rule or a missing unit gives -1, although a rule without conditions matches this
  // unit.
  EXPECT_EQ(MatchUnitRule(nullptr, ic), -1);
  EXPECT_EQ(MatchUnitRule(RuleOf({}), nullptr), -1);
}

}  // namespace
