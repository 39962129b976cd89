// The rule filter against its definition (the reference walks,
// tests/reference/rule_filter_walks.h).
#include <algorithm>

#include "fuzz/check_inputs.h"
#include "fuzz/checks.h"
#include "model/guard.h"
#include "resultpages/rule_filter.h"
#include "tests/reference/rule_filter_walks.h"

namespace fuzz {

std::string CheckRuleFilter(const std::string& bytes) {
  std::vector<std::string> lines = Lines(bytes);
  // Pads to three lines, so a short input still has a pattern, a value and an empty rule line.
  lines.resize(std::max<size_t>(lines.size(), 3));
  const std::string& pattern = lines[0];
  const std::string& value = lines[1];
  int failures = ReportedFailures();

  if (CompareStrMojiTanni(pattern, value) != reference::CompareStrMojiTanni(pattern, value))
    return "CompareStrMojiTanni differs from its definition";
  if (CompareDRC(pattern, value) != reference::CompareDRC(pattern, value))
    return "CompareDRC differs from its definition";
  if (CompareDRCContain(pattern, value) != reference::CompareDRCContain(pattern, value))
    return "CompareDRCContain differs from its definition";

  cUnit* rule = RuleFromLine(lines[2]);
  // An empty rule line gives null, so an empty unit, holding no conditions, is used as the rule.
  if (rule == nullptr) rule = new cUnit;
  // Each side null must give -1, checked with the other side a real unit.
  if (MatchUnitRule(nullptr, rule) != -1 || MatchUnitRule(rule, nullptr) != -1)
    return "MatchUnitRule with a null unit is not -1";
  for (size_t i = 3; i < lines.size(); ++i) {
    // Units are built after the failure count is taken, so a report from building them also breaks
    // the last property.
    cUnit* unit = UnitFromFields(Fields(lines[i]));
    if (MatchUnitRule(rule, unit) != reference::MatchUnitRule(rule, unit))
      return "MatchUnitRule differs from its definition";
  }
  if (ReportedFailures() != failures) return "the rule filter reported a failure";
  return "";
}

}  // namespace fuzz
