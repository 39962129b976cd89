/*
 * Reference rule filter: MatchUnitRule reads each condition of a rule unit and picks a compare by
 * the condition's act, and each compare matches one pattern against one unit datum.
 */
#include "tests/reference/rule_filter_walks.h"

#include <vector>

#include "tests/reference/cut_at.h"

namespace reference {

int CompareStrMojiTanni(const std::string& me, const std::string& you) {
  for (size_t i = 0; i < me.size(); ++i) {
    // A pattern longer than the value fails. An empty pattern runs no loop and matches anything.
    if (me.size() > you.size()) return -1;
    if (me[i] == '*') continue;
    if (me[i] != you[i]) return -1;
  }
  return 0;
}

int CompareDRC(const std::string& rule, const std::string& target) {
  if (rule.find('*') == std::string::npos) return rule == target ? 0 : -1;
  std::vector<std::string> segments = CutAt(rule, '*');
  std::string rest = target;
  int count = 0;
  int hits = 0;
  for (size_t i = 0; i + 1 < segments.size(); ++i) {
    const std::string& segment = segments[i];
    if (segment.empty()) continue;
    ++count;
    size_t p = rest.find(segment);
    if (p == std::string::npos) continue;
    ++hits;
    // Minus one, so the next search starts on this segment's last byte. For "ab*bc" on "abc", "ab"
    // is found, rest becomes "bc", and "bc" is found.
    rest = rest.substr(p + segment.size() - 1);
  }
  const std::string& last = segments.back();
  if (!last.empty()) {
    ++count;
    if (rest.find(last) != std::string::npos) ++hits;
  }
  // A segment that is not found only leaves hits short. A rule of "*" alone counts nothing and
  // matches any target.
  return hits == count ? 0 : -1;
}

int CompareDRCContain(const std::string& rule, const std::string& target) {
  std::string rest = rule;
  for (;;) {
    size_t blank = rest.find(' ');
    // Text after the last blank is never tried.
    if (blank == std::string::npos) return -1;
    std::string alternative = rest.substr(0, blank);
    rest = rest.substr(blank + 1);
    if (CompareDRC(alternative, target) == 0) return 0;
  }
}

int MatchUnitRule(const cUnit* rule, const cUnit* unit) {
  if (rule == nullptr || unit == nullptr) return -1;
  int hits = 0;
  for (const cInfo* condition = rule->first->next; condition != nullptr;
       condition = condition->next) {
    std::string value = unit->GetData(condition->cat);
    if (condition->act == "<ssMojiTanni>") {
      if (CompareStrMojiTanni(condition->val, value) == 0) ++hits;
    } else if (condition->act == "<ssContain>") {
      if (CompareDRCContain(condition->val, value) == 0) ++hits;
    } else if (CompareDRC(condition->val, value) == 0) {
      ++hits;
    } else {
      // A failed default compare ends the walk at once, while a failed MojiTanni or Contain
      // compare only leaves hits short of rule->count.
      return -1;
    }
  }
  return hits == rule->count ? 0 : -1;
}

}  // namespace reference
