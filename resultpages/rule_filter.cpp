/*
 * Matches units against rule units: each rule condition picks a compare by its act and runs it on
 * the tested unit's value for the condition's key. The three compares are wrapped so that a thrown
 * failure yields 255, which callers treat as no match.
 */
#include "resultpages/rule_filter.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"
#include "textfiles/text_helpers.h"

int CompareStrMojiTanni(const std::string& me, const std::string& you) {
  return Guarded(errtext::CompareStrMojiTanni, 255, [&] {
    for (size_t i = 0; i < me.size(); ++i) {
      // Checked on every pass, but only the sizes matter, so a pattern longer than the value fails
      // at the first byte; an empty pattern never enters the loop and matches any value.
      if (me.size() > you.size()) return -1;
      if (me[i] == '*') continue;
      if (me[i] != you[i]) return -1;
    }
    return 0;
  });
}

int CompareDRC(const std::string& rule, const std::string& _target) {
  return Guarded(errtext::CompareDRC, 255, [&] {
    if (rule.find('*') == std::string::npos) return rule == _target ? 0 : -1;
    std::string rest = _target;
    std::string segments = rule;
    std::string segment;
    int count = 0;
    int hits = 0;
    // Example: rule "AB*BC" on "ABC": "AB" is found at 0 and erasing one byte leaves "BC"; the
    // trailing "BC" is then found in it, so two hits of two segments give 0.
    while (SplitNext(&segments, &segment, "*") != -1) {
      if (segment.empty()) continue;
      ++count;
      size_t found = rest.find(segment);
      // A missing segment does not end the loop; it only leaves hits below count.
      if (found == std::string::npos) continue;
      ++hits;
      // Keeps the last byte of the found segment, as the checks were written against.
      rest.erase(0, found + segment.size() - 1);
    }
    // What follows the last star.
    if (!segments.empty()) {
      ++count;
      if (rest.find(segments) != std::string::npos) ++hits;
    }
    return hits == count ? 0 : -1;
  });
}

int CompareDRCContain(const std::string& rule, const std::string& _target) {
  return Guarded(errtext::CompareDRCContain, 255, [&] {
    std::string rest = rule;
    std::string alternative;
    while (SplitNext(&rest, &alternative, " ") != -1) {
      if (CompareDRC(TrimRight(TrimLeft(alternative)), _target) == 0) return 0;
    }
    return -1;
  });
}

int MatchUnitRule(const cUnit* rule, const cUnit* unit) {
  if (rule == nullptr || unit == nullptr) return -1;
  int hits = 0;
  for (const cInfo* condition = rule->first->next; condition != nullptr;
       condition = condition->next) {
    std::string value = unit->GetData(condition->cat);
    if (condition->act == kw::ruleop::ssMojiTanni) {
      if (CompareStrMojiTanni(condition->val, value) == 0) ++hits;
    } else if (condition->act == kw::ruleop::ssContain) {
      if (CompareDRCContain(condition->val, value) == 0) ++hits;
    } else {
      if (CompareDRC(condition->val, value) != 0) return -1;
      ++hits;
    }
  }
  // 0 only when the counted hits reach the rule's count exactly.
  return hits == rule->count ? 0 : -1;
}
